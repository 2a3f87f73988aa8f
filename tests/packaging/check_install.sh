#!/usr/bin/env bash
# The install tree as a user's system sees it: installed into a scratch
# DESTDIR with the prefix /usr, its files, their modes, the menu entry and the
# AppStream metadata as the desktop's validators read them, and the help file
# the installed program finds from elsewhere, also when the tree is moved.
#   $1 build folder, $2 the program in the build folder, $3 top of the sources,
#   $4 a scratch folder
set -euo pipefail
build=$1
built_program=$2
source_top=$3
scratch=$4
id=org.tobrane.Tobrane

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/work"
DESTDIR="$scratch/dest" cmake --install "$build" --prefix /usr >/dev/null
usr="$scratch/dest/usr"

expected=(
  bin/tobrane
  share/applications/$id.desktop
  share/doc/tobrane/copyright
  share/icons/hicolor/scalable/apps/$id.svg
  share/metainfo/$id.metainfo.xml
  share/mime/packages/$id.xml
  share/tobrane/help-ja.txt
  share/tobrane/help-en.txt
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$usr" && find . ! -type d | sed 's|^\./||' | sort) ||
  fail "the installed files differ from those expected (< expected, > installed)"

odd=$(find "$usr" \( -type d ! -perm 755 \) -o \( -type f ! -path "$usr/bin/tobrane" ! -perm 644 \))
[ -z "$odd" ] || fail "modes other than 755 for folders and 644 for files: $odd"
[ "$(stat -c %a "$usr/bin/tobrane")" = 755 ] || fail "the program is not mode 755"

for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is $got"
done
for help in help-ja.txt help-en.txt; do
  cmp -s "$source_top/$help" "$usr/share/tobrane/$help" || fail "the installed help text $help differs"
done

if readelf -d "$usr/bin/tobrane" | grep -E 'R(UN)?PATH' | grep -qE "$build|$source_top"; then
  fail "the installed program searches its libraries in the build tree"
fi

desktop="$usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=tobrane %f' "$desktop" || fail "the menu entry does not start tobrane with a file"
grep -qx 'MimeType=application/x-tobrane;' "$desktop" || fail "the menu entry does not open parameter files"
# The type as the desktop's database compiles it: *.tobrane is application/x-tobrane.
mime="$scratch/mime"
mkdir -p "$mime/packages"
cp "$usr/share/mime/packages/$id.xml" "$mime/packages/"
update-mime-database "$mime" || fail "update-mime-database"
grep -q 'application/x-tobrane:\*\.tobrane' "$mime/globs2" || fail "the file type is not registered"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the installed icon"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# help_path PROGRAM: what --help-path prints from the scratch work folder, on
# a Japanese desktop with nothing kept.
help_path() {
  (cd "$scratch/work" && LANG=ja_JP.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= \
    XDG_CONFIG_HOME="$scratch/config" "$1" --help-path)
}
[ "$(help_path "$usr/bin/tobrane")" = "$(realpath "$usr/share/tobrane/help-ja.txt")" ] ||
  fail "the installed program does not find its installed help"
[ "$(cd "$scratch/work" && "$usr/bin/tobrane" --lang en --help-path)" = \
  "$(realpath "$usr/share/tobrane/help-en.txt")" ] ||
  fail "the installed program does not find its installed English help"
moved="$scratch/moved"
cp -a "$usr" "$moved"
[ "$(help_path "$moved/bin/tobrane")" = "$(realpath "$moved/share/tobrane/help-ja.txt")" ] ||
  fail "the moved install does not find its own help"
rm "$moved/share/tobrane/help-ja.txt"
# Whatever lies in the current folder under the help file's name is not the
# program's help.
touch "$scratch/work/help-ja.txt"
status=0
out=$(help_path "$moved/bin/tobrane" 2>"$scratch/err") || status=$?
rm "$scratch/work/help-ja.txt"
[ "$status" = 2 ] || fail "no help file: exit status $status, not 2"
[ -z "$out" ] && [ "$(wc -l <"$scratch/err")" = 1 ] || fail "no help file: not one line on stderr"
[ "$(help_path "$built_program")" = "$(realpath "$(dirname "$built_program")/help-ja.txt")" ] ||
  fail "the program in the build folder does not find the help beside it"
echo "install tree checked"
