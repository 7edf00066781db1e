#!/usr/bin/env bash
# The web build's figures in this machine's headless Chromium (see README).
#   bench/web.sh [BUILD_DIR]   (the desktop build, for its headless program's tables; default build)
# Builds build-web/ with scripts/web when it is not there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -f "$root/build-web/index.html" ] || "$root/scripts/web"
[ -x "$build/mc_export_tables" ] || { echo "no $build/mc_export_tables: build the desktop first (cmake --build $build)"; exit 1; }
MC_SOURCE=$root MC_EXPORT_TABLES=$build/mc_export_tables exec node "$root/bench/web.mjs"
