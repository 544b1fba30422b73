# Sourced by the Wine scripts: one project-local prefix, code page 936, CJK font replacements,
# and a private X display when none is set.
ZELVANI_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Tests and walk-throughs (ZELVANI_TEST_SESSION set) run in a prefix of their own, so that
# nothing they start or end meets a reader the user runs with `make run` in the project's prefix.
# A display of another DPI (ZELVANI_DPI, such as 120 for 125 % or 144 for 150 %) has a prefix of
# its own, whose LogPixels Wine reports to every program, DPI-aware or not.
# A WINEPREFIX the caller has set is not used: the installer would install into it and the
# prefix's set-up would change its font replacements.
ZELVANI_DPI_SUFFIX=""
if [ -n "${ZELVANI_DPI:-}" ] && [ "$ZELVANI_DPI" != 96 ]; then ZELVANI_DPI_SUFFIX="-dpi$ZELVANI_DPI"; fi
if [ -n "${ZELVANI_TEST_SESSION:-}" ]; then
  export WINEPREFIX="$ZELVANI_ROOT/build/wineprefix-tests$ZELVANI_DPI_SUFFIX"
else
  export WINEPREFIX="$ZELVANI_ROOT/build/wineprefix$ZELVANI_DPI_SUFFIX"
fi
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
  if [ -n "$ZELVANI_DPI_SUFFIX" ]; then
    timeout -k 5 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$ZELVANI_DPI" /f \
      >/dev/null 2>&1 || { echo "wine: cannot set the display's DPI to $ZELVANI_DPI" >&2; return 1; }
  fi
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
# A private display when none is set. Xvfb picks a free display number itself and reports it
# (-displayfd), so two sessions starting at once never race for the same number.
zelvani_start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local size="${ZELVANI_SCREEN:-1024x768}"
  local number="" reported
  exec {reported}< <(exec Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>&1 >/dev/null 2>&1)
  ZELVANI_XVFB_PID=$!
  read -r -t 30 -u "$reported" number || true
  exec {reported}<&-
  if [ -z "$number" ]; then
    kill "$ZELVANI_XVFB_PID" 2>/dev/null || true
    ZELVANI_XVFB_PID=""
    echo "wine: no private X display could be started" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# Starts the prefix's Wine server and keeps it running for the session, unless one already
# serves the prefix: then the session joins it and leaves it running when it ends.
ZELVANI_OWN_SERVER=""
zelvani_start_server() {
  local status=0
  timeout -k 5 10 wineserver -p >/dev/null 2>&1 || status=$?
  # 0: started here; 2: one was running already; anything else: unknown, so never stopped here.
  [ "$status" = 0 ] && ZELVANI_OWN_SERVER=1
  return 0
}

# Ends what the session started: its Wine server (with whatever still runs on it) only when the
# session started that server, and its own display.
zelvani_stop_session() {
  if [ -n "$ZELVANI_OWN_SERVER" ]; then
    timeout -k 5 30 wineserver -k >/dev/null 2>&1 || true
    ZELVANI_OWN_SERVER=""
  fi
  if [ -n "$ZELVANI_XVFB_PID" ]; then
    kill "$ZELVANI_XVFB_PID" 2>/dev/null || true
    wait "$ZELVANI_XVFB_PID" 2>/dev/null || true
    ZELVANI_XVFB_PID=""
  fi
}
