#!/usr/bin/env bash
# `make run`: opens the reader. With a display (DISPLAY set) it runs there until the user ends
# it. Without one it runs on a private display, waits for the launcher, saves a screenshot,
# says where, and ends.
#   WINDOWS=build/windows scripts/run-reader.sh
set -euo pipefail
cd "$(dirname "$0")/.."
WINDOWS="${WINDOWS:-build/windows}"
reader="$WINDOWS/Zelvani.exe"
[ -f "$reader" ] || { echo "run: $reader is not built (make windows)" >&2; exit 1; }

if [ -z "${ZELVANI_WINE_SESSION:-}" ]; then
  if [ -n "${DISPLAY:-}" ]; then
    source scripts/wine-env.sh
    zelvani_prepare_prefix
    exec wine "$reader"
  fi
  exec scripts/wine-session.sh "$0" "$@"
fi
source scripts/wine-env.sh
shots="${ZELVANI_SCREENSHOTS:-build/screenshots}"
mkdir -p "$shots"

wine "$reader" >/dev/null 2>&1 &
reader_pid=$!
trap 'kill "$reader_pid" 2>/dev/null || true' EXIT

# The launcher is up when its window is mapped and painted; give it a bounded time.
found=""
for _ in $(seq 1 150); do
  found="$(xdotool search --onlyvisible --name '^Zelvani$' 2>/dev/null | head -1 || true)"
  [ -n "$found" ] && break
  kill -0 "$reader_pid" 2>/dev/null || { echo "run: the reader ended before showing its window" >&2; exit 1; }
  sleep 0.2
done
[ -n "$found" ] || { echo "run: the reader's window did not appear" >&2; exit 1; }
sleep 1  # let the first paint reach the X server
import -window root "$shots/reader.png"
echo "run: no display here, so the reader ran on a private one; its launcher is in $shots/reader.png"
