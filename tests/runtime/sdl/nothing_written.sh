#!/usr/bin/env bash
# The app keeps nothing between runs: with a fresh HOME and TMPDIR, no
# session bus and no sound server, a window run (each renderer) and a
# headless run leave no file or folder behind but the shots they were asked
# for. And with no display the window says so and ends, rather than run
# where no one sees it.
#   nothing_written.sh PROGRAM
set -u
bin=$1
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/setup installs xvfb)"; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0
fail=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only what a shot asked for may be there after a run.
check() {  # what, home, tmp, shot
  local left
  left=$(find "$2" "$3" -mindepth 1 ! -path "$4" | sort)
  if [ -n "$left" ]; then
    echo "FAIL $1: left behind:"; echo "$left" | sed 's/^/  /'; fail=1
  fi
  [ -s "$4" ] || { echo "FAIL $1: no shot $4"; fail=1; }
}
run=0
fresh() {
  run=$((run + 1))
  home=$work/home$run tmp=$work/tmp$run
  mkdir -p "$home" "$tmp"
}
for driver in default opengl software; do
  fresh
  printf 'frames 200\ntap obj_maths_button\nframes 20\nshot %s\ntap obj_back_menu\nframes 20\n' "$tmp/shot.png" \
    >"$work/desktop.script"
  # No sound driver named: the app looks for a sound server as it would on a desktop.
  (
    unset XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS PULSE_SERVER SDL_AUDIODRIVER MESA_SHADER_CACHE_DISABLE
    [ $driver = default ] && unset SDL_RENDER_DRIVER || export SDL_RENDER_DRIVER=$driver
    HOME=$home TMPDIR=$tmp xvfb-run -a "$bin" --script "$work/desktop.script" --assets "$work/no-assets" \
      >"$work/out" 2>"$work/err"
  ) || { echo "FAIL window $driver: exited $?"; tail -5 "$work/err"; fail=1; }
  check "window $driver" "$home" "$tmp" "$tmp/shot.png"
done

fresh
printf 'goto rm_Main_Menu\nframes 30\nshot %s\n' "$tmp/shot.png" >"$work/headless.script"
HOME=$home TMPDIR=$tmp "$bin" --headless --script "$work/headless.script" >"$work/out" 2>"$work/err" ||
  { echo "FAIL headless: exited $?"; tail -5 "$work/err"; fail=1; }
check headless "$home" "$tmp" "$tmp/shot.png"

# No display: one line that says so, status 1, and no window run.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 "$bin" \
  --script "$work/headless.script" >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 1 ] || { echo "FAIL no display: exited $status"; fail=1; }
grep -q "cannot open a window" "$work/err" || { echo "FAIL no display: no \"cannot open a window\""; cat "$work/err"; fail=1; }
[ -s "$work/out" ] && { echo "FAIL no display: the script ran"; fail=1; }
[ $fail -eq 0 ] && echo "nothing written: all passed"
exit $fail
