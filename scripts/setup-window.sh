# Sourced by the installer's walk-throughs (tour-setup.sh, keys-setup.sh) after tour-common.sh:
# the wizard's window, what its painted skin shows at a place, in the window's own pixels, and
# clicks there.

window=""
wx=0; wy=0
find_window() {
  window="$(xdotool search --onlyvisible --name '^《Zelvani》安装$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ]
}
# Colour (rrggbb) of the window's pixel at x, y.
pixel() {
  import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}
# The painted button at a place shows (its blue face) or is covered (the footer colour).
button_face() { local c; c="$(pixel "$1" "$2")"; [ "${c:4:2}" \> "b0" ] && [ "${c:0:2}" \< "80" ]; }
covered() { [ "$(pixel "$1" "$2")" = "eef3f8" ]; }
white() { [ "$(pixel "$1" "$2")" = "ffffff" ]; }
not_white() { ! white "$@"; }
green_face() { local c; c="$(pixel "$1" "$2")"; [ "${c:2:2}" \> "90" ] && [ "${c:0:2}" \< "80" ]; }
# Clicks at a place in the window (click_at and double_click_at: tour-common.sh).
click() { click_at "$((wx + $1))" "$((wy + $2))"; }
double_click() { double_click_at "$((wx + $1))" "$((wy + $2))"; }
