#!/usr/bin/env bash
# The analysis graph after a run: "draw", both boxes closed, "graph"; the
# graph window shows the axes, the three curves, the markers and the legend
# where its layout puts them.
. "$(dirname "$0")/smoke_lib.sh"


# GraphWindow opens centred over the plan and side view; graphDrawing lies 120
# units in, its drawing area behind a two-pixel border: 10 pixels in.

keep_run_speed 4
start_and_wait

run_to_end

# graphButton at (1680, 6600) + half its size, in PlanSideWindow at (6735, 1320).
click_at $(((6735 + 1680 + 487) / 15)) $(((1320 + 6600 + 217) / 15))
wait_windows '^Tobrane$' 10 4 >/dev/null
sleep 1
shot graph
for id in $(windows_named '^Tobrane$'); do
  eval "$(xdotool getwindowgeometry --shell "$id")"
  # The graph window: 5535 x 4155 units.
  [ "$WIDTH" -eq 369 ] && [ "$HEIGHT" -eq 277 ] && { wx=$X; wy=$Y; }
done
[ -n "${wx:-}" ] || fail "no graph window"
# Over the plan and side view, right of the panel (whose right edge is at x 421).
[ "$wx" -ge 421 ] || fail "the graph at x $wx lies over the panel"
gx=$((wx + 10)); gy=$((wy + 10))

# The x axis (window text colour) along y 196 from x 24 to 324.
[ "$(pixels_of graph '#000000' "301x1+$((gx + 24))+$((gy + 196))")" -ge 290 ] ||
  fail "no x axis"
# The y axis along x 24 from y 16 to 196.
[ "$(pixels_of graph '#000000' "1x181+$((gx + 24))+$((gy + 16))")" -ge 170 ] ||
  fail "no y axis"
# The diameter line (light red) at the height of 2 r = 110: y 130.
[ "$(pixels_of graph '#FF0000' "299x1+$((gx + 25))+$((gy + 130))")" -ge 250 ] ||
  fail "no diameter line"
# The insertion length (light blue) and the gap (light green) curves, and the
# markers, inside the axes.
area="300x180+$((gx + 25))+$((gy + 16))"
[ "$(pixels_of graph '#0000FF' "$area")" -gt 200 ] || fail "no insertion length curve"
[ "$(pixels_of graph '#00FF00' "$area")" -gt 200 ] || fail "no gap curve"
# The legend line of the gap, RGB (0, 192, 0), 240 to 720 units across at 3540.
[ "$(pixels_of graph '#00C000' "33x4+$((wx + 16))+$((wy + 234))")" -ge 50 ] ||
  fail "no legend line"

grep -q . "$outdir/program.log" && cat "$outdir/program.log" >&2 || true
quit_program
echo "graph smoke test passed"
