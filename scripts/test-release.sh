#!/usr/bin/env bash
# `make test-release` (part of `make test`): the release can be rebuilt bit for bit and signed.
#  1. The programs are built a second time, from a copy of the sources in another folder
#     (build/repro), at another time, and must equal build/windows's byte for byte. A difference
#     names the file, and diffoscope (installed when first needed) shows where it lies.
#  2. A throw-away certificate (openssl) signs them as `make release` does: the signatures
#     verify, the installer carries the signed reader, and removing a signature gives back the
#     unsigned bytes of the first build.
#   scripts/test-release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/release-common.sh
first="$PWD/build/windows"
native="$PWD/build/native"
repro="$PWD/build/repro"
for program in Zelvani.exe ZelvaniSetup.exe; do
  [ -f "$first/$program" ] || release_fail "$first/$program is not built (make windows)"
done
unset SIGN_CERT SIGN_KEY SIGN_TIMESTAMP
# The second build enciphers the texts with the pass phrase the first one used.
ZELVANI_CONTENT_PASSPHRASE="$(cat "$first/generated/content-passphrase.txt")"
export ZELVANI_CONTENT_PASSPHRASE

passed=0
failed=0
check() {
  local what="$1"; shift
  if "$@"; then
    passed=$((passed + 1)); echo "release test: ok: $what"
  else
    failed=$((failed + 1)); echo "release test: FAILED: $what" >&2
  fi
}
refuses() { ! "$@"; }

# The sources as the working tree has them (what build/windows was built from), without any
# build folder.
rm -rf "$repro/src"
mkdir -p "$repro/src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$repro/src"
else
  tar --exclude=./build -cf - . | tar -xf - -C "$repro/src"
fi

echo "release test: building the programs again in $repro"
scripts/build-programs.sh "$repro/src" "$repro" "$native"

show_difference() {
  local name="$1" report="$repro/diffoscope-$1.txt"
  command -v diffoscope >/dev/null || scripts/setup.sh diffoscope >&2 || true
  if command -v diffoscope >/dev/null; then
    diffoscope --text "$report" "$first/$name" "$repro/windows/$name" >/dev/null 2>&1 || true
    head -n 60 "$report" >&2
    echo "release test: diffoscope's whole report: $report" >&2
  else
    echo "release test: no diffoscope; the first differing bytes (offset from 1, octal values):" >&2
    cmp -l "$first/$name" "$repro/windows/$name" 2>&1 | head -n 20 >&2 || true
  fi
}
same_build() {
  local name="$1"
  cmp -s "$first/$name" "$repro/windows/$name" && return 0
  echo "release test: $name differs between build/windows and build/repro/windows" >&2
  show_difference "$name"
  return 1
}
for program in Zelvani.exe ZelvaniSetup.exe; do
  check "$program is byte-identical in both builds" same_build "$program"
done
echo "release test: SHA-256 of both builds"
(cd "$first" && sha256sum Zelvani.exe ZelvaniSetup.exe | sed 's|  |  build/windows/|')
(cd "$repro/windows" && sha256sum Zelvani.exe ZelvaniSetup.exe | sed 's|  |  build/repro/windows/|')

# Signing with a throw-away certificate, as `make release` signs with a real one.
signing="$repro/signing"
rm -rf "$signing"
mkdir -p "$signing"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Zelvani throw-away test signer" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$signing/key.pem" -out "$signing/cert.pem" 2>/dev/null ||
  release_fail "openssl could not make a certificate"
echo "release test: signing with a throw-away certificate"
SIGN_CERT="$signing/cert.pem" SIGN_KEY="$signing/key.pem" \
  scripts/build-programs.sh "$repro/src" "$repro" "$native"
signed_reader="$repro/windows/Zelvani.exe"
signed_setup="$repro/windows/ZelvaniSetup.exe"

verifies() { osslsigncode verify -CAfile "$signing/cert.pem" -in "$1" >"$signing/verify.log" 2>&1; }
# unsigned_bytes_match ORIGINAL SIGNED: the signature removed from SIGNED leaves ORIGINAL.
unsigned_bytes_match() {
  rm -f "$signing/stripped.exe"  # osslsigncode writes no file that exists
  osslsigncode remove-signature -in "$2" -out "$signing/stripped.exe" >/dev/null 2>&1 || return 1
  zelvani_same_unsigned "$1" "$signing/stripped.exe"
}
carries_signed_reader() {
  zelvani_payload "$signed_setup" "$signing/payload.exe" &&
    cmp -s "$signing/payload.exe" "$signed_reader" && verifies "$signing/payload.exe"
}
check "the signed reader verifies" verifies "$signed_reader"
check "the signed installer verifies" verifies "$signed_setup"
check "the installer carries the signed reader" carries_signed_reader
check "the signed reader without its signature is the first build's reader" \
  unsigned_bytes_match "$first/Zelvani.exe" "$signed_reader"

cp "$first/ZelvaniSetup.exe" "$signing/ZelvaniSetup.exe"
SIGN_CERT="$signing/cert.pem" SIGN_KEY="$signing/key.pem" zelvani_sign "$signing/ZelvaniSetup.exe"
check "the first build's installer, signed, without its signature is itself" \
  unsigned_bytes_match "$first/ZelvaniSetup.exe" "$signing/ZelvaniSetup.exe"

# The checks above can fail: an unsigned program and a signed one changed after signing do not
# verify, and a changed byte is no mere signature.
cp "$signed_reader" "$signing/tampered.exe"
printf '\x90' | dd of="$signing/tampered.exe" bs=1 seek=4100 conv=notrunc status=none
check "an unsigned program does not verify" refuses verifies "$first/Zelvani.exe"
check "a signed reader changed after signing does not verify" refuses verifies "$signing/tampered.exe"
check "a changed byte is more than a signature" refuses unsigned_bytes_match "$first/Zelvani.exe" "$signing/tampered.exe"

echo "release: $passed passed, $failed failed"
[ "$failed" = 0 ]
