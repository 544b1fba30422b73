#!/usr/bin/env bash
# `make tour`: walks through the reader on a private display with real input (xdotool clicks at
# the controls' pixel places, and key presses): launcher, catalogue, a topic, the entry marker,
# back to the launcher. Screenshots go to build/tour/ (ZELVANI_TOUR to change), the window's inner
# area alone to build/tour/window/. Every wait is for a condition on the display (the window, its
# first picture, the picture an action changes), bounded in time.
set -euo pipefail
cd "$(dirname "$0")/.."
export ZELVANI_TEST_SESSION=1  # the walk-throughs' own prefix, never the one `make run` uses
WINDOWS="${WINDOWS:-build/windows}"
reader="$WINDOWS/Zelvani.exe"
[ -f "$reader" ] || { echo "tour: $reader is not built (make windows)" >&2; exit 1; }
if [ -z "${ZELVANI_WINE_SESSION:-}" ]; then
  # Always a private display of the design size, whatever display the caller has.
  unset DISPLAY
  exec scripts/wine-session.sh "$0" "$@"
fi
source scripts/wine-env.sh
source scripts/tour-common.sh
fail() { echo "tour: $*" >&2; exit 1; }
out="${ZELVANI_TOUR:-build/tour}"
mkdir -p "$out/window"
rm -f "$out"/*.png "$out"/window/*.png

timeout -k 5 "$ZELVANI_WINE_TIMEOUT" wine "$reader" >/dev/null 2>&1 &
reader_pid=$!
trap 'kill "$reader_pid" 2>/dev/null || true' EXIT

# Waits (bounded) until the main window is mapped, then reads where its inner area lies: without
# a window manager the X window is the inner area itself.
window=""
for _ in $(seq 1 150); do
  window="$(xdotool search --onlyvisible --name '^Zelvani$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  kill -0 "$reader_pid" 2>/dev/null || { echo "tour: the reader ended early" >&2; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "tour: the reader's window did not appear" >&2; exit 1; }

inner() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  originX=$X originY=$Y innerW=$WIDTH innerH=$HEIGHT
}

# Clicks at a point given in twips of the inner area (15 twips per pixel).
click_twips() {
  inner
  click_at $((originX + $1 / 15)) $((originY + $2 / 15))
}

# The whole display, and the window's inner area alone in window/ (the README's pictures).
shot() {
  import -window root "$out/$1.png"
  inner
  import -window root -crop "${innerW}x$innerH+$originX+$originY" +repage "$out/window/$1.png"
  echo "tour: $out/$1.png"
}

inner
launcher_painted() { painted "${innerW}x$innerH+$originX+$originY"; }
wait_for "the launcher's picture" launcher_painted
wait_still "the launcher's first paint"
shot 01-launcher

# The enter button: the middle of its click area Label17 (7920,5640; 1215 x 1455).
after_change "the catalogue" click_twips $((7920 + 607)) $((5640 + 727))
shot 02-catalogue

# The catalogue Pic3 is centred in the reading view, 280 twips lower.
inner
pic3X=$(((innerW * 15 - 15360) / 2))
pic3Y=$(((innerH * 15 - 11520) / 2 + 280))
# Topic 7 (Image1(7) at 1240,5040; 1305 x 435).
after_change "topic 7" click_twips $((pic3X + 1240 + 652)) $((pic3Y + 5040 + 217))
shot 03-topic-7

# The arrow keys: two entries down, then the next topic to the right.
after_change "the marker on entry 3" xdotool key --window "$window" Down Down
shot 04-entry-3-marked
after_change "topic 8" xdotool key --window "$window" Right
shot 05-topic-8

# The bottom row: topic 15 (Image1(15) at 3180,9890).
after_change "topic 15" click_twips $((pic3X + 3180 + 652)) $((pic3Y + 9890 + 217))
shot 06-topic-15

# The return button Label7(2) (600,1920; 975 x 375).
after_change "the launcher" click_twips $((pic3X + 600 + 487)) $((pic3Y + 1920 + 187))
shot 07-back-to-launcher

# The introduction from the launcher's "软件介绍" label (Label2 at 6840,3330; 1260 x 300); Enter
# closes it and goes back to the launcher.
after_change "the introduction" click_twips $((6840 + 630)) $((3330 + 150))
shot 08-introduction
after_change "the launcher after the introduction" xdotool key --window "$window" Return
shot 09-introduction-closed

# Into the reading view again, and the first entry of topic 2 opened by a click on its title
# (Lab1(1) at 350,1200 in the entry list, which lies at 8120,540 in the catalogue).
after_change "the catalogue again" click_twips $((7920 + 607)) $((5640 + 727))
inner
pic3X=$(((innerW * 15 - 15360) / 2))
pic3Y=$(((innerH * 15 - 11520) / 2 + 280))
after_change "the entry's first page" click_twips $((pic3X + 8120 + 350 + 300)) $((pic3Y + 540 + 1200 + 120))
shot 10-entry-page-1

# The next page by key, then the pale green swatch Label5(1) (15,30; 255 x 200 on the page pp1,
# which stands centred in the page frame, itself centred in the reading view).
after_change "the second page" xdotool key --window "$window" Next
shot 11-entry-page-2
pp1X=$(((innerW * 15 - 15360) / 2 + (15360 - 11055) / 2))
after_change "the page colour" click_twips $((pp1X + 15 + 127)) $((30 + 100))
shot 12-page-colour
