#!/usr/bin/env bash
# A lesson screen in a real window with the built assets: the ABC screen of
# the letter a shows the apple's picture, not a placeholder card.
set -u
bin=$1
check=$2
assets=$3
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/setup installs xvfb)"; exit 1; }
[ -f "$assets/pictures/obj_a_for_apple.png" ] || { echo "FAIL: no pictures in $assets (run assets/build first)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/abc.script" <<EOF
goto rm_abc_01
frames 30
shot $dir/abc.png
dump obj_a_for_apple
EOF
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1024x768x24" \
  "$bin" --script "$dir/abc.script" --assets "$assets" >"$dir/out" 2>"$dir/err" || {
  echo "FAIL: the window run failed"; cat "$dir/err"; exit 1; }
box=$(sed -n 's/.*"kind":"obj_a_for_apple".*"bbox":\[\([^]]*\)\].*/\1/p' "$dir/out" | tr ',' ' ')
[ -n "$box" ] || { echo "FAIL: no apple on rm_abc_01"; exit 1; }
# The apple's flat red fills about a fifth of its box; a card has none.
# shellcheck disable=SC2086
"$check" "$dir/abc.png" bars colour $box EA5A47 0.08 || { echo "FAIL: the apple is not drawn from its picture"; exit 1; }
echo "lesson pictures: all passed"
