#!/usr/bin/env bash
# The Debian package as cpack -G DEB builds it: its name, version and
# dependencies, the owners and modes of its files, and a packaged program that
# searches no library in the build tree.
#   $1 build folder, $2 the project's version, $3 top of the sources,
#   $4 a scratch folder
set -euo pipefail
build=$1
version=$2
source_top=$3
scratch=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$scratch"/tobrane_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "not one tobrane_*.deb"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = tobrane ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version, not $version"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libc6 fonts-noto-cjk lib3mf1; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
# No program outside is started: the help has a window of its own.
! grep -qE "(^|, )xdg-utils( |,|$)" <<<"$depends" || fail "Depends promises a viewer: $depends"
for package in fonts-ipafont-gothic qt6-translations-l10n; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Owner root, folders 755, files 644, the program 755.
odd=$(dpkg-deb -c "$deb" | awk '
  $2 != "root/root" { print; next }
  $6 == "./usr/bin/tobrane" { if ($1 != "-rwxr-xr-x") print; next }
  /^d/ { if ($1 != "drwxr-xr-x") print; next }
  $1 != "-rw-r--r--" { print }')
[ -z "$odd" ] || fail "owners or modes: $odd"

dpkg-deb -x "$deb" "$scratch/root"
if readelf -d "$scratch/root/usr/bin/tobrane" | grep -E 'R(UN)?PATH' | grep -qE "$build|$source_top"; then
  fail "the packaged program searches its libraries in the build tree"
fi
echo "package checked: $(basename "$deb")"
