# Sourced by the walk-throughs (tour.sh, tour-setup.sh): waits for conditions on the Wine
# display, each bounded. The sourcing script defines fail MESSAGE.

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
