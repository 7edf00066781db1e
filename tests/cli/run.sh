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
# Arguments: a bad value is refused with status 2 and the reason, before any frame.
args() {  # name, expected status, expected stderr piece, arguments...
  local name=$1 want=$2 piece=$3 err status
  shift 3
  err=$(printf 'frames 1\n' | "$bin" --headless "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne "$want" ] || [[ "$err" != *"$piece"* ]]; then
    echo "FAIL $name: status $status, stderr: $err"
    fail=1
  fi
}
args "seed" 0 "" --seed 7 --script -
args "largest seed" 0 "" --seed 18446744073709551615 --script -
args "negative seed" 2 "--seed needs a number" --seed -1 --script -
args "seed after a space" 2 "--seed needs a number" --seed " 7" --script -
args "seed with a sign" 2 "--seed needs a number" --seed +7 --script -
args "seed past 64 bits" 2 "--seed needs a number" --seed 18446744073709551616 --script -
args "empty seed" 2 "--seed needs a number" --seed "" --script -
args "seed missing" 2 "--seed needs a number" --script - --seed
args "script missing" 2 "--script needs a file name or -" --script
args "script is a folder" 2 "cannot read script $root" --script "$root"
args "script read error" 2 "script:1: cannot read the script: Input/output error" --script /proc/self/mem
# A line past the cap is refused without being read whole: a gigabyte costs
# no more than a short line.
long=$({ printf 'frames 1\ngoto '; head -c 1000000000 /dev/zero | tr '\0' a; } |
  "$bin" --headless --script - 2>&1 >/dev/null)
[ $? -eq 2 ] && [[ "$long" == *"script:2: line too long"* ]] || { echo "FAIL long line: $long"; fail=1; }
edge=$(head -c 65536 /dev/zero | tr '\0' '#')
check "longest line" 0 "" "$edge"
check "one past the longest line" 2 "script:1: line too long" "$edge#"
[ $fail -eq 0 ] && echo "headless command line: all passed"
exit $fail
