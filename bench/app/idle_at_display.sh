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
mkdir -p "$root/prog" "$root/win" "$root/home" "$root/config"
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$root/xvfb.log" 2>&1 &
xvfb=$!
pids="$xvfb"
cleanup() {
  for p in $pids; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
export DISPLAY="$display"
tries=0
until xprop -root >/dev/null 2>&1; do
  tries=$((tries + 1)); [ $tries -lt 100 ] || { echo "no display" >&2; exit 1; }
  sleep 0.1
done
XDG_CONFIG_HOME="$root/config" openbox --sm-disable >"$root/openbox.log" 2>&1 &
pids="$! $pids"
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1)); [ $tries -lt 300 ] || { echo "no window manager" >&2; exit 1; }
  sleep 0.1
done
(cd "$root" && HOME="$root/home" MORVANE_PROGDIR="$root/prog" MORVANE_WINDIR="$root/win" \
  exec ${PIN:-} "$program" >"$root/program.log" 2>&1) &
app=$!
pids="$app $pids"
if [ "${MAXIMISE:-0}" = 1 ]; then
  sleep 5
  # The largest of the program's windows is the main window.
  main=$(for w in $(xdotool search --onlyvisible --pid "$app"); do
    xdotool getwindowgeometry --shell "$w" | tr '\n' ' ' | sed "s/^/$w /"; echo
  done | awk '{split($5, a, "="); split($6, b, "="); print a[2] * b[2], $1}' | sort -n | tail -1 | cut -d' ' -f2)
  x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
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
