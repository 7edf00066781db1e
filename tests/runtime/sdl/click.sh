#!/usr/bin/env bash
# A real mouse click in the window under Xvfb: the app runs on its own (no
# script), the Maths button is clicked once the main menu is up, and the
# maths menu must come. Without pictures or clips the app logs each missing
# file the first time it needs it, which shows what it drew and played.
#   click.sh MIRTLECOVE
set -u
bin=$1
if [ "${MC_CLICK_INNER:-}" != 1 ]; then
  for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
  done
  MC_CLICK_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
dir=$(mktemp -d)
app=
cleanup() { [ -n "$app" ] && kill "$app" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
# Where the button is, from a headless run of the same screens.
box=$(printf 'frames 201\ndump obj_maths_button\n' | "$bin" --headless --script - |
  sed -n 's/.*"kind":"obj_maths_button".*"bbox":\[\([^]]*\)\].*/\1/p' | tr ',' ' ')
read -r l t r b <<<"$box"
SDL_AUDIODRIVER=dummy "$bin" --assets "$dir/none" 2>"$dir/err" &
app=$!
waitfor() {  # a piece of the log, seconds at most
  for _ in $(seq $(($2 * 10))); do
    grep -q "$1" "$dir/err" && return 0
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
waitfor "pictures/obj_english.png" 30 || { echo "FAIL: the main menu never came"; cat "$dir/err"; exit 1; }
win=$(xdotool search --sync --name "Mirtle Cove" | head -1)
read -r ww wh < <(xdotool getwindowgeometry --shell "$win" | awk -F= '/WIDTH/ {w=$2} /HEIGHT/ {h=$2} END {print w, h}')
# The button's centre, through the letterbox.
read -r x y < <(awk -v ww="$ww" -v wh="$wh" -v l="$l" -v t="$t" -v r="$r" -v b="$b" 'BEGIN {
  s = ww / 1920; if (wh / 1080 < s) s = wh / 1080
  ox = int((ww - 1920 * s) / 2); oy = int((wh - 1080 * s) / 2)
  printf "%d %d\n", ox + (l + r) / 2 * s, oy + (t + b) / 2 * s }')
xdotool mousemove --window "$win" "$x" "$y" click 1
fail=0
waitfor "snd_button is silent" 10 || { echo "FAIL: the click made no button sound"; fail=1; }
waitfor "pictures/obj_numbers_btn.png" 10 || { echo "FAIL: the maths menu never came"; fail=1; }
[ $fail -eq 0 ] && echo "desktop click: all passed" || cat "$dir/err"
exit $fail
