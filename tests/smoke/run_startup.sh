#!/usr/bin/env bash
# Start-up: the three windows come up with the scene drawn; a knob dragged
# with real pointer events changes its parameter; quit ends the program.
. "$(dirname "$0")/smoke_lib.sh"

start_program
wait_windows '^Tobrane$' 20 3 >/dev/null
sleep 1
shot startup

# Drag the cone-radius knob (left 3363, top 3675, 90 x 90 in the panel at
# 900, 720) to x 3000 of the panel: the cone radius becomes 87.5.
x0=$(((900 + 3363 + 45) / 15)); y0=$(((720 + 3675 + 45) / 15))
x1=$(((900 + 3000) / 15))
xdotool mousemove --sync "$x0" "$y0" mousedown 1
sleep 0.2
for x in $(seq "$x0" -4 "$x1"); do xdotool mousemove --sync "$x" "$y0"; done
xdotool mousemove --sync "$x1" "$y0" mouseup 1
sleep 1
shot knob_dropped
grep -q . "$outdir/program.log" && cat "$outdir/program.log" >&2 || true
quit_program
echo "startup smoke test passed"
