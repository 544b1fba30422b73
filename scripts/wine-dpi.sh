#!/usr/bin/env bash
# Runs one Windows program under Wine as on a scaled display: the tests' prefix for that DPI
# (made once, its LogPixels set), a Wine server of its own, and the caller's display or a
# private one. The program finds the DPI it was started for in ZELVANI_EXPECT_DPI.
#   scripts/wine-dpi.sh 120 build/windows/installer_win32_tests.exe --gtest_filter='ScaledScreen*'
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export ZELVANI_DPI="${1:?usage: wine-dpi.sh DPI PROGRAM [ARGUMENTS...]}"
shift
export ZELVANI_EXPECT_DPI="$ZELVANI_DPI"
export ZELVANI_TEST_SESSION=1
# Never the server of a session around this one: that one serves another prefix.
unset ZELVANI_WINE_SESSION
exec "$here/wine-session.sh" "$here/wine-exec.sh" "$@"
