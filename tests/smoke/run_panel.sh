#!/usr/bin/env bash
# The panel's knobs under real pointer events: a knob dropped on another
# slider's row sets its own parameter; a knob dropped on a label stays put.
. "$(dirname "$0")/smoke_lib.sh"

# The screen pixel of panel point ($1, $2) in layout units of its laid-out area.
px() { echo $(((panel_left + $1) / 15)); }
py() { echo $(((panel_top + $1) / 15)); }

# Press on the knob whose left and top are ($1, $2), move to panel point
# ($3, $4) in small steps and release there.
drag_knob_to() {
  local x0 y0 x1 y1 i
  x0=$(px $(($1 + 45))); y0=$(py $(($2 + 45))); x1=$(px "$3"); y1=$(py "$4")
  xdotool mousemove --sync "$x0" "$y0" mousedown 1
  sleep 0.2
  for i in $(seq 1 12); do
    xdotool mousemove --sync $((x0 + (x1 - x0) * i / 12)) $((y0 + (y1 - y0) * i / 12))
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 1
}

# Whether the top left pixel of the knob whose left and top are ($2, $3) in
# screenshot $1 is the knob's dark border.
knob_at() {
  local colour
  colour=$(convert "$outdir/$1.png" -crop "1x1+$(px "$2")+$(py "$3")" -depth 8 txt:- |
    tail -n 1 | grep -o '#[0-9A-F]\{6\}')
  [ "$colour" = "#404040" ]
}

start_and_wait
shot panel_start
knob_at panel_start 3075 4395 || fail "the cylinder-radius knob is not at 3075"

# The cylinder-radius knob dropped at x 3000 on the cone radius's line: the
# radius becomes 43.75 and its knob moves to 2955 on its own row.
drag_knob_to 3075 4395 3000 3720
shot radius_dropped_on_row0
[ -z "$(windows_named '^(Error|Alert)$')" ] || fail "a radius of 43.75 was refused"
knob_at radius_dropped_on_row0 2955 4395 || fail "the cylinder-radius knob did not move to 2955"
knob_at radius_dropped_on_row0 3363 3675 || fail "the cone-radius knob moved"

# The cone-radius knob dropped on its value label: nothing changes.
drag_knob_to 3363 3675 4600 3700
shot dropped_on_label
knob_at dropped_on_label 3363 3675 || fail "the cone-radius knob moved off its place"
[ -z "$(windows_named '^(Error|Alert)$')" ] || fail "a drop on a label opened a box"

quit_program
echo "panel smoke test passed"
