#!/usr/bin/env bash
# Runs one fuzz target for a while over the kept corpus. What it finds new
# goes to a scratch folder in the build tree, never into the repository; a
# crashing input is kept there too and replays with: TARGET FILE
set -euo pipefail
bin=$1 corpus=$2 dict=$3 work=$4 seconds=$5
mkdir -p "$work/new" "$work/crashes"
# Inputs too large to keep in the corpus are made here and replayed once each
# first: every one must be refused within the time limit.
"$(dirname "$0")/big_inputs.sh" "$work/big"
"$bin" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/crashes/" "$work/big/$(basename "$corpus")"/*
exec "$bin" -max_total_time="$seconds" -max_len=2048 -timeout=10 -rss_limit_mb=2048 -dict="$dict" \
  -artifact_prefix="$work/crashes/" -print_final_stats=1 "$work/new" "$corpus"
