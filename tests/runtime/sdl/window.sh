#!/usr/bin/env bash
# The app in a real window under Xvfb, with no sound device: a script taps
# from the main menu into the maths menu and back. Each shot must show every
# button of its menu as a card, plain background below the grid and bar
# colour in the letterbox bars (the 1024 x 768 display makes the window
# 1024 x 720, so there are bars above and below). Then sharing puts the link
# on the clipboard and the close button ends the run before the script does.
set -u
bin=$1
check=$2
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/setup installs xvfb)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/visit.script" <<EOF
frames 200
frames 5
tap obj_maths_button
frames 20
shot $dir/maths.png
dump
tap obj_back_menu
frames 20
shot $dir/main.png
dump
tap obj_share_button
frames 25
tap obj_close_button
frames 25
frames 1000
EOF
# LeakSanitizer would report what the X and GL libraries keep until exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
fail=0
shot() {  # name, dump file, a kind that must be on it
  local png=$1 items=$2 must=$3 args=(bars background 0 930 1920 1080)
  if ! grep -q "^$must " "$items" 2>/dev/null; then
    echo "FAIL $driver: $png: no $must on the screen"; fail=1; return
  fi
  # A box under two pixels (the hidden ad items) has no card to look at.
  while read -r kind l t r b; do
    awk -v l="$l" -v t="$t" -v r="$r" -v b="$b" 'BEGIN { exit !(r - l < 2 || b - t < 2) }' && continue
    args+=(card "$l" "$t" "$r" "$b")
  done <"$items"
  "$check" "$dir/$png" "${args[@]}" || { echo "FAIL $driver: $png"; fail=1; }
}
# The renderer the app chooses (Xvfb's OpenGL is a software rasteriser, so
# SDL's software renderer), then each of the two as SDL_RENDER_DRIVER names it.
for driver in default opengl software; do
  rm -f "$dir"/items* "$dir"/*.png
  if [ $driver = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$driver; fi
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
    "$bin" --script "$dir/visit.script" --assets "$dir/no-assets" >"$dir/out" 2>"$dir/err"
  status=$?
  if [ $status -ne 0 ]; then
    echo "FAIL $driver: the window run exited $status"; cat "$dir/err"; fail=1; continue
  fi
  # The dumps, one file each: "kind left top right bottom" a line.
  awk -v dir="$dir" '
    /"ev":"globals"/ { n++; next }
    /"ev":"item"/ {
      kind = $0; sub(/.*"kind":"/, "", kind); sub(/".*/, "", kind)
      box = $0; sub(/.*"bbox":\[/, "", box); sub(/\].*/, "", box); gsub(/,/, " ", box)
      print kind, box > (dir "/items" (n + 0))
    }' "$dir/out"
  shot maths.png "$dir/items0" obj_numbers_btn
  shot main.png "$dir/items1" obj_english
  case $driver in
    default) chose="drawing with software: " ;;
    *) chose="drawing with $driver: SDL_RENDER_DRIVER is $driver" ;;
  esac
  [ "$(grep -c "drawing with" "$dir/err")" = 1 ] && grep -q "$chose" "$dir/err" ||
    { echo "FAIL $driver: the renderer chosen is not logged once as \"$chose\""; grep "drawing with" "$dir/err"; fail=1; }
  grep -q "no voice clip .*snd_button is silent" "$dir/err" || { echo "FAIL $driver: no log line for the missing clip"; fail=1; }
  grep -q "shared: the text is on the clipboard (https://" "$dir/err" || { echo "FAIL $driver: sharing did not reach the clipboard"; fail=1; }
done
[ $fail -eq 0 ] && echo "desktop window: all passed"
exit $fail
