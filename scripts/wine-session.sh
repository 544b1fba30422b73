#!/usr/bin/env bash
# Runs one command inside a Wine session: the project's prefix (created once), code page 936,
# and a private Xvfb display (ZELVANI_SCREEN, default 1024x768) when no display is set. The
# display is stopped again when the command ends, and so is the Wine server when this session
# started it (a session that joined a running server leaves it and its programs alone).
#   scripts/wine-session.sh ctest --test-dir build/windows
set -uo pipefail
source "$(dirname "$0")/wine-env.sh"
trap zelvani_stop_session EXIT
zelvani_start_display || exit 1
zelvani_prepare_prefix || exit 1
# A persistent server keeps each program start short. Wine's own background processes start
# with the first program and inherit its output; start them here, on /dev/null, so that a
# caller reading a program's output through a pipe (CTest) is not held open by them.
zelvani_start_server
timeout -k 5 120 wine cmd.exe /c exit >/dev/null 2>&1 </dev/null || true
export ZELVANI_WINE_SESSION=1
"$@"
