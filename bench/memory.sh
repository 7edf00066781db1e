#!/usr/bin/env bash
# Resident memory over the whole screen order (Release build, built assets):
# the window under Xvfb, every screen for 30 frames, and headless runs that
# shoot every screen; one process for the whole order (SHARDS=1, the default
# here, about 10 minutes) or the order dealt to SHARDS processes as the test
# does. Prints each process's peak.
#   bench/memory.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shards=${SHARDS:-1}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target mirtlecove >/dev/null
[ -f "$build/assets/pictures/obj_english.png" ] || assets/build "$build" >&2
memory=tests/runtime/sdl/memory.py
echo "window, 30 frames a screen:"
python3 $memory "$build/mirtlecove" "$build/assets" "$build/asset-tables/screens.tsv" --shards "$shards"
echo "headless, a shot of every screen:"
python3 $memory "$build/mirtlecove" "$build/assets" "$build/asset-tables/screens.tsv" --shards "$shards" \
  --headless --frames 2
