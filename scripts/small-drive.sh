#!/usr/bin/env bash
# Runs one Windows program of the tests with drive S: of the tests' prefix on a disk of 1,400 KB
# of its own (a tmpfs mounted for the run, as root, and removed after it): installing onto a
# disk that fills. Used by CTest inside the tests' Wine session.
#   scripts/small-drive.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export ZELVANI_TEST_SESSION=1
source "$here/wine-env.sh"
mkdir -p "$WINEPREFIX/dosdevices"
disk="$(mktemp -d)"
if ! mount -t tmpfs -o size=1400k zelvani-small-drive "$disk"; then
  rmdir "$disk"
  echo "small drive: a tmpfs cannot be mounted here (it needs root)" >&2
  exit 1
fi
remove_drive() {
  rm -f "$WINEPREFIX/dosdevices/s:"
  umount "$disk" && rmdir "$disk"
}
trap remove_drive EXIT
ln -sfn "$disk" "$WINEPREFIX/dosdevices/s:"
"$here/wine-exec.sh" "$@"
