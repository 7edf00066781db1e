#!/usr/bin/env bash
# Writes that fail end the run with their reason and a non-zero status: the
# trace and a shot, onto a device that refuses writes (/dev/full), past a file
# size limit, and onto a full disk (a small tmpfs of its own, where the system
# lets a test mount one). A cut-off shot is not left behind.
set -u
bin=$1
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
# A trace of about a megabyte, and a script that shoots the title screen.
for _ in $(seq 2000); do echo dump; done >"$dir/dumps.script"
shoot() { printf 'frames 2\nshot %s\nframes 1\n' "$1"; }

expect() {  # name, stderr piece, file that may not be left ("" for none), command...
  local name=$1 piece=$2 left=$3 err status
  shift 3
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -eq 0 ] || [[ "$err" != *"$piece"* ]]; then
    echo "FAIL $name: status $status, stderr: $err"
    fail=1
  fi
  if [ -n "$left" ] && [ -e "$left" ]; then
    echo "FAIL $name: $left is left behind"
    fail=1
  fi
}
run_trace() { "$bin" --headless --script "$dir/dumps.script" >"$1"; }
run_shot() { shoot "$1" | "$bin" --headless --script - >/dev/null; }
# A file size limit stands in for a disk that fills while writing.
limited() { (trap '' XFSZ; ulimit -f 16; "$@"); }

expect "trace onto /dev/full" "cannot write the trace: No space left on device" "" run_trace /dev/full
expect "shot onto /dev/full" "script:2: shot failed: cannot write /dev/full: No space left on device" "" \
  run_shot /dev/full
expect "trace past the size limit" "cannot write the trace: File too large" "" limited run_trace "$dir/limited.trace"
expect "shot past the size limit" "shot failed: cannot write $dir/limited.png: File too large" "$dir/limited.png" \
  limited run_shot "$dir/limited.png"
[ -c /dev/full ] || { echo "FAIL: no /dev/full"; fail=1; }

# The same onto a 64 KiB tmpfs, in a mount namespace of the test's own.
mkdir -p "$dir/small"
if unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs "$1"' sh "$dir/small" 2>/dev/null; then
  export bin dir
  full_disk() {  # the command, run with a full tmpfs at $dir/small
    unshare -rm bash -c 'mount -t tmpfs -o size=64k tmpfs "$dir/small" || exit 99; '"$1"
  }
  expect "trace onto a full disk" "cannot write the trace: No space left on device" "" \
    full_disk '"$bin" --headless --script "$dir/dumps.script" >"$dir/small/run.trace"'
  expect "shot onto a full disk" "shot failed: cannot write $dir/small/title.png: No space left on device" "" \
    full_disk 'head -c 40000 /dev/zero >"$dir/small/filler"; printf "frames 2\nshot %s\n" "$dir/small/title.png" |
               "$bin" --headless --script - >/dev/null; s=$?; [ ! -e "$dir/small/title.png" ] || s=98; exit $s'
else
  echo "write failures: no mount namespace here; the full disk is stood in for by the size limit only"
fi

# And a run whose writes all go through still ends well.
"$bin" --headless --script "$dir/dumps.script" >"$dir/ok.trace" && [ "$(grep -c '"ev":"globals"' "$dir/ok.trace")" -eq 2000 ] ||
  { echo "FAIL: the full trace"; fail=1; }
run_shot "$dir/ok.png" && [ -s "$dir/ok.png" ] || { echo "FAIL: the shot"; fail=1; }
[ $fail -eq 0 ] && echo "write failures: all passed"
exit $fail
