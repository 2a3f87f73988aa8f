#!/usr/bin/env bash
# Under a window manager the windows opened on demand stay above the window
# they were opened over: the net, the construction and the help (F1) opened
# over the one window in full screen are still on top after a click on it,
# and above the plan and side view once the layout has changed to separate
# windows; started in separate windows, the net stays above the plan and
# side view when that is activated.
. "$(dirname "$0")/smoke_lib.sh"

# The window ids from the bottom of the window manager's stacking to its top.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'
}

# Whether the window with id $1 (decimal) stands above the one with id $2.
above() {
  local upper lower order
  upper=$(printf '0x%x' "$1")
  lower=$(printf '0x%x' "$2")
  order=$(stacking)
  echo "$order" | tr ' ' '\n' | grep -v '^$' |
    awk -v u="$upper" -v l="$lower" '$1 == u { pu = NR } $1 == l { pl = NR }
      END { exit !(pu && pl && pu > pl) }'
}

# Open ファイル → $1 of the window $2 by its keys, and wait for the window
# titled $3.
open_from_file_menu() {
  key_in "$2" alt+f
  xdotool key "$1"
  wait_windows "$3" 20 | head -n 1
}

# The plan and side view: the window about the middle of its drawing.
plan_and_side_view() {
  local id found=""
  for id in $(windows_named '^Tobrane$'); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X" -le 633 ] && [ $((X + WIDTH)) -gt 633 ] && [ "$Y" -le 308 ] &&
      [ $((Y + HEIGHT)) -gt 308 ]; then
      found=$id
    fi
  done
  echo "$found"
}

start_program --layout single
wait_windows '^Tobrane$' 20 >/dev/null
# Only the one window stays once the views are laid into it.
sleep 2
lesson=$(wait_windows '^Tobrane$' 20 | head -n 1)
key_in "$lesson" F11
sleep 1
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
eval "$(xdotool getwindowgeometry --shell "$lesson")"
[ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ] ||
  fail "F11 left the one window at ${WIDTH}x${HEIGHT}"

net=$(open_from_file_menu n "$lesson" '^展開図$')
construction=$(open_from_file_menu c "$lesson" '^作図$')
key_in "$lesson" F1
help=$(wait_windows '^ヘルプ$' 20 | head -n 1)
# A click on the one window, at the top left of the panel's part, which no
# other window covers.
click_at 4 $((screen_h - 4))
sleep 1
shot full_screen_clicked
for window in net construction help; do
  above "${!window}" "$lesson" || fail "the $window window went behind the one window: $(stacking)"
done

# 表示 → レイアウト → 別々のウィンドウ (the menu's last entry, its second
# choice): the open windows go over to the plan and side view.
key_in "$lesson" alt+v
for key in Up Right Down Return; do
  xdotool key "$key"
  sleep 0.3
done
wait_windows '^Tobrane$' 20 4 >/dev/null
sleep 1
plan=$(plan_and_side_view)
[ -n "$plan" ] || fail "no plan and side view about its drawing"
xdotool windowactivate --sync "$plan"
sleep 1
shot separate_after_one_window
for window in net construction help; do
  above "${!window}" "$plan" || fail "the $window window went behind the plan and side view: $(stacking)"
done
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

start_program --layout windows
wait_windows '^Tobrane$' 20 4 >/dev/null
sleep 1
panel=$(xdotool getactivewindow)
plan=$(plan_and_side_view)
[ -n "$plan" ] && [ "$panel" != "$plan" ] || fail "no plan and side view apart from the panel"
net=$(open_from_file_menu n "$panel" '^展開図$')
# The net stands over the plan and side view: it is activated as a click on
# a part the net leaves free would.
xdotool windowactivate --sync "$plan"
sleep 1
shot separate_clicked
above "$net" "$plan" || fail "the net went behind the plan and side view: $(stacking)"
kill "$program_pid"
echo "transient smoke test passed"
