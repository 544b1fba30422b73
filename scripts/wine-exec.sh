#!/usr/bin/env bash
# Runs one Windows program under Wine, bounded in time (ZELVANI_WINE_TIMEOUT seconds). CTest
# uses it as the cross-compiling emulator. Outside a session it opens one for itself.
set -uo pipefail
if [ -z "${ZELVANI_WINE_SESSION:-}" ]; then
  export ZELVANI_TEST_SESSION=1  # a test's own session: the tests' prefix
  exec "$(dirname "$0")/wine-session.sh" "$0" "$@"
fi
source "$(dirname "$0")/wine-env.sh"
exec timeout -k 5 "$ZELVANI_WINE_TIMEOUT" wine "$@"
