#!/usr/bin/env bash
# The reader walked through with real double-clicks on the Wine display, each of which is one
# click: on the launcher's 退出 the exit question shows once, and after No the reader goes on;
# on the page's 下一页 one page turns. What follows each double-click arrives after its second
# press and tells where it left the reader. Every wait is for a condition (the window, a picture
# that changes and settles, a question that shows or goes), bounded.
#   scripts/clicks-reader.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export ZELVANI_TEST_SESSION=1  # the walk-throughs' own prefix, never the one `make run` uses
build="$(cd "${1:?usage: clicks-reader.sh BUILD_DIR}" && pwd)"
if [ -z "${ZELVANI_WINE_SESSION:-}" ]; then
  unset DISPLAY  # a private display of the design size, whatever display the caller has
  exec "$here/wine-session.sh" "$0" "$build"
fi
source "$here/wine-env.sh"
source "$here/tour-common.sh"

fail() { echo "reader double-clicks: $*" >&2; exit 1; }

reader_pid=""
cleanup() {
  [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null || true
  return 0
}
trap cleanup EXIT

timeout -k 5 "$ZELVANI_WINE_TIMEOUT" wine "$build/Zelvani.exe" >/dev/null 2>&1 &
reader_pid=$!
window=""
find_window() {
  window="$(xdotool search --onlyvisible --name '^Zelvani$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ]
}
wait_for "the reader's window" find_window
# Without a window manager the X window is the inner area: its place on the display.
inner() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  originX=$X originY=$Y innerW=$WIDTH innerH=$HEIGHT
}
inner
launcher_painted() { painted "${innerW}x$innerH+$originX+$originY"; }
wait_for "the launcher's picture" launcher_painted
wait_still "the launcher's first paint"

# Points given in twips of the inner area (15 twips per pixel).
at_twips() { inner; echo $((originX + $1 / 15)) $((originY + $2 / 15)); }
question_shows() { xdotool search --onlyvisible --name '^提示$' >/dev/null 2>&1; }
no_question() { ! question_shows; }

# 退出 (Label14 at 12000,5880): the question once. A second one would hold the window, so that
# the enter button's click after it could not show the catalogue.
double_click_at $(at_twips $((12000 + 280)) $((5880 + 180)))
wait_for "the exit question" question_shows
xdotool key --clearmodifiers n
wait_for "the exit question to close" no_question
after_change "the catalogue" click_at $(at_twips $((7920 + 607)) $((5640 + 727)))
no_question || fail "a double-click on 退出 asked twice"

# The first entry of topic 2 (Lab1(1) at 350,1200 in the entry list at 8120,540 of the catalogue,
# which stands centred in the reading view, 280 twips lower), and its first two pages by key.
inner
pic3X=$(((innerW * 15 - 15360) / 2))
pic3Y=$(((innerH * 15 - 11520) / 2 + 280))
after_change "the entry's first page" click_at $(at_twips $((pic3X + 8120 + 650)) $((pic3Y + 540 + 1200 + 120)))
page1="$(screen_digest)"
after_change "the second page" xdotool key --window "$window" Right
page2="$(screen_digest)"
after_change "the first page again" xdotool key --window "$window" Left
[ "$(screen_digest)" = "$page1" ] || fail "the first page looks different when turned back to"

# 下一页 (Image6 at 9720 on the page pp1, which stands centred in the page frame, itself centred
# in the reading view; the buttons' top 980 twips above the screen's foot, no task bar here).
screen_height=$(($(xdotool getdisplaygeometry | cut -d' ' -f2) * 15))
pp1X=$(((innerW * 15 - 15360) / 2 + (15360 - 11055) / 2))
after_change "the page after a double-click" double_click_at $(at_twips $((pp1X + 9720 + 480)) $((screen_height - 980 + 217)))
[ "$(screen_digest)" = "$page2" ] || fail "a double-click on 下一页 did not show the second page"
# Left after it: the first page, had one page turned; the second, had two.
after_change "the page before" xdotool key --window "$window" Left
[ "$(screen_digest)" = "$page1" ] || fail "a double-click on 下一页 turned two pages"

# Alt+F4 asks the same question, once; Yes ends the reader.
xdotool key --window "$window" alt+F4
wait_for "the exit question on Alt+F4" question_shows
xdotool key --clearmodifiers y
reader_ended() { ! kill -0 "$reader_pid" 2>/dev/null; }
wait_for "the reader to end" reader_ended
reader_pid=""
echo "reader double-clicks: 退出 asked once, 下一页 turned one page"
