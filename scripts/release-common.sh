# Sourced by the release scripts (build-programs.sh, release.sh, test-release.sh): signing, the
# reader the installer carries, and the comparison of a program's unsigned bytes.

release_fail() { echo "release: $*" >&2; exit 1; }

# Signing is asked for with both SIGN_CERT and SIGN_KEY (PEM files); SIGN_TIMESTAMP is an
# optional RFC 3161 time-stamp server.
zelvani_signing_wanted() {
  if [ -n "${SIGN_CERT:-}" ] || [ -n "${SIGN_KEY:-}" ]; then
    [ -n "${SIGN_CERT:-}" ] && [ -n "${SIGN_KEY:-}" ] || release_fail "signing needs both SIGN_CERT and SIGN_KEY"
    [ -f "$SIGN_CERT" ] || release_fail "no certificate at SIGN_CERT=$SIGN_CERT"
    [ -f "$SIGN_KEY" ] || release_fail "no key at SIGN_KEY=$SIGN_KEY"
    return 0
  fi
  return 1
}

# zelvani_sign FILE: signs FILE in place with Authenticode (SHA-256).
zelvani_sign() {
  local file="$1"
  local stamp=()
  [ -n "${SIGN_TIMESTAMP:-}" ] && stamp=(-ts "$SIGN_TIMESTAMP")
  rm -f "$file.signed"
  osslsigncode sign -certs "$SIGN_CERT" -key "$SIGN_KEY" -h sha256 \
      -n "Zelvani" -i "http://www.zelvani.example/" "${stamp[@]}" \
      -in "$file" -out "$file.signed" >"$file.sign.log" 2>&1 ||
    { cat "$file.sign.log" >&2; release_fail "osslsigncode could not sign $file"; }
  mv -f "$file.signed" "$file"
  rm -f "$file.sign.log"
}

# zelvani_payload INSTALLER OUT: writes the reader the installer carries (its resource "CUSTOM"
# 101) to OUT. The resource directory gives the data's address in memory; the section table
# turns it into a place in the file.
zelvani_payload() {
  local installer="$1" out="$2" dump leaf rva size offset
  dump="$(x86_64-w64-mingw32-objdump -p "$installer")" || release_fail "objdump cannot read $installer"
  leaf="$(awk '/\]: CUSTOM,/ { custom = 1 } custom && /Entry: ID: 0x000065,/ { id = 1 }
               custom && id && /Leaf: Addr:/ { print; exit }' <<<"$dump")"
  [ -n "$leaf" ] || release_fail "$installer carries no resource CUSTOM 101"
  rva=$(sed -n 's/.*Addr: 0x\([0-9a-f]*\),.*/\1/p' <<<"$leaf")
  size=$(sed -n 's/.*Size: 0x\([0-9a-f]*\),.*/\1/p' <<<"$leaf")
  local base section
  base=$(awk '$1 == "ImageBase" { print $2 }' <<<"$dump")
  # .rsrc's line in the section table: index, name, size, VMA, LMA, file offset.
  section=($(x86_64-w64-mingw32-objdump -h "$installer" | awk '$2 == ".rsrc" { print $4, $6; exit }'))
  [ ${#section[@]} = 2 ] || release_fail "$installer has no resource section"
  offset=$(( 16#$rva - (16#${section[0]} - 16#$base) + 16#${section[1]} ))
  dd if="$installer" of="$out" bs=64K iflag=skip_bytes,count_bytes skip="$offset" count=$((16#$size)) status=none
}

# zelvani_same_unsigned ORIGINAL STRIPPED: true when STRIPPED (a signed copy of ORIGINAL with its
# signature removed) holds ORIGINAL's bytes. Signing may change only the header checksum, which
# the signer computes afresh, and add zero bytes at the end, which Authenticode needs before the
# signature (a multiple of 8 bytes).
zelvani_same_unsigned() {
  local original="$1" stripped="$2" length longer header checksum
  length=$(stat -c %s "$original")
  longer=$(( $(stat -c %s "$stripped") - length ))
  [ "$longer" -ge 0 ] && [ "$longer" -lt 8 ] || return 1
  [ "$(tail -c "$longer" "$stripped" | tr -d '\0' | wc -c)" = 0 ] || return 1
  # The checksum: 64 bytes into the optional header, which follows the 4-byte signature and the
  # 20-byte file header at the offset stored at 0x3c. cmp -l counts bytes from 1.
  header=$(od -An -tu4 -j 60 -N 4 "$original" | tr -d ' ')
  checksum=$((header + 4 + 20 + 64 + 1))
  { cmp -l "$original" <(dd if="$stripped" bs=64K iflag=count_bytes count="$length" status=none) || true; } |
    awk -v first="$checksum" '$1 < first || $1 >= first + 4 { bad = 1 } END { exit bad }'
}
