#!/usr/bin/env bash
# The headless command line: exit codes and error lines for bad input.
set -u
bin=$1
root=$2
fail=0
check() {  # name, expected status, expected stderr piece, script text
  local name=$1 want=$2 piece=$3 script=$4 err status
  err=$(printf '%s\n' "$script" | "$bin" --headless --script - 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne "$want" ] || [[ "$err" != *"$piece"* ]]; then
    echo "FAIL $name: status $status, stderr: $err"
    fail=1
  fi
}
check "unknown command" 2 "script:2: unknown command 'jump'" $'frames 1\njump 3'
check "bad number" 2 "script:1: bad number" 'frames x'
check "bad point" 2 "script:1: bad number" 'tap 10 y'
check "no live item" 2 "script:3: no live item of kind obj_english" $'# title first\n\ntap obj_english'
check "bad ad" 2 "script:1: bad ad event" 'ad {"type":'
check "no such nth item" 2 "script:2: no live item obj_english#2" $'frames 201\ntap obj_english#2'
check "bad nth" 2 "script:1: bad number after '#'" 'tap obj_english#0'
check "dump takes one kind" 2 "script:1: dump takes at most one kind" 'dump a b'
check "quit ends the run" 0 "" $'frames 201\ntap obj_close_button\nframes 30\njump'
check "unknown screen" 0 "" 'goto rm_nowhere'
check "clean run" 0 "" "$(cat "$root/demo/demo.script")"
out=$(printf 'goto rm_nowhere\nframes 1\n' | "$bin" --headless --script -)
[[ "$out" == *'"ev":"log","text":"no screen named rm_nowhere'* ]] || { echo "FAIL unknown screen logs"; fail=1; }
check "bad ad on its line" 2 "script:2: bad ad event" $'frames 1\nad {"type":["AdMob"]}'
# The ad set-up: four client calls on Android, none elsewhere; an event's
# text stays inside its one log line.
for os in android linux; do
  out=$(printf 'ad {"type":"AdMob","event":"x\\n{\\"ev\\":\\"ads\\"}"}\n' | "$bin" --headless --os $os --script -)
  calls=$(grep -c '"ev":"ads"' <<<"$out")
  want=0; [ $os = android ] && want=4
  [ "$calls" -eq $want ] || { echo "FAIL $os: $calls ad calls, want $want"; fail=1; }
  [ "$(grep -c 'Admob: ' <<<"$out")" -eq 1 ] || { echo "FAIL $os: the ad event's log line"; fail=1; }
done
"$bin" --headless --script /nonexistent/script >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL unreadable script exit"; fail=1; }
"$bin" --bogus >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL bad argument exit"; fail=1; }
[ $fail -eq 0 ] && echo "headless command line: all passed"
exit $fail
