#!/usr/bin/env bash
# A parameter changed from the keyboard alone: Tab to the cone's radius, End
# takes it to 150 and the plan view is drawn again for it; Home asks for 50,
# which the scene refuses, and Return on the box puts 150 back. Tab to "quit"
# and Return end the program.
. "$(dirname "$0")/smoke_lib.sh"

# The band of the plan view above its centre line (y 125 of planSideDrawing) where the
# circle of the cone's base passes at R = 150 (y 50) but not at 130 (y 60):
# PlanSideWindow at (449, 88), planSideDrawing 10 pixels into it.
above_circle="150x8+560+146"
base_blue='#000080'

# The panel: the window at the panel's place.
panel_window() {
  local id
  for id in $(windows_named '^Tobrane$'); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X" = $((panel_left / 15)) ]; then
      echo "$id"
      return 0
    fi
  done
  fail "no panel window"
}

start_and_wait
panel=$(panel_window)
xdotool windowfocus --sync "$panel"
sleep 0.3
shot keyboard_start
[ "$(pixels_of keyboard_start "$base_blue" "$above_circle")" = 0 ] ||
  fail "the plan view's circle reaches above y 60 at the start"

# "draw" has the focus at the start; Tab passes "quit" and reaches the cone's
# radius.
key_in "$panel" Tab
key_in "$panel" Tab
key_in "$panel" End
sleep 1
shot keyboard_end
[ "$(pixels_of keyboard_end "$base_blue" "$above_circle")" -gt 10 ] ||
  fail "End did not take the cone's radius to 150"

key_in "$panel" Home
close_box '^Error$' 20
sleep 1
shot keyboard_refused
[ "$(pixels_of keyboard_refused "$base_blue" "$above_circle")" -gt 10 ] ||
  fail "the refused radius 50 was not put back to 150"

# Shift+Tab from the first parameter comes round to "quit".
key_in "$panel" shift+Tab
key_in "$panel" Return
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid" || true; echo "keyboard smoke test passed"; exit 0; }
  sleep 0.1
done
fail "Return on quit did not end the program"
