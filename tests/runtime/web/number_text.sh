#!/usr/bin/env bash
# The trace's number text and reading, built for the browser (emscripten,
# run in node) and for this machine: both print the same lines.
#   number_text.sh NATIVE_PROGRAM SOURCE_DIR
set -euo pipefail
native=$1
src=$2
if ! command -v em++ >/dev/null || ! command -v node >/dev/null; then
  echo "no emscripten here: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
em++ -std=c++20 -O2 -I"$src" -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sSINGLE_FILE=1 \
  "$src/tests/runtime/web/number_text.cpp" "$src/runtime/json.cpp" -o "$work/number_text.js"
"$native" >"$work/native.txt"
node "$work/number_text.js" >"$work/web.txt"
lines=$(wc -l <"$work/native.txt")
if ! cmp -s "$work/native.txt" "$work/web.txt"; then
  echo "FAIL the browser build writes or reads numbers differently:"
  diff "$work/native.txt" "$work/web.txt" | head -20
  exit 1
fi
echo "ok: $lines lines the same"
