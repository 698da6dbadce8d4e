#!/bin/sh
# What the program costs while nobody uses it: started at a display of its
# own (Xvfb, under openbox), left alone on its first page for QUIET seconds,
# then watched for SPAN seconds: the bytes it writes (/proc/PID/io wchar,
# nearly all of them to the X server), the times it wakes up
# (voluntary_ctxt_switches) and its CPU time (utime + stime, in clock ticks).
#
#   bench/app/idle_at_display.sh PROGRAM DISPLAY WIDTHxHEIGHT [QUIET SPAN]
#
# With MAXIMISE=1 the main window is maximised by a double click on its
# title bar once its first page shows (5 s after the start, within QUIET);
# PIN is put before the program (e.g. PIN="taskset -c 2,3").
#
# e.g. bench/app/idle_at_display.sh build/program/app/morvane2001 :81 640x480
# Prints one line: the program, the screen, bytes, wake-ups and CPU ticks.
set -eu
program=$(realpath "$1")
display=$2
size=$3
quiet=${4:-12}
span=${5:-10}
root=$(mktemp -d)
pids=""
cleanup() {
  for p in $pids; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
export DISPLAY="$display"
. "$(dirname "$(realpath "$0")")/display_session.sh"
start_display "$size" "$root"
start_program "$program" "$root" ${PIN:-}
if [ "${MAXIMISE:-0}" = 1 ]; then
  sleep 5
  main_window_place
  xdotool mousemove $((x + 100)) $((y - 10)) click --repeat 2 --delay 80 1
  sleep $((quiet - 5))
else
  sleep "$quiet"
fi
read_figures() {
  if ! kill -0 "$app" 2>/dev/null; then echo "the program ended:" >&2; cat "$root/program.log" >&2; exit 1; fi
  wchar=$(awk '/^wchar/ {print $2}' "/proc/$app/io")
  wakes=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status")
  ticks=$(awk '{print $14 + $15}' "/proc/$app/stat")
}
read_figures
w0=$wchar; v0=$wakes; t0=$ticks
sleep "$span"
read_figures
echo "$(basename "$program") $size: $((wchar - w0)) bytes, $((wakes - v0)) wake-ups, $((ticks - t0)) CPU ticks in ${span} s after ${quiet} s"
