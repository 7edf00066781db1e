#!/usr/bin/env bash
# The build settings: the store origin a scheme and host; the ad units each
# empty or of the ad unit form, and the two of one publisher. Anything else
# stops the configure with the setting named.
set -u
cmake=${1:-cmake}
here=$(cd "$(dirname "$0")/../.." && pwd)
p=1234567890123456 q=6543210987654321 u=0123456789
fail=0
script=$(mktemp --suffix=.cmake)
trap 'rm -f "$script"' EXIT
printf 'include("%s/cmake/build_settings.cmake")\ncheck_store_origin("${ORIGIN}")\ncheck_ad_units("${BANNER}" "${INTERSTITIAL}")\n' "$here" >"$script"
check() {  # expected (ok|refused), banner, interstitial[, store origin]
  local out status
  out=$("$cmake" -DBANNER="$2" -DINTERSTITIAL="$3" -DORIGIN="${4-https://store.example}" -P "$script" 2>&1)
  status=$?
  if [ "$1" = ok ] && [ $status -ne 0 ]; then echo "FAIL: refused \"$2\" \"$3\" \"${4:-}\": $out"; fail=1; fi
  if [ "$1" = refused ] && { [ $status -eq 0 ] || ! grep -q "MIRTLECOVE_" <<<"$out"; }; then
    echo "FAIL: took \"$2\" \"$3\" \"${4:-}\""; fail=1
  fi
}
check ok "" ""
check ok "net-pub-$p/$u" ""
check ok "" "net-pub-$p/$u"
check ok "net-pub-$p/$u" "net-pub-$p/9876543210"
check refused "net-pub-$p/$u" "net-pub-$q/$u"
check refused "net-pub-$p/123" ""
check refused "" "net-pub-${p}0/$u"
check refused "net-pub-$p/$u\"" ""
check refused "net-pub-$p/$u;x" ""
check refused "x\");system(\"" ""
check refused " net-pub-$p/$u" ""
check ok "" "" "http://localhost:8080"
check ok "" "" "https://a.b-c.example"
check refused "" "" ""
check refused "" "" "https://store.example/path"
check refused "" "" "javascript:alert(1)"
check refused "" "" "file:///etc"
check refused "" "" "https://store.example\";"
check refused "" "" "https://-store.example"
[ $fail -eq 0 ] && echo "build settings: all passed"
exit $fail
