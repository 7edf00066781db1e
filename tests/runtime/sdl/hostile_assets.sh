#!/usr/bin/env bash
# The window over a copy of the assets with hostile files among them: menu
# pictures that are a FIFO, a link to /dev/zero, a PNG declaring 999999 x
# 999999 pixels and a damaged PNG, and the button click a FIFO. The run ends
# as its script says, each file is its card (or silence) with one line of
# ours that says why, and libpng prints nothing of its own.
#   hostile_assets.sh PROGRAM ASSETS_DIR
set -u
bin=$1
assets=$2
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/setup installs xvfb)"; exit 1; }
[ -f "$assets/pictures/obj_english.png" ] || { echo "FAIL: no pictures in $assets (run assets/build first)"; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -rs "$(cd "$assets" && pwd)" "$dir/assets"
p=$dir/assets/pictures
rm -f "$p/obj_english.png" "$p/obj_maths_button.png" "$p/obj_general_science.png" "$p/obj_coloring.png" \
  "$dir/assets/voice/snd_button.wav"
mkfifo "$p/obj_english.png" "$dir/assets/voice/snd_button.wav"
ln -s /dev/zero "$p/obj_maths_button.png"
python3 - "$p/obj_general_science.png" "$assets/pictures/obj_coloring.png" "$p/obj_coloring.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(sys.argv[1], "wb") as f:  # 60 bytes or so that would ask for a terabyte
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 999999, 999999, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
good = open(sys.argv[2], "rb").read()
open(sys.argv[3], "wb").write(good[: len(good) // 2])  # cut off in its picture data
PY
printf 'frames 200\nframes 5\ntap obj_english\nframes 30\nshot %s\n' "$dir/english.png" >"$dir/visit.script"
SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" \
  "$bin" --script "$dir/visit.script" --assets "$dir/assets" >"$dir/out" 2>"$dir/err"
status=$?
fail=0
[ $status -eq 0 ] || { echo "FAIL: the window run exited $status"; fail=1; }
[ -s "$dir/english.png" ] || { echo "FAIL: the run did not get to its shot"; fail=1; }
expect() {  # file, reason
  local n
  n=$(grep -c -F "$1" "$dir/err")
  [ "$n" -eq 1 ] || { echo "FAIL: $n lines for $1 (one wanted)"; fail=1; }
  grep -F "$1" "$dir/err" | grep -q -F "$2" || { echo "FAIL: $1: not \"$2\""; grep -F "$1" "$dir/err"; fail=1; }
}
expect obj_english.png "not a regular file: drawn as a card"
expect obj_maths_button.png "not a regular file: drawn as a card"
expect obj_general_science.png "999999 x 999999 pixels, more than any screen needs: drawn as a card"
expect obj_coloring.png "a damaged PNG"
expect snd_button.wav "(not a regular file): snd_button is silent"
if grep -i -q "libpng" "$dir/err"; then echo "FAIL: libpng's own lines:"; grep -i libpng "$dir/err"; fail=1; fi
[ $fail -eq 0 ] && echo "hostile assets: all passed"
exit $fail
