#!/usr/bin/env bash
# The views' pictures in the real window system: a right click on the plan
# and side view opens its menu, 画像として保存… (S) the file dialog, whose
# answer without an extension becomes a PNG at twice the screen's ratio; the
# Menu key in the front view's window opens its menu, 印刷… (P) the print
# dialog (titled 印刷: Qt's own texts speak Japanese too); ファイル →
# 図を画像で保存… (Alt+F, P) saves all views as an SVG.
. "$(dirname "$0")/smoke_lib.sh"

rm -f "$outdir/plan.png" "$outdir/views.svg" "$outdir/command.png"

# The command on a desktop with a display leaves the display alone, and ends
# cleanly (built with the sanitizers: without a leak in the GL driver).
env -u QT_QPA_PLATFORM "$program" --picture "$outdir/command.png" ||
  fail "--picture on a desktop with a display"
[ -s "$outdir/command.png" ] || fail "--picture wrote no file"

# Answer the file dialog titled 画像として保存 with the path $1.
answer_save_dialog() {
  local id
  id=$(wait_windows '^画像として保存$' 10 | head -n 1)
  xdotool windowfocus --sync "$id"
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 10 "$1"
  xdotool key Return
  close_box '^Information$' 10
}

# The program's window whose frame stands at $1 ("X,Y" screen pixels).
window_at() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Tobrane$'); do
    if [ "$(xdotool getwindowgeometry "$id" | awk '/Position/ { print $2 }')" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  fail "no window at $1"
}

start_and_wait

# The inner area of planSideDrawing in PlanSideWindow at (6735, 1320): its middle.
click_at_right() {
  xdotool mousemove --sync "$1" "$2" click 3
  sleep 0.5
}
click_at_right $(((6735 + 120 + 2647) / 15)) $(((1320 + 120 + 3187) / 15))
shot plan-menu
xdotool key s
answer_save_dialog "$outdir/plan"
[ -f "$outdir/plan.png" ] || fail "no plan.png"
[ "$(identify -format %wx%h "$outdir/plan.png")" = 698x842 ] ||
  fail "plan.png is $(identify -format %wx%h "$outdir/plan.png"), not 698x842"

# The Menu key in the front view's window, FrontViewWindow at (12705, 4440).
front=$(window_at 847,296)
key_in "$front" Menu
shot front-menu
xdotool key p
print=$(wait_windows '^印刷$' 10 | head -n 1)
key_in "$print" Escape
wait_gone '^印刷$' 10

# All views from the panel's menu bar.
panel=$(window_at 60,48)
key_in "$panel" alt+f
xdotool key p
answer_save_dialog "$outdir/views.svg"
grep -q '<polyline' "$outdir/views.svg" || fail "views.svg has no lines"

quit_program
echo "pictures smoke test passed"
