#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need (only those
# missing), then configures and builds the desktop program and the web page.
# Usage: scripts/setup.sh [--sanitize | --web]
# --sanitize builds the desktop program with the sanitizers instead (no web
# page); --web builds only the web page. With TOBRANE_WERROR=ON in the
# environment (CI) warnings are errors. Prints the build directory (with
# --web the web page's site folder) on its last line.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libqt6opengl6-dev libgl1-mesa-dri
  qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  xvfb xauth x11-utils xdotool imagemagick openbox
  fonts-noto-cjk locales
  e2fsprogs util-linux strace xdg-utils shared-mime-info poppler-utils
  clang-format
  python3-ezdxf
  desktop-file-utils appstream dpkg-dev
  fonts-ipafont-gothic qt6-translations-l10n poppler-utils
  lib3mf-dev admesh
  emscripten chromium python3
)
# Node and npm for the web page, from Debian unless some other node is there.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# A locale with a decimal comma, for the tests of the number texts.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >&2 || echo "could not generate de_DE.UTF-8" >&2
fi

if [ "${1:-}" = "--web" ]; then
  exec "$top/scripts/build_web.sh"
fi

build="$top/build"
options=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$top/build-asan"
  options+=(-DTOBRANE_SANITIZE=ON)
fi
options+=(-DTOBRANE_WERROR="${TOBRANE_WERROR:-OFF}")
jobs=$(nproc)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >&2
else
  cmake "$build" "${options[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs" >&2
# The web page beside it, for the tests that hold it against the desktop.
[ "${1:-}" = "--sanitize" ] || "$top/scripts/build_web.sh" >&2
echo "$build"
