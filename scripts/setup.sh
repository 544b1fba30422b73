#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need, when they are missing,
# and makes sure the zh_CN.UTF-8 locale exists (Wine only reports code page 936 under it).
# The fuzz targets need clang's runtime libraries (libFuzzer, the sanitizers) besides clang,
# which Debian only recommends, so they are named.
# Packages named as arguments are installed too: the release test asks for diffoscope only when
# two builds differ.
#   scripts/setup.sh [PACKAGE...]
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  clang libclang-rt-dev
  mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  zlib1g-dev libz-mingw-w64-dev
  wine wine64
  xvfb xdotool x11-utils imagemagick librsvg2-bin
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming
  locales
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openssl osslsigncode
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if ! locale -a 2>/dev/null | grep -qiE '^zh_CN\.utf-?8$'; then
  echo "setup: generating the zh_CN.UTF-8 locale"
  as_root sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
