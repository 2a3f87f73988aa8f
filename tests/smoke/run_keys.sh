#!/usr/bin/env bash
# Enter after a run started with the mouse: the run's boxes are closed with
# Return, and Return on the panel starts the next run instead of pressing
# "quit" and ending the program.
. "$(dirname "$0")/smoke_lib.sh"

keep_run_speed 4
start_and_wait
run_to_end
shot keys_after_run
after_run=$(pixels_of keys_after_run '#FF00FF' "$plan_side")

# The panel under the pointer, its free surface near the top left.
xdotool mousemove --sync $(((panel_left + 60) / 15)) $(((panel_top + 60) / 15))
eval "$(xdotool getmouselocation --shell)"
key_in "$WINDOW" Return
# 60 of the insertion's 181 entries at 4 times the pace.
sleep 1.5
kill -0 "$program_pid" 2>/dev/null || fail "Return after the run ended the program"
shot keys_next_run
next_run=$(pixels_of keys_next_run '#FF00FF' "$plan_side")
[ "$next_run" -gt 5 ] && [ "$next_run" -lt "$after_run" ] ||
  fail "Return did not start a new run (contact pixels $after_run, then $next_run)"
quit_program
echo "keys smoke test passed"
