#!/usr/bin/env bash
# Desktop numbers under Xvfb (no graphics card) with a Release build and the
# built assets, 1280 x 720 window, side by side for the renderer the app
# chooses by itself, SDL's OpenGL renderer (SDL_RENDER_DRIVER=opengl: Mesa's
# software rasteriser here) and SDL's software renderer: start-up to the
# first frame shown, processor share and resident memory on an animated
# screen and on a wiggling main menu button, resident memory on the drawing
# pad painted on; then the idle main menu on the chosen path and the time
# to draw one frame.
#   bench/desktop.sh [BUILD_DIR]      (default: build, configured if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ "${MC_BENCH_INNER:-}" != 1 ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target mirtlecove mc_desktop_bench >/dev/null
  MC_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi
export SDL_AUDIODRIVER=dummy
bin=$build/mirtlecove
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ticks=$(getconf CLK_TCK)
drivers=(chosen opengl software)

# The first line runs and shows one frame; the second is a script error,
# reported right after that and before the window closes.
printf 'frames 1\nnot a command\n' >"$tmp/first.script"
# Every consonant's bubble tapped: 21 letters floating.
{
  printf 'goto rm_consonants\nframes 5\n'
  for k in b c d f g h j k l m n p q r s t v w x y z; do printf 'tap obj_vc_%s\nframes 3\n' "$k"; done
  printf 'frames 3000\n'
} >"$tmp/letters.script"
# A main menu button wiggles once a touch, and once a screen: the menu is
# opened afresh for each touch, so the button wiggles most of the time.
for _ in $(seq 200); do printf 'goto rm_Main_Menu\nframes 2\ntap obj_share_button\nframes 24\n'; done >"$tmp/wiggle.script"
# The drawing pad, painted across in a few strokes, its canvas shown.
printf 'goto rm_c_animals_01\nframes 5\npress 300 300\nmove 1500 300\nmove 300 600\nmove 1500 900\nrelease 1500 900\ntap 96 488\npress 600 200\nmove 900 1000\nrelease 900 1000\nframes 1200\n' >"$tmp/pad.script"

use() {  # driver: sets SDL_RENDER_DRIVER for it
  if [ "$1" = chosen ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$1; fi
}
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss() { awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$1/status"; }

# Process start to the first frame shown: best of 10.
first() {
  local best= t0 t1 ms
  for _ in $(seq 10); do
    t0=${EPOCHREALTIME/./}
    # The time is taken as the line comes, not when the window has closed.
    { "$bin" --script "$tmp/first.script" 2>&1 >/dev/null || true; } | while read -r line; do
      [[ $line == script:2* ]] && echo "${EPOCHREALTIME/./}" >"$tmp/t1"
    done
    t1=$(cat "$tmp/t1")
    ms=$(( (t1 - t0) / 1000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best ms"
}

# Processor share over SECONDS once the app has run WARMUP seconds, and
# resident memory then; the app's log goes to $tmp/err.
sample() {  # WARMUP SECONDS [ARGS...]
  local warm=$1 secs=$2 app c0 c1 t0 t1 mb
  shift 2
  "$bin" "$@" >/dev/null 2>"$tmp/err" &
  app=$!
  sleep "$warm"
  c0=$(cpu $app) t0=${EPOCHREALTIME/./}
  sleep "$secs"
  c1=$(cpu $app) t1=${EPOCHREALTIME/./}
  mb=$(rss $app)
  kill $app
  wait $app 2>/dev/null || true
  awk -v c=$((c1 - c0)) -v hz="$ticks" -v us=$((t1 - t0)) -v mb="$mb" \
    'BEGIN { printf "%.1f%%, %d MB\n", 100 * c / hz / (us / 1e6), mb }'
}

declare -A got
for d in "${drivers[@]}"; do
  use "$d"
  got[first,$d]=$(first)
  got[letters,$d]=$(sample 4 8 --script "$tmp/letters.script")
  got[chose,$d]=$(sed -n 's/^mirtlecove: \(drawing with .*\)/\1/p' "$tmp/err" | head -1)
  got[wiggle,$d]=$(sample 4 8 --script "$tmp/wiggle.script")
  got[pad,$d]=$(sample 6 1 --script "$tmp/pad.script" | sed 's/.*, //')
done
row() { printf '%-56s' "$1"; shift; for v in "$@"; do printf '%-18s' "$v"; done; printf '\n'; }
row "" "${drivers[@]}"
row "process start to the first frame shown (best of 10)" "${got[first,chosen]}" "${got[first,opengl]}" "${got[first,software]}"
row "rm_consonants, 21 letters floating: processor, memory" "${got[letters,chosen]}" "${got[letters,opengl]}" "${got[letters,software]}"
row "a main menu button wiggling: processor, memory" "${got[wiggle,chosen]}" "${got[wiggle,opengl]}" "${got[wiggle,software]}"
row "the drawing pad painted on: memory" "${got[pad,chosen]}" "${got[pad,opengl]}" "${got[pad,software]}"
echo "chosen here: ${got[chose,chosen]:-(no log line)}"

# The main menu, left alone, on the chosen path: the title takes 200 frames (3.3 s) first.
use chosen
echo "idle main menu, chosen path: $(sample 5 10) (processor, memory)"

# Frames drawn in the window on the software renderer: the busiest menu in
# full, the pad while a stroke paints, the floating letters.
SDL_RENDER_DRIVER=software "$build/mc_desktop_bench" --benchmark_min_time=2 2>/dev/null | grep -E '^BM_'
