#!/usr/bin/env bash
# The installer walked through with real input on the Wine display: xdotool clicks on its
# painted buttons take it through its pages, it installs into the folder it offers,
# C:\Program Files\Zelvani (a path with a blank, made fresh), and Finish, with the check box
# ticked, must start the installed reader. Every wait is for a condition (a window, a colour at a button's place), bounded.
# A screenshot of each page goes to the shots folder. The installing page passes too quickly to
# catch from outside: with --tour its picture is taken inside the process, by the wizard's Win32
# test on the real host. Used by `make tour` (--tour) and, as the installer's acceptance
# walk-through, by CTest.
#   scripts/tour-setup.sh [--tour] BUILD_DIR [SHOTS_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export ZELVANI_TEST_SESSION=1  # the walk-throughs' own prefix, never the one `make run` uses
tour=""
if [ "${1:-}" = "--tour" ]; then tour="--tour"; shift; fi
build="$(cd "${1:?usage: tour-setup.sh [--tour] BUILD_DIR [SHOTS_DIR]}" && pwd)"
shots="${2:-${ZELVANI_TOUR:-$here/../build/tour}}"
if [ -z "${ZELVANI_WINE_SESSION:-}" ]; then
  unset DISPLAY  # a private display of the design size, whatever display the caller has
  exec "$here/wine-session.sh" "$0" $tour "$build" "$shots"
fi
source "$here/wine-env.sh"
source "$here/tour-common.sh"
mkdir -p "$shots"
shots="$(cd "$shots" && pwd)"

fail() { echo "setup walk-through: $*" >&2; exit 1; }

drive_c="$WINEPREFIX/drive_c"
# The default folder, in the walk-throughs' own prefix: made by the installer, removed after.
target_dir='C:\Program Files\Zelvani'
folder="$drive_c/Program Files/Zelvani"
installed="$folder/Zelvani.exe"
# Were the installed reader started from its path unquoted, the system would run this first. It
# is a copy of the notepad, whose window must not appear.
decoys=("$drive_c/Program.exe")

setup_pid=""
reader_pid=""
work=""
cleanup() {
  [ -n "$setup_pid" ] && kill "$setup_pid" 2>/dev/null || true
  [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null || true
  rm -f "${decoys[@]}"
  rm -rf "$folder"
  [ -n "$work" ] && rm -rf "$work"
  return 0
}
trap cleanup EXIT
rm -rf "$folder"
for decoy in "${decoys[@]}"; do cp "$drive_c/windows/system32/notepad.exe" "$decoy"; done
rm -f "$drive_c"/users/*/Desktop/Zelvani.lnk

source "$here/setup-window.sh"
shot() { import -window root -crop "502x396+$wx+$wy" +repage "$shots/$1"; }

# Places in the window, in pixels (twips ÷ 15): the middle of each painted button (where the
# clicks go) and a point of its face beside the lettering (where its colour is read); a point
# inside the agreement box, inside the path box, on the accept option and on the finish button.
back=(240 365); next=(341 365); cancel=(441 365)
back_face=(200 365); next_face=(301 365); cancel_face=(400 365)
agreement=(100 150); path=(330 218); accept=(28 293); finish=(342 364); finish_face=(302 364)

timeout -k 5 "$ZELVANI_WINE_TIMEOUT" wine "$build/ZelvaniSetup.exe" >/dev/null 2>&1 &
setup_pid=$!
wait_for "the installer's window" find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X; wy=$Y
[ "$WIDTH" = 502 ] && [ "$HEIGHT" = 396 ] || fail "window is ${WIDTH}x$HEIGHT, not 502x396"

# 0 welcome: Back covered, Next and Cancel showing.
wait_for "the welcome page" button_face "${next_face[@]}"
covered "${back_face[@]}" || fail "Back shows on the welcome page"
shot setup-0-welcome.png

# 1 agreement: Next covered until the agreement is accepted.
click "${next[@]}"
wait_for "the agreement page" white "${agreement[@]}"
covered "${next_face[@]}" || fail "Next shows before the agreement is accepted"
shot setup-1-agreement.png
click "${accept[@]}"
wait_for "Next after accepting" button_face "${next_face[@]}"

# 2 destination folder: the one offered, as a parent sees it.
click "${next[@]}"
wait_for "the folder page" not_white "${agreement[@]}"
wait_for "the path box" white "${path[@]}"
shot setup-2-folder.png

# 3 ready.
click "${next[@]}"
wait_for "the ready page" not_white "${path[@]}"
button_face "${back_face[@]}" || fail "Back is covered on the ready page"
shot setup-3-ready.png

# 4 installing, then 5 finished: the finish button over Next, the three buttons covered.
click "${next[@]}"
wait_for "the finished page" green_face "${finish_face[@]}"
covered "${back_face[@]}" || fail "Back shows on the finished page"
covered "${cancel_face[@]}" || fail "Cancel shows on the finished page"
shot setup-5-finished.png
cmp -s "$installed" "$build/Zelvani.exe" || fail "the installed reader differs from Zelvani.exe"
ls "$drive_c"/users/*/Desktop/Zelvani.lnk >/dev/null 2>&1 || fail "no shortcut on the desktop"

# Finish with the box ticked: the installer ends and the installed reader shows its window.
click "${finish[@]}"
installer_ended() { ! kill -0 "$setup_pid" 2>/dev/null; }
wait_for "the installer to end" installer_ended
setup_pid=""
reader_shows() { xdotool search --onlyvisible --name '^Zelvani$' >/dev/null 2>&1; }
wait_for "the installed reader's window" reader_shows
if xdotool search --onlyvisible --class 'notepad' >/dev/null 2>&1; then
  fail "a decoy started instead of the installed reader"
fi
reader_window="$(xdotool search --onlyvisible --name '^Zelvani$' | head -1)"
eval "$(xdotool getwindowgeometry --shell "$reader_window")"
reader_painted() { painted "${WIDTH}x$HEIGHT+$X+$Y"; }
wait_for "the reader's first picture" reader_painted
wait_still "the reader's first paint"
import -window root "$shots/setup-6-reader-started.png"
# The reader the installer started ends here, so that it holds no single-instance lock over
# what runs next in this session.
reader_pid="$(xdotool getwindowpid "$reader_window")"
kill "$reader_pid"
reader_ended() { ! kill -0 "$reader_pid" 2>/dev/null; }
wait_for "the reader to end" reader_ended
reader_pid=""

if [ -n "$tour" ]; then
  work="$(mktemp -d)"
  ZELVANI_SHOTS="Z:$(echo "$work" | tr '/' '\\')" WINEDEBUG=-all \
    timeout -k 5 "$ZELVANI_WINE_TIMEOUT" wine "$build/installer_win32_tests.exe" \
    --gtest_filter=WizardWindow.WalksThroughTheSixPagesAndInstalls >/dev/null 2>&1 ||
    fail "the wizard's page test failed"
  convert "$work/page-4.bmp" "$shots/setup-4-installing.png"
fi
echo "setup walk-through: six pages passed, installed into $target_dir, reader started; pictures in $shots"
