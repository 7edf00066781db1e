#!/usr/bin/env bash
# The contact sheet over the built assets: a shot of every screen of the
# screen order, each the whole screen, an index page that shows each once,
# and the title shot before it moves on to the main menu.
#   contact_sheet.sh SOURCE_DIR BUILD_DIR
set -u
src=$1
build=$2
[ -f "$build/assets/pictures/obj_a_for_apple.png" ] || { echo "FAIL: no pictures in $build/assets (run assets/build first)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
"$src/scripts/contact-sheet" "$build" "$dir/sheet" >"$dir/out" 2>"$dir/err" || {
  echo "FAIL: the contact sheet failed"; tail -20 "$dir/err"; exit 1; }
fail=0
screens=$(tail -n +2 "$build/asset-tables/screens.tsv" | wc -l)
shots=$(find "$dir/sheet" -name '*.png' | wc -l)
[ "$screens" -gt 100 ] && [ "$shots" -eq "$screens" ] || { echo "FAIL: $shots shots of $screens screens"; fail=1; }
figures=$(grep -c '<figure' "$dir/sheet/index.html")
[ "$figures" -eq "$screens" ] || { echo "FAIL: the index shows $figures of $screens screens"; fail=1; }
grep -q "contact-sheet: $screens screens" "$dir/out" || { echo "FAIL: it does not say how many"; cat "$dir/out"; fail=1; }
for f in "$dir"/sheet/rm_title.png "$dir"/sheet/rm_phonics_m_2.png; do
  size=$(od -An -tu1 -j16 -N8 "$f" | awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4) "x" ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }')
  [ "$size" = 1920x1080 ] || { echo "FAIL: $f is $size"; fail=1; }
done
cmp -s "$dir/sheet/rm_title.png" "$dir/sheet/rm_Main_Menu.png" && { echo "FAIL: the title was shot after it moved on"; fail=1; }
[ $fail -eq 0 ] && echo "contact sheet: all passed"
exit $fail
