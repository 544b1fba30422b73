#!/usr/bin/env bash
# Builds the two shipped programs, and nothing else, from the sources in SOURCE into BUILD/windows,
# with the native build-time tools of NATIVE (built into BUILD/native when NATIVE is not given).
# With SIGN_CERT and SIGN_KEY it signs the reader before the installer's resources are made, so
# that the installer carries the signed reader, and then signs the installer. Either way it
# checks that the installer carries the reader byte for byte.
#   scripts/build-programs.sh SOURCE BUILD [NATIVE]
# Also read: ZELVANI_CONTENT_PASSPHRASE, SIGN_TIMESTAMP, JOBS.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/release-common.sh"
source_dir="$(cd "${1:?usage: build-programs.sh SOURCE BUILD [NATIVE]}" && pwd)"
mkdir -p "${2:?usage: build-programs.sh SOURCE BUILD [NATIVE]}"
build="$(cd "$2" && pwd)"
jobs="${JOBS:-2}"
cmake_flags=(-DCMAKE_BUILD_TYPE=Release)
[ -n "${ZELVANI_CONTENT_PASSPHRASE:-}" ] && cmake_flags+=("-DZELVANI_CONTENT_PASSPHRASE=$ZELVANI_CONTENT_PASSPHRASE")

if [ -n "${3:-}" ]; then
  native="$(cd "$3" && pwd)"
else
  native="$build/native"
  cmake -S "$source_dir" -B "$native" "${cmake_flags[@]}" >/dev/null
  cmake --build "$native" -j "$jobs" --target textgen artgen
fi
[ -x "$native/textgen" ] && [ -x "$native/artgen" ] || release_fail "no native textgen and artgen in $native"

windows="$build/windows"
cmake -S "$source_dir" -B "$windows" "${cmake_flags[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" -DZELVANI_NATIVE_BUILD="$native" >/dev/null
# Linked afresh every time: a program signed by an earlier run must not pass for a new one.
rm -f "$windows/Zelvani.exe" "$windows/ZelvaniSetup.exe"
cmake --build "$windows" -j "$jobs" --target Zelvani
if zelvani_signing_wanted; then
  zelvani_sign "$windows/Zelvani.exe"
fi
cmake --build "$windows" -j "$jobs" --target ZelvaniSetup
zelvani_payload "$windows/ZelvaniSetup.exe" "$windows/payload-check.exe"
cmp -s "$windows/payload-check.exe" "$windows/Zelvani.exe" ||
  release_fail "ZelvaniSetup.exe does not carry the Zelvani.exe beside it"
rm -f "$windows/payload-check.exe"
if zelvani_signing_wanted; then
  zelvani_sign "$windows/ZelvaniSetup.exe"
  echo "release: Zelvani.exe and ZelvaniSetup.exe signed with $SIGN_CERT${SIGN_TIMESTAMP:+, time-stamped by $SIGN_TIMESTAMP}"
else
  echo "release: Zelvani.exe and ZelvaniSetup.exe are NOT signed (no certificate: give SIGN_CERT and SIGN_KEY to sign)"
fi
