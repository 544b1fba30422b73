# Sourced by the Wine scripts: one project-local prefix, code page 936, CJK font replacements,
# and a private X display when none is set.
ZELVANI_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$ZELVANI_ROOT/build/wineprefix}"
export WINEARCH=win64
export WINEDEBUG=-all
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8
# No Mono or Gecko installers: the programs need neither, and their prompts would wait forever.
# No menu builder either: it would copy the installer's desktop shortcut into the Linux desktop
# and icon folders outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

ZELVANI_WINE_TIMEOUT="${ZELVANI_WINE_TIMEOUT:-120}"

zelvani_prepare_prefix() {
  local stamp="$WINEPREFIX/.zelvani-prefix-v1"
  [ -f "$stamp" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  echo "wine: creating the prefix $WINEPREFIX (once)" >&2
  timeout -k 10 300 wineboot -i >/dev/null 2>&1 || { echo "wine: wineboot failed" >&2; return 1; }
  timeout -k 10 120 wineserver -w
  local key='HKCU\Software\Wine\Fonts\Replacements'
  local name face
  while IFS='=' read -r name face; do
    timeout -k 5 60 wine reg add "$key" /v "$name" /t REG_SZ /d "$face" /f >/dev/null 2>&1 ||
      { echo "wine: cannot set the font replacement $name" >&2; return 1; }
  done <<'FONTS'
宋体=Noto Serif CJK SC
新宋体=Noto Serif CJK SC
华文中宋=Noto Serif CJK SC
仿宋_GB2312=AR PL UMing CN
楷体_GB2312=AR PL UKai CN
SimSun=Noto Serif CJK SC
NSimSun=Noto Serif CJK SC
FONTS
  timeout -k 10 120 wineserver -w
  # A new prefix links the shell folders to $HOME; shortcuts must stay inside the prefix.
  local users="$WINEPREFIX/drive_c/users"
  local user
  for user in "$users"/*; do
    [ -d "$user" ] || continue
    if [ -L "$user/Desktop" ] || [ ! -d "$user/Desktop" ]; then
      rm -f "$user/Desktop"
      mkdir -p "$user/Desktop"
    fi
  done
  touch "$stamp"
}

ZELVANI_XVFB_PID=""
zelvani_start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local size="${ZELVANI_SCREEN:-1024x768}"
  local display
  for display in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    ZELVANI_XVFB_PID=$!
    local tries
    for tries in $(seq 1 50); do
      if [ -e "/tmp/.X11-unix/X$display" ]; then
        export DISPLAY=":$display"
        return 0
      fi
      kill -0 "$ZELVANI_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$ZELVANI_XVFB_PID" 2>/dev/null
    ZELVANI_XVFB_PID=""
  done
  echo "wine: no private X display could be started" >&2
  return 1
}

zelvani_stop_session() {
  timeout -k 5 30 wineserver -k >/dev/null 2>&1 || true
  if [ -n "$ZELVANI_XVFB_PID" ]; then
    kill "$ZELVANI_XVFB_PID" 2>/dev/null || true
    wait "$ZELVANI_XVFB_PID" 2>/dev/null || true
    ZELVANI_XVFB_PID=""
  fi
}
