#!/usr/bin/env bash
# Writes the inputs too large for the kept corpus into DIR: ad events of
# 80,000 and 200,000 keys (once quadratic to read), as events and as script
# lines, and a script line far past the line cap. Each must be refused fast.
#   big_inputs.sh DIR
set -euo pipefail
out=${1:?usage: big_inputs.sh DIR}
mkdir -p "$out/ad_event" "$out/script"
for n in 80000 200000; do
  seq 0 $((n - 1)) | awk 'BEGIN { printf "{\"type\":\"AdMob\"" } { printf ",\"k%d\":%d", $1, $1 } END { print "}" }' \
    >"$out/ad_event/keys_$n"
  { echo "frames 1"; printf 'ad '; cat "$out/ad_event/keys_$n"; } >"$out/script/ad_keys_$n"
done
{ echo "frames 1"; printf 'goto rm_'; head -c 5000000 /dev/zero | tr '\0' a; echo; } >"$out/script/long_goto"
{ printf '# '; head -c 5000000 /dev/zero | tr '\0' '#'; echo; echo "frames 1"; } >"$out/script/long_comment"
