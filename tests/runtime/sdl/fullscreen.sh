#!/usr/bin/env bash
# F11 then Esc with no window manager: the window is given back at its size
# and drawn whole at that scale (not at the full screen's, which left it
# black but for the parts that changed).
#   fullscreen.sh PROGRAM SOURCE_DIR
set -u
bin=$1
src=$2
for tool in xvfb-run xdotool; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'frames 420\nshot %s\n' "$dir/after.png" >"$dir/visit.script"
cat >"$dir/inside.sh" <<INSIDE
SDL_AUDIODRIVER=dummy "$bin" --script "$dir/visit.script" --assets "$dir/no-assets" >/dev/null 2>"$dir/err" &
app=\$!
for i in \$(seq 50); do w=\$(xdotool search --name "Mirtle Cove" 2>/dev/null | head -1); [ -n "\$w" ] && break; sleep 0.1; done
sleep 1
xdotool windowfocus "\$w"; sleep 0.2
xdotool key --window "\$w" F11; sleep 1.5
xdotool key --window "\$w" Escape
wait \$app
INSIDE
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$dir/inside.sh"
status=$?
[ $status -eq 0 ] || { echo "FAIL: the window run exited $status"; cat "$dir/err"; exit 1; }
python3 - "$src/tests/assets" "$dir/after.png" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import pngread
w, h, px = pngread.rgba(sys.argv[2])
if (w, h) != (1280, 720):
    sys.exit(f"FAIL: after F11 and Esc the window is drawn at {w} x {h}, not 1280 x 720")
black = sum(1 for i in range(0, len(px), 4) if px[i] < 16 and px[i + 1] < 16 and px[i + 2] < 16)
if black > w * h // 20:
    sys.exit(f"FAIL: {black} of {w * h} pixels black after F11 and Esc")
print("full screen and back: all passed")
PY
