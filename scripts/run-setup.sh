#!/usr/bin/env bash
# `make run-setup`: starts the installer. With a display (DISPLAY set) it runs there until the
# user ends it; it installs into the project's Wine prefix, never into the host system. Without
# a display it runs on a private one, waits for the welcome page, saves a screenshot, says
# where, and ends.
#   WINDOWS=build/windows scripts/run-setup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
WINDOWS="${WINDOWS:-build/windows}"
setup="$WINDOWS/ZelvaniSetup.exe"
[ -f "$setup" ] || { echo "run-setup: $setup is not built (make windows)" >&2; exit 1; }

# The private session started below sets DISPLAY too; only the caller's own display counts here.
if [ -n "${DISPLAY:-}" ] && [ -z "${ZELVANI_RUN_SETUP_PRIVATE:-}" ]; then
  source scripts/wine-env.sh
  zelvani_prepare_prefix
  exec wine "$setup"
fi

if [ -z "${ZELVANI_WINE_SESSION:-}" ]; then
  export ZELVANI_RUN_SETUP_PRIVATE=1
  exec scripts/wine-session.sh "$0" "$@"
fi
source scripts/wine-env.sh
shots="${ZELVANI_SCREENSHOTS:-build/screenshots}"
mkdir -p "$shots"

wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
trap 'kill "$setup_pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 150); do
  window="$(xdotool search --onlyvisible --name '^《Zelvani》安装$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  kill -0 "$setup_pid" 2>/dev/null || { echo "run-setup: the installer ended before showing its window" >&2; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "run-setup: the installer's window did not appear" >&2; exit 1; }
sleep 1  # let the first paint reach the X server
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$shots/setup.png"
echo "run-setup: no display here, so the installer ran on a private one; its welcome page is in $shots/setup.png"
