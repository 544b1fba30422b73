#!/usr/bin/env bash
# The installer walked through with real keys on the Wine display: Enter is Next (Finish on the
# last page), Esc the close cross on every page, Tab and the arrows move among the shown page's
# controls, and no key reaches a control of a page that no longer shows: Space on the finished
# page, typing and Space on the ready page. The installed folder tells where the typed keys went.
# Then real double-clicks on Next, each of which moves one page, the keys telling where it went.
# Every wait is for a condition (a window, a colour at a painted button's place), bounded.
#   scripts/keys-setup.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export ZELVANI_TEST_SESSION=1  # the walk-throughs' own prefix, never the one `make run` uses
build="$(cd "${1:?usage: keys-setup.sh BUILD_DIR}" && pwd)"
if [ -z "${ZELVANI_WINE_SESSION:-}" ]; then
  unset DISPLAY
  exec "$here/wine-session.sh" "$0" "$build"
fi
source "$here/wine-env.sh"
source "$here/tour-common.sh"

fail() { echo "key walk-through: $*" >&2; exit 1; }

drive_c="$WINEPREFIX/drive_c"
parent="$drive_c/Zelvani Keys"
setup_pid=""
reader_pid=""
cleanup() {
  [ -n "$setup_pid" ] && kill "$setup_pid" 2>/dev/null || true
  [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null || true
  rm -rf "$parent"
  return 0
}
trap cleanup EXIT
rm -rf "$parent"
mkdir -p "$parent"

source "$here/setup-window.sh"
key() { xdotool key --clearmodifiers "$@"; }
question_shows() { xdotool search --onlyvisible --name '^取消安装$' >/dev/null 2>&1; }
no_question() { ! question_shows; }
installer_ended() { ! kill -0 "$setup_pid" 2>/dev/null; }

# Esc asks the cancel question; n answers No and the page stays as it was.
esc_asks() {
  key Escape
  wait_for "the cancel question on $1" question_shows
  key n
  wait_for "the cancel question to close on $1" no_question
}

# Places in the window, in pixels: the faces of the painted buttons, a point of Next outside
# the finish picture, the agreement box, the path box, the finish button's face and the header.
back=(240 365)
next_face=(301 365); back_face=(200 365); cancel_face=(400 365); next_edge=(300 351)
agreement=(100 150); path=(330 218); finish_face=(302 364); header=(420 80)
# The start box on the finished page: the left of the check box, where its square is.
start_box=(37 269 20 17)

start_installer() {
  timeout -k 5 "$ZELVANI_WINE_TIMEOUT" wine "$build/ZelvaniSetup.exe" >/dev/null 2>&1 &
  setup_pid=$!
  wait_for "the installer's window" find_window
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wx=$X; wy=$Y
  wait_for "the welcome page" button_face "${next_face[@]}"
  click "${header[@]}"  # the keyboard to the window, on a place that does nothing
}

# --- One installation by keys --------------------------------------------------------------
start_installer
esc_asks "the welcome page"
key Return
wait_for "the agreement page" white "${agreement[@]}"
covered "${next_face[@]}" || fail "Next shows before the agreement is accepted"
key Return  # Next is covered: nothing
esc_asks "the agreement page"
white "${agreement[@]}" || fail "Enter left the agreement page before it was accepted"
key Tab Up  # to the option group, then "I agree"
wait_for "Next after agreeing by the arrow" button_face "${next_face[@]}"
key Return
wait_for "the folder page" white "${path[@]}"
esc_asks "the folder page"

# The path box has the focus: its text replaced. Tab to "更改" takes a typed q nowhere; Shift+Tab
# comes back and a typed K goes into the path.
key End
for _ in $(seq 1 40); do key BackSpace; done
xdotool type --delay 20 'C:\Zelvani Keys\Zelvani'
key Tab q shift+Tab K
key Return
wait_for "the ready page" not_white "${path[@]}"
# Typing on the ready page reaches no hidden path box.
xdotool type --delay 20 'abc'
esc_asks "the ready page"

# Back to the folder page by the painted button, Tab to "更改", Next by Enter; on the ready page
# Space must not press the hidden "更改": Esc then asks, which a folder browser would have taken.
click "${back[@]}"
wait_for "the folder page again" white "${path[@]}"
key Tab Return
wait_for "the ready page again" not_white "${path[@]}"
key space
esc_asks "the ready page after Space"

key Return
wait_for "the finished page" green_face "${finish_face[@]}"
installed="$parent/ZelvaniK/Zelvani.exe"
[ -f "$installed" ] || fail "not installed where the keys typed it: $(ls "$parent")"
cmp -s "$installed" "$build/Zelvani.exe" || fail "the installed reader differs from Zelvani.exe"

# Space on the finished page turns over the start box and brings back no painted Next.
key space
sleep 0.3
covered "${next_edge[@]}" || fail "Space on the finished page brought back Next"
key space  # ticked again
key Return  # Finish: the installer ends and starts the reader
wait_for "the installer to end on Enter" installer_ended
setup_pid=""
reader_shows() { xdotool search --onlyvisible --name '^Zelvani$' >/dev/null 2>&1; }
wait_for "the installed reader's window" reader_shows
reader_window="$(xdotool search --onlyvisible --name '^Zelvani$' | head -1)"
reader_pid="$(xdotool getwindowpid "$reader_window")"
kill "$reader_pid"
reader_ended() { ! kill -0 "$reader_pid" 2>/dev/null; }
wait_for "the reader to end" reader_ended
reader_pid=""

# --- Esc on the finished page ends the installer at once ------------------------------------
start_installer
key Return
wait_for "the agreement page" white "${agreement[@]}"
key Tab Up Return
wait_for "the folder page" white "${path[@]}"
key End
for _ in $(seq 1 40); do key BackSpace; done
xdotool type --delay 20 'C:\Zelvani Keys\Second'
key Return
wait_for "the ready page" not_white "${path[@]}"
key Return
wait_for "the finished page" green_face "${finish_face[@]}"
key Escape
wait_for "the installer to end on Esc" installer_ended
setup_pid=""
question_shows && fail "Esc on the finished page asked"
# --- A double-click on Next is one click ---------------------------------------------------
# The second press of each arrives before the key that follows it: the key's answer shows where
# the double-click left the wizard. On the ready page the first click installs and puts Finish in
# Next's place, which the second press must not press.
start_installer
key Return
wait_for "the agreement page" white "${agreement[@]}"
key Tab Up
wait_for "Next after agreeing by the arrow" button_face "${next_face[@]}"
double_click "${next_face[@]}"
wait_for "the folder page after a double-click" white "${path[@]}"
esc_asks "the folder page after a double-click"  # on the ready page it would ask too, so:
white "${path[@]}" || fail "a double-click on the agreement page's Next went past the folder page"

key End
for _ in $(seq 1 40); do key BackSpace; done
xdotool type --delay 20 'C:\Zelvani Keys\Double'
double_click "${next_face[@]}"
wait_for "the ready page after a double-click" not_white "${path[@]}"
# Installed, the finished page would end the installer on Esc without asking.
esc_asks "the ready page after a double-click"
button_face "${next_face[@]}" || fail "a double-click on the folder page's Next went past the ready page"

double_click "${next_face[@]}"
wait_for "the finished page after a double-click" green_face "${finish_face[@]}"
box_digest() {
  import -window root -crop "${start_box[2]}x${start_box[3]}+$((wx + start_box[0]))+$((wy + start_box[1]))" +repage \
    -depth 8 rgb:- 2>/dev/null | md5sum
}
box_before="$(box_digest)"
key space  # the start box has the focus: Space turns it over
box_turned() { [ "$(box_digest)" != "$box_before" ]; }
wait_for "the start box to turn over on Space" box_turned
kill -0 "$setup_pid" 2>/dev/null || fail "a double-click on the ready page's Next pressed Finish"
xdotool search --onlyvisible --name '^Zelvani$' >/dev/null 2>&1 && fail "a double-click started the reader"
[ -f "$parent/Double/Zelvani.exe" ] || fail "the double-click did not install into C:\\Zelvani Keys\\Double"
key Escape
wait_for "the installer to end on Esc after the double-clicks" installer_ended
setup_pid=""
echo "key walk-through: Enter, Esc on every page, Tab, arrows, Space and double-clicks on Next passed"
