# The program at a display of its own, for the benches that measure it from
# outside (sourced by idle_at_display.sh and maximise_at_display.sh). Each
# function adds the processes it starts to $pids, which the caller ends;
# DISPLAY is the caller's to export first.

# start_display SIZE ROOT [PIN...]: an Xvfb of SIZE (WIDTHxHEIGHT) at
# $DISPLAY, then openbox, each waited for; ROOT gets the folders the program
# and the window manager keep their files in. PIN (e.g. taskset -c 3) is put
# before both.
start_display() {
  ds_size=$1
  ds_root=$2
  shift 2
  mkdir -p "$ds_root/prog" "$ds_root/win" "$ds_root/home" "$ds_root/config"
  "$@" Xvfb "$DISPLAY" -screen 0 "${ds_size}x24" -nolisten tcp >"$ds_root/xvfb.log" 2>&1 &
  pids="$! $pids"
  tries=0
  until xprop -root >/dev/null 2>&1; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || { echo "no display" >&2; exit 1; }
    sleep 0.1
  done
  XDG_CONFIG_HOME="$ds_root/config" "$@" openbox --sm-disable >"$ds_root/openbox.log" 2>&1 &
  pids="$! $pids"
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1)); [ $tries -lt 300 ] || { echo "no window manager" >&2; exit 1; }
    sleep 0.1
  done
}

# start_program PROGRAM ROOT [PIN...]: the program, with its folders in
# ROOT, its output in ROOT/program.log; its process in $app.
start_program() {
  ds_program=$1
  ds_root=$2
  shift 2
  (cd "$ds_root" && HOME="$ds_root/home" MORVANE_PROGDIR="$ds_root/prog" MORVANE_WINDIR="$ds_root/win" \
    exec "$@" "$ds_program" >"$ds_root/program.log" 2>&1) &
  app=$!
  pids="$app $pids"
}

# main_window_place: the top left corner of the program's main window (the
# largest of its windows; its title bar lies just above it) in $x and $y.
main_window_place() {
  main=$(for w in $(xdotool search --onlyvisible --pid "$app"); do
    xdotool getwindowgeometry --shell "$w" | tr '\n' ' ' | sed "s/^/$w /"; echo
  done | awk '{split($5, a, "="); split($6, b, "="); print a[2] * b[2], $1}' | sort -n | tail -1 | cut -d' ' -f2)
  x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
}
