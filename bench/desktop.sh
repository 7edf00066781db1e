#!/usr/bin/env bash
# Desktop numbers under Xvfb with the software renderer and a Release build:
# start-up to the first frame shown, resident memory and processor time of
# an idle main menu, resident memory on the drawing pad painted on, and the
# time to draw one frame of the busiest menu and of the pad while it paints.
#   bench/desktop.sh [BUILD_DIR]      (default: build, configured if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ "${MC_BENCH_INNER:-}" != 1 ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target mirtlecove mc_desktop_bench >/dev/null
  MC_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
bin=$build/mirtlecove
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'frames 1\n' >"$tmp/one.script"

# Start-up: from starting the process to its exit right after the first
# frame was shown (so window teardown is counted too); best of 10 runs.
best=
for _ in $(seq 10); do
  t0=$(date +%s%N)
  "$bin" --script "$tmp/one.script" 2>/dev/null
  t1=$(date +%s%N)
  ms=$(( (t1 - t0) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "start to first frame shown (and exit): ${best} ms (best of 10)"

# The main menu, left alone: the title takes 200 frames (3.3 s) first.
"$bin" 2>/dev/null &
app=$!
sleep 5
ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
c0=$(cpu)
t0=$(date +%s%N)
sleep 10
c1=$(cpu)
t1=$(date +%s%N)
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$app/status")
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$app/status")
kill "$app"
wait "$app" 2>/dev/null || true
awk -v c="$((c1 - c0))" -v hz="$ticks" -v ns="$((t1 - t0))" \
  'BEGIN { printf "idle main menu: %.1f%% of one core over %.0f s\n", 100 * c / hz / (ns / 1e9), ns / 1e9 }'
echo "resident memory on the main menu: $((rss / 1024)) MB (peak $((hwm / 1024)) MB)"

# The drawing pad, painted across in a few strokes, its canvas shown.
printf 'goto rm_c_animals_01\nframes 5\npress 300 300\nmove 1500 300\nmove 300 600\nmove 1500 900\nrelease 1500 900\ntap 96 488\npress 600 200\nmove 900 1000\nrelease 900 1000\nframes 1200\n' >"$tmp/pad.script"
"$bin" --script "$tmp/pad.script" 2>/dev/null &
app=$!
sleep 6
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$app/status")
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$app/status")
kill "$app"
wait "$app" 2>/dev/null || true
echo "resident memory on the pad screen: $((rss / 1024)) MB (peak $((hwm / 1024)) MB)"

# One frame of the busiest menu, drawn in full; one of the pad while a stroke paints.
"$build/mc_desktop_bench" --benchmark_min_time=2 2>/dev/null | grep -E '^BM_'
