#!/usr/bin/env bash
# Runs one command inside a Wine session: the project's prefix (created once), code page 936,
# and a private Xvfb display (ZELVANI_SCREEN, default 1024x768) when no display is set. The
# display and the Wine server are stopped again when the command ends.
#   scripts/wine-session.sh ctest --test-dir build/windows
set -uo pipefail
source "$(dirname "$0")/wine-env.sh"
trap zelvani_stop_session EXIT
zelvani_start_display || exit 1
zelvani_prepare_prefix || exit 1
# A persistent server keeps each program start short. Wine's own background processes start
# with the first program and inherit its output; start them here, on /dev/null, so that a
# caller reading a program's output through a pipe (CTest) is not held open by them.
timeout -k 5 10 wineserver -p >/dev/null 2>&1 || true
timeout -k 5 120 wine cmd.exe /c exit >/dev/null 2>&1 </dev/null || true
export ZELVANI_WINE_SESSION=1
"$@"
