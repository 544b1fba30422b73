# Sourced by the walk-throughs (tour.sh, tour-setup.sh, keys-setup.sh, clicks-reader.sh): waits
# for conditions on the Wine display, each bounded, and clicks. The sourcing script defines
# fail MESSAGE.

# wait_for DESCRIPTION COMMAND...: runs the command until it succeeds, for at most 30 s.
wait_for() {
  local what="$1"; shift
  local tries
  for tries in $(seq 1 150); do
    "$@" && return 0
    sleep 0.2
  done
  fail "timed out waiting for $what"
}

# A digest of everything the display shows (the pointer is not part of it).
screen_digest() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# wait_still DESCRIPTION: until two looks at the display, a moment apart, see the same picture.
wait_still() {
  local what="$1" last now tries
  last="$(screen_digest)"
  for tries in $(seq 1 150); do
    sleep 0.2
    now="$(screen_digest)"
    [ "$now" = "$last" ] && return 0
    last="$now"
  done
  fail "timed out waiting for the display to settle after $what"
}

# after_change DESCRIPTION COMMAND...: runs the command, then waits until the display shows
# something else than before it and has settled there.
after_change() {
  local what="$1"; shift
  local before
  before="$(screen_digest)"
  "$@"
  screen_changed() { [ "$(screen_digest)" != "$before" ]; }
  wait_for "$what" screen_changed
  wait_still "$what"
}

# painted GEOMETRY: the area (WxH+X+Y) of the display shows a picture, not a blank window.
painted() { [ "$(import -window root -crop "$1" +repage -format %k info: 2>/dev/null)" -gt 64 ] 2>/dev/null; }

# Two clicks at one place closer together than the system's double-click time (500 ms) are a
# double-click, which the programs take as a single click: a click waits until that time has
# passed since the last one, as a user's separate clicks are apart.
zelvani_last_click=0
zelvani_click_apart() {
  local wait_ns=$((zelvani_last_click + 600000000 - $(date +%s%N)))
  if [ "$wait_ns" -gt 0 ]; then sleep "$(awk -v ns="$wait_ns" 'BEGIN { printf "%.3f", ns / 1e9 }')"; fi
}
# click_at X Y: one left click at a point of the display.
click_at() {
  zelvani_click_apart
  xdotool mousemove --sync "$1" "$2" click 1
  zelvani_last_click=$(date +%s%N)
}
# double_click_at X Y: a double-click there, its two clicks 150 ms apart.
double_click_at() {
  zelvani_click_apart
  xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 150 1
  zelvani_last_click=$(date +%s%N)
}
