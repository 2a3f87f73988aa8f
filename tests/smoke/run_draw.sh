#!/usr/bin/env bash
# A run: "draw" starts the animation with the real timer; the views are taken
# mid-run and at the "挿入終了！" box; the box is closed and "quit" ends the
# program during the extraction. A second run is paused with "stop", stands
# still, and "quit" ends the program during the pause. The runs go at the
# laid-out pace, for the picture taken mid-run.
. "$(dirname "$0")/smoke_lib.sh"

# The front view's drawing area on the screen: FrontViewWindow at (12705, 4440), its
# surface 120 units in and behind a two-pixel border.
front="349x213+857+306"

# The views of shot $1 as one checksum (the panel's knobs blink).
views_of() {
  for area in "$plan_side" "$front"; do
    convert "$outdir/$1.png" -crop "$area" +repage rgb:-
  done | md5sum
}

start_and_wait

press_draw
sleep 8
shot draw_mid_run
[ "$(pixels_of draw_mid_run '#FF00FF' "$plan_side")" -gt 50 ] ||
  fail "no contact points in the plan and side views mid-run"
[ "$(pixels_of draw_mid_run '#000000' "$plan_side")" -gt 20 ] ||
  fail "no Q6 fill in the side view mid-run"
[ "$(pixels_of draw_mid_run '#FF00FF' "$front")" -gt 50 ] ||
  fail "no inserted face in the front view mid-run"

# 181 entries at 100 ms: the insertion ends after about 18 s.
box=$(wait_windows '^information$' 40 | head -n 1)
sleep 0.5
shot draw_inserted
[ "$(pixels_of draw_inserted '#000000' "$front")" -gt 50 ] ||
  fail "no black section in the front view at the end of the insertion"
key_in "$box" Return
wait_gone '^information$' 10
sleep 2
shot draw_extracting
grep -q . "$outdir/program.log" && cat "$outdir/program.log" >&2 || true
quit_program

start_and_wait
press_draw
sleep 3
# stopButton at (4080, 6600) + half its size, in PlanSideWindow at (6735, 1320).
click_at $(((6735 + 4080 + 487) / 15)) $(((1320 + 6600 + 217) / 15))
sleep 0.5
shot draw_paused
sleep 1.5
shot draw_still_paused
[ "$(views_of draw_paused)" = "$(views_of draw_still_paused)" ] ||
  fail "the views went on moving after stop"
quit_program
echo "draw smoke test passed"
