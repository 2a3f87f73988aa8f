# Shared steps of the smoke tests: the real program in a real X server.
# Sourced by the scenario scripts, which run in an X server of their own
# (tests/support/with_xvfb.sh) with
#   $1 = the program, $2 = a directory for screenshots and files.
# Xvfb alone has no window manager: windows are never "active", frames are
# the client areas, and positions are those the program asked for.
set -euo pipefail

program=$1
outdir=$2
# The panel's laid-out controls, in layout units of the screen: the panel at
# (900, 720), its menu bar 360 units tall above them.
panel_left=900
panel_top=$((720 + 360))
# The drawing area of the plan and side views on the screen: PlanSideWindow at
# (6735, 1320), its surface 120 units in and behind a two-pixel border.
plan_side="349x421+459+98"
mkdir -p "$outdir"
program_pid=""
# A Japanese desktop on which the program was never run: no language or
# display scale kept from before.
export LANGUAGE=ja
export XDG_CONFIG_HOME="$outdir/config"
rm -rf "$XDG_CONFIG_HOME"

fail() {
  echo "FAIL: $*" >&2
  shot "failure" || true
  exit 1
}

# Start the program, with the arguments given, from the directory of the
# scenario's choosing.
start_program() {
  "$program" "$@" >"$outdir/program.log" 2>&1 &
  program_pid=$!
  trap 'kill $program_pid 2>/dev/null || true' EXIT
}

# The window ids of visible windows whose title matches $1 (a regex).
windows_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# Wait up to $2 seconds (default 20) until at least $3 (default 1) visible
# windows titled like $1 exist; prints their ids.
wait_windows() {
  local name=$1 seconds=${2:-20} count=${3:-1} ids
  for _ in $(seq $((seconds * 10))); do
    ids=$(windows_named "$name")
    if [ -n "$ids" ] && [ "$(echo "$ids" | wc -l)" -ge "$count" ]; then
      echo "$ids"
      return 0
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  fail "no window named '$name' after $seconds s"
}

# Wait until no visible window is titled like $1.
wait_gone() {
  local name=$1 seconds=${2:-10}
  for _ in $(seq $((seconds * 10))); do
    [ -z "$(windows_named "$name")" ] && return 0
    sleep 0.1
  done
  fail "window '$name' still open after $seconds s"
}

# Click at screen pixel ($1, $2).
click_at() {
  xdotool mousemove --sync "$1" "$2" click 1
  sleep 0.2
}

# Press a key in window $1 (a box or a form) with the input focus moved there.
key_in() {
  xdotool windowfocus "$1"
  sleep 0.1
  xdotool key "$2"
  sleep 0.2
}

# Close the message box titled like $1 with Return; fails when none opens.
close_box() {
  local id
  id=$(wait_windows "$1" "${2:-20}" | head -n 1)
  key_in "$id" Return
  wait_gone "$1" 10
}

# Pixels of colour $2 (as "#RRGGBB") in the rectangle $3 (WxH+X+Y) of shot $1.
pixels_of() {
  convert "$outdir/$1.png" -crop "$3" +repage -format %c histogram:info:- |
    awk -v c="$2" 'index($0, c) { n += $1 } END { print n + 0 }'
}

# Screenshot of the whole screen to $outdir/$1.png.
shot() {
  import -window root "$outdir/$1.png"
}

# Start the program with the arguments given and wait for its three windows.
start_and_wait() {
  start_program "$@"
  wait_windows '^Tobrane$' 20 3 >/dev/null
  sleep 1
}

# Press "draw": drawButton at (3240, 4680) + half its size, in the panel.
press_draw() {
  click_at $(((panel_left + 3240 + 427) / 15)) $(((panel_top + 4680 + 217) / 15))
}

# The run speed $1 (表示 → 再生速度: 0.25 to 4) kept in the scenario's own
# settings, as the menu keeps it, for the program started next: a scenario
# that needs only a run's end takes it at 4 times the laid-out pace.
keep_run_speed() {
  mkdir -p "$XDG_CONFIG_HOME/Tobrane"
  printf '[run]\nspeed=%s\n' "$1" >"$XDG_CONFIG_HOME/Tobrane/tobrane.conf"
}

# A whole run with the real timer: insertion and extraction, 181 entries each
# at 100 ms (25 ms at 4 times the pace), each ending in its box, which is
# closed.
run_to_end() {
  press_draw
  close_box '^information$' 60
  close_box '^information$' 60
  sleep 1
}

# Press "quit" on the panel and wait for the program to end.
quit_program() {
  # quitButton at (4200, 4680) + half its size, in the panel.
  click_at $(((panel_left + 4200 + 427) / 15)) $(((panel_top + 4680 + 217) / 15))
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid"; return $?; }
    sleep 0.1
  done
  fail "the program did not end after quit"
}
