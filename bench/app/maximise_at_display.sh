#!/bin/sh
# The time from a maximise by the title bar to the page standing at its new
# scale with a typed key showing, and the same for the restore, for two
# builds of the program in alternated rounds: each round starts each
# program in turn (the order alternating) at a display of its own (Xvfb
# 1280x1024, under openbox) on its first page, the caret in its first edit,
# and maximises and restores its main window PAIRS times by a double click
# on the title bar, a digit typed right after each double click
# (size_to_echo.py reads the screen until it stands).
#
#   bench/app/maximise_at_display.sh OLD NEW DISPLAY [ROUNDS PAIRS]
#
# PIN_APP is put before the programs, PIN_REST before the display and the
# window manager, PIN_READER before the reader (PIN_REST when not given;
# e.g. PIN_APP="taskset -c 2" PIN_REST="taskset -c 3" PIN_READER="taskset
# -c 4": the reader reads the screen without pause, and on the display's
# core it would take from what it measures). Prints each reading, then the
# medians in milliseconds of each build and the ratio new / old.
#
# e.g. bench/app/maximise_at_display.sh old/morvane2001 build-rel/program/app/morvane2001 :51 10 3
#
# Measured (Release builds, PIN_APP="taskset -c 2" PIN_REST="taskset -c 3"
# PIN_READER="taskset -c 4", 8 rounds of 3 pairs), medians of 24 readings each:
#
#   5f70dea against 9358ddc, the machine otherwise quiet
#   maximise   5f70dea 66 ms     9358ddc 57.5 ms   ratio 0.87
#   restore    5f70dea 42.5 ms   9358ddc 29 ms     ratio 0.68
#
#   5f70dea against b26c8c0 (PIN_READER="taskset -c 5", display tests
#   running on two other cores)
#   maximise   5f70dea 65 ms     b26c8c0 29 ms     ratio 0.45
#   restore    5f70dea 41.5 ms   b26c8c0 26 ms     ratio 0.63
#
#   5f70dea against b26c8c0 again (a build and its tests on two other cores)
#   maximise   5f70dea 58.5 ms   b26c8c0 25 ms     ratio 0.43
#   restore    5f70dea 37.5 ms   b26c8c0 26 ms     ratio 0.69
#
# The readings spread widely (39-82 ms for a maximise by 5f70dea; 22-32 ms
# for two thirds of b26c8c0's, 38-76 ms for the rest), so only a ratio of
# one run says much. Where a maximise went (9358ddc, its calls to the X
# library timed as they were made, the screen read beside): the window
# manager maximises the main window and tells the program about 15-20 ms
# after the double click; the program laid out and painted both windows at
# the new size (about 12 ms, much of it filling new 5 MB pictures and the
# kernel clearing their pages), put them through the X connection (about
# 2 ms a megabyte, on the X server's core), and only then asked for the
# interview's new size; the window manager gave it 20-25 ms later; the
# program painted again as the interview was made the active form once more
# (about 14 ms) and put it. Since then the interview's new place is asked
# for before any painting, the main window leaves out what the interview
# was asked to cover, large parts go through memory shared with the X
# server into windows that keep no buffer of their own, a picture takes the
# pages of an earlier one, and what the grown interview exposes is put from
# the picture it has before anything is painted again: the screen stands
# about 25-30 ms after the click, 10-15 ms after the window manager tells
# of the maximise. The slow third waits on round trips that FLTK makes for
# each report of a window's place while the X server and the window manager
# are still busy with the maximise.
set -eu
here=$(dirname "$(realpath "$0")")
old=$(realpath "$1")
new=$(realpath "$2")
display=$3
rounds=${4:-10}
pairs=${5:-3}
results=$(mktemp)
root=""
pids=""
stop() {
  for p in $pids; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=""
  [ -z "$root" ] || rm -rf "$root"
  root=""
}
trap 'stop; rm -f "$results"' EXIT
export DISPLAY="$display"
. "$here/display_session.sh"

# One program at a fresh display: PAIRS maximises and restores, each line
# of the results "WHICH maximise|restore MS".
measure() {
  which=$1
  program=$2
  root=$(mktemp -d)
  start_display 1280x1024 "$root" ${PIN_REST:-}
  start_program "$program" "$root" ${PIN_APP:-}
  sleep 5
  main_window_place
  i=0
  while [ $i -lt "$pairs" ]; do
    ms=$(${PIN_READER:-${PIN_REST:-}} python3 "$here/size_to_echo.py" $((x + 100)) $((y - 10)) 7 3 | cut -d' ' -f1)
    echo "$which maximise $ms" | tee -a "$results"
    ms=$(${PIN_READER:-${PIN_REST:-}} python3 "$here/size_to_echo.py" $((x + 100)) 5 8 3 | cut -d' ' -f1)
    echo "$which restore $ms" | tee -a "$results"
    i=$((i + 1))
  done
  kill -0 "$app" 2>/dev/null || { echo "the program ended:" >&2; cat "$root/program.log" >&2; exit 1; }
  stop
}

r=0
while [ $r -lt "$rounds" ]; do
  if [ $((r % 2)) = 0 ]; then
    measure old "$old"; measure new "$new"
  else
    measure new "$new"; measure old "$old"
  fi
  r=$((r + 1))
done

median() {
  sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
for step in maximise restore; do
  o=$(awk -v s=$step '$1 == "old" && $2 == s {print $3}' "$results" | median)
  n=$(awk -v s=$step '$1 == "new" && $2 == s {print $3}' "$results" | median)
  echo "$step: old $o ms, new $n ms, new / old $(awk -v o="$o" -v n="$n" 'BEGIN {printf "%.2f", n / o}')"
done
