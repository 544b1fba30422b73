#!/usr/bin/env bash
# `make release`: the two programs built in a fresh tree from the committed sources (git archive
# of HEAD, so nothing uncommitted or left over in a build folder reaches them), signed when
# SIGN_CERT and SIGN_KEY are given, and written with their SHA256SUMS into build/release/.
#   scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/release-common.sh
# Certificate paths as the caller gave them, before any change of folder.
for name in SIGN_CERT SIGN_KEY; do
  if [ -n "${!name:-}" ] && [ -f "${!name}" ]; then export "$name=$(realpath "${!name}")"; fi
done
zelvani_signing_wanted || true  # fails here, before the build, on half a signing setup

commit="$(git rev-parse HEAD)" || release_fail "not a git checkout"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: the working tree has uncommitted changes; the release is built from HEAD ($commit) without them" >&2
fi

work="$PWD/build/release-work"
out="$PWD/build/release"
rm -rf "$work" "$out"
mkdir -p "$work/src" "$out"
git archive --format=tar HEAD | tar -xf - -C "$work/src"
scripts/build-programs.sh "$work/src" "$work"

cp "$work/windows/Zelvani.exe" "$work/windows/ZelvaniSetup.exe" "$out/"
(cd "$out" && sha256sum Zelvani.exe ZelvaniSetup.exe >SHA256SUMS)
echo "release: commit $commit"
sed 's/^/  /' "$out/SHA256SUMS"
echo "release: written to build/release/"
