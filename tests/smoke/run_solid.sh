#!/usr/bin/env bash
# The solid view in the real program: a drag turns it, a double click brings
# back the start-up camera with the very same picture, and a run traces the
# contact curve on it.
. "$(dirname "$0")/smoke_lib.sh"

# The solid view window: the one of the program's windows that is 420 x 420.
solid_window() {
  local id
  for id in $(windows_named '^Tobrane$'); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" -eq 420 ] && [ "$HEIGHT" -eq 420 ]; then
      echo "$X $Y"
      return 0
    fi
  done
  fail "no 420 x 420 window"
}

# The solid view of shot $1 as one checksum.
solid_of() { convert "$outdir/$1.png" -crop "420x420+$sx+$sy" +repage rgb:- | md5sum; }

start_program
wait_windows '^Tobrane$' 20 4 >/dev/null
sleep 3
read -r sx sy < <(solid_window)
shot solid_startup
[ "$(pixels_of solid_startup '#FFFFFF' "420x420+$sx+$sy")" -lt 150000 ] || fail "the solid view is empty"

# A drag across the middle turns the solid.
cx=$((sx + 210)) cy=$((sy + 210))
xdotool mousemove --sync "$cx" "$cy" mousedown 1
for dx in $(seq 6 6 90); do xdotool mousemove "$((cx + dx))" "$((cy + dx / 3))"; sleep 0.02; done
xdotool mouseup 1
sleep 1
shot solid_turned
[ "$(solid_of solid_startup)" != "$(solid_of solid_turned)" ] || fail "the drag did not turn the solid"

# A double click puts the start-up camera back: the same picture.
xdotool mousemove --sync "$cx" "$cy" click --repeat 2 --delay 80 1
sleep 1
shot solid_home
[ "$(solid_of solid_startup)" = "$(solid_of solid_home)" ] || fail "the double click did not bring back the start-up view"

# C hides the cylinder: the cone with its two holes, the navy meeting curves
# round them; C again brings it back. K does the same with the cone, and the
# meeting curves stay on the cylinder.
solid_id=""
for id in $(windows_named '^Tobrane$'); do
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "$WIDTH" -eq 420 ] && [ "$HEIGHT" -eq 420 ] && solid_id=$id
done
for key in c k; do
  key_in "$solid_id" "$key"
  sleep 1
  shot "solid_hidden_$key"
  [ "$(solid_of solid_startup)" != "$(solid_of "solid_hidden_$key")" ] || fail "$key hid nothing"
  [ "$(pixels_of "solid_hidden_$key" '#000080' "420x420+$sx+$sy")" -gt 40 ] ||
    fail "no meeting curves with $key pressed"
  key_in "$solid_id" "$key"
  sleep 1
  shot "solid_shown_$key"
  [ "$(solid_of solid_startup)" = "$(solid_of "solid_shown_$key")" ] || fail "$key again did not bring it back"
done

# A run traces the magenta contact curve on the cone.
press_draw
sleep 6
shot solid_run
[ "$(pixels_of solid_run '#FF00FF' "420x420+$sx+$sy")" -gt 20 ] || fail "no contact curve in the solid view during the run"
quit_program
echo "solid smoke test passed"
