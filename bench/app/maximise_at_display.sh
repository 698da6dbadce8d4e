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
# Measured (Release builds, PIN_APP="taskset -c 2" PIN_REST="taskset -c 3",
# 8 rounds of 3 pairs, the machine otherwise quiet), 5f70dea against the
# tree, medians of 24 readings each:
#
#   maximise   5f70dea 90 ms   now 77 ms     now / 5f70dea 0.86
#   restore    5f70dea 52 ms   now 45.5 ms   now / 5f70dea 0.88
#
# The readings spread widely (45-150 ms for both; medians of the same build
# differ by 20 ms from one run to the next), so only a ratio of one run
# says much. The first maximise after the start is the slowest. Of a
# maximise, the program's own part (timed inside it) is now about 8 ms: the
# main form and the interview painted at the new size (1 + 2.5 ms) and
# compared with what showed, their pictures put as they are (no conversion;
# 5f70dea converted each twice, 11 ms). The rest is the X server taking the
# two pictures (10 MB) while it also answers the reader's whole-screen
# reads, and the window manager: about 25 ms of a maximise even with no
# program time. The first page is scaled where it stands on the way to the
# screen's size and made anew on the way back (well under a millisecond for
# it); the page is painted once per size.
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
