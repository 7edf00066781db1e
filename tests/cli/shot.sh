#!/usr/bin/env bash
# Shots of headless runs: a 1920 x 1080 PNG of the last frame as the window
# draws it, here a stroke on the drawing pad; a run that never shoots never
# loads SDL; a shot that cannot be written stops the script.
set -u
bin=$1
check=$2
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
printf 'goto rm_c_animals_01\nframes 2\npress 400 500\nmove 1400 500\nshot %s\nframes 1\n' "$dir/pad.png" >"$dir/pad.script"
LD_DEBUG=files "$bin" --headless --script "$dir/pad.script" >/dev/null 2>"$dir/err" || {
  echo "FAIL: the run with a shot failed"; cat "$dir/err"; fail=1; }
[ -f "$dir/pad.png" ] || { echo "FAIL: no shot written"; exit 1; }
size=$(od -An -tu1 -j16 -N8 "$dir/pad.png" | awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4) "x" ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }')
[ "$size" = 1920x1080 ] || { echo "FAIL: the shot is $size, not 1920x1080"; fail=1; }
# The stroke in red, its radius 16 about y 500, left of the picture in front
# of it, and nothing below it.
"$check" "$dir/pad.png" colour 420 490 720 510 FF0000 0.99 background 420 540 700 560 || {
  echo "FAIL: the stroke is not in the shot"; fail=1; }
grep -q 'libSDL2' "$dir/err" || { echo "FAIL: the shot did not load the drawing module"; fail=1; }
printf 'goto rm_c_animals_01\nframes 2\npress 400 500\nmove 1400 500\ndump obj_notepad\n' |
  LD_DEBUG=files "$bin" --headless --script - >/dev/null 2>"$dir/err2"
if grep -q 'libSDL2' "$dir/err2"; then echo "FAIL: a run without a shot loaded SDL"; fail=1; fi
err=$(printf 'frames 1\nshot %s\n' "$dir/no/such/dir/x.png" | "$bin" --headless --script - 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] && [[ "$err" == *"script:2: shot failed"* ]] || { echo "FAIL: unwritable shot: $status $err"; fail=1; }
[ $fail -eq 0 ] && echo "headless shots: all passed"
exit $fail
