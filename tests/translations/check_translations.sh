#!/usr/bin/env bash
# The English translation against the sources.
#   check_translations.sh LUPDATE LRELEASE TS_FILE SOURCE_LIST SCRATCH
# The .ts file is as update_translations leaves it (no text of the sources
# is missing from it, none is left over), and lrelease finds every entry
# translated.
set -euo pipefail
lupdate=$1 lrelease=$2 ts=$3 sources=$4 scratch=$5
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch"
cp "$ts" "$scratch/current.ts"
"$lupdate" -silent -no-obsolete -locations none -source-language ja "@$sources" \
  -ts "$scratch/current.ts" >"$scratch/lupdate.log" 2>&1 || fail "lupdate: $(cat "$scratch/lupdate.log")"
diff -u "$ts" "$scratch/current.ts" >&2 ||
  fail "$(basename "$ts") is not up to date with the sources: build update_translations and translate the new texts"
"$lrelease" "$ts" -qm "$scratch/check.qm" >"$scratch/lrelease.log" 2>&1 || fail "lrelease failed"
cat "$scratch/lrelease.log"
grep -q ' 0 unfinished)' "$scratch/lrelease.log" || fail "unfinished translations"
if grep -qi 'untranslated' "$scratch/lrelease.log"; then
  fail "untranslated texts"
fi
echo "translations checked"
