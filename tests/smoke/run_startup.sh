#!/usr/bin/env bash
# Start-up: the three windows come up with the scene drawn; a knob dragged
# with real pointer events changes its parameter; quit ends the program.
. "$(dirname "$0")/smoke_lib.sh"

# A settings file that is a pipe keeps nothing: the start does not wait on it
# and nothing is written to it.
settings="$XDG_CONFIG_HOME/Tobrane/tobrane.conf"
mkdir -p "$(dirname "$settings")"
mkfifo "$settings"

start_and_wait
shot startup

# Drag knob k from its left (layout units of the panel's laid-out area) to the
# panel's x, with real pointer events.
drag_knob() {
  local top=$1 left=$2 to=$3
  local x0=$(((panel_left + left + 45) / 15)) y0=$(((panel_top + top + 45) / 15))
  local x1=$(((panel_left + to) / 15))
  xdotool mousemove --sync "$x0" "$y0" mousedown 1
  sleep 0.2
  for x in $(seq "$x0" $((x1 < x0 ? -3 : 3)) "$x1"); do xdotool mousemove "$x" "$y0"; sleep 0.02; done
  xdotool mousemove "$x1" "$y0"
  sleep 0.2
  xdotool mouseup 1
  sleep 1
}

# The cone-radius knob (left 3363, top 3675) dropped at x 3000: the radius
# would be 87.5, too narrow for the cylinder of radius 55, so the panel
# refuses it with the "Error" box and puts everything back.
drag_knob 3675 3363 3000
shot knob_refused
close_box '^Error$'

# Dropped at x 3504 instead: a radius near 139, accepted without a box.
drag_knob 3675 3363 3504
shot knob_dropped
[ -z "$(windows_named "^(Error|Alert)$")" ] || fail "a radius near 139 was not accepted"
quit_program
[ -p "$settings" ] || fail "the settings pipe was replaced"
echo "startup smoke test passed"
