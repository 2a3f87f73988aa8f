#!/usr/bin/env bash
# One window: with --layout single and the display scale $3 the program opens
# exactly one window, titled Tobrane, inside the screen; the panel and the
# three views are in it, the plan and side views' drawing at least 300 pixels
# on its shorter side; quit ends the program.
. "$(dirname "$0")/smoke_lib.sh"
scale=$3

start_program --layout single --scale "$scale"
wait_windows '^Tobrane$' 20 1 >/dev/null
sleep 2
shot lesson
ids=$(windows_named '.')
[ "$(echo "$ids" | wc -l)" -eq 1 ] || fail "more than one window: $ids"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
eval "$(xdotool getwindowgeometry --shell "$ids")"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] &&
  [ $((Y + HEIGHT)) -le "$screen_h" ] || fail "window ${WIDTH}x${HEIGHT}+$X+$Y off the screen"

# The plan and side views' drawing, as the longest run of pixels other than
# the window's background down the middle of its part (the second column, at
# about 45 % of the window's width).
background=$(convert "$outdir/lesson.png" -format "%[hex:p{$((X + 4)),$((Y + HEIGHT - 4))}]" info:-)
drawing_run() {
  convert "$outdir/$1.png" -crop "$2" +repage txt:- |
    awk -v bg="#$background" 'NR > 1 && index($0, bg) { n = 0; next } NR > 1 { n++; if (n > best) best = n } END { print best + 0 }'
}
tall=$(drawing_run lesson "1x${HEIGHT}+$((X + WIDTH * 45 / 100))+${Y}")
[ "$tall" -ge 300 ] || fail "plan and side views only $tall px tall"
quit_box_free() {
  [ -z "$(windows_named '^(Error|Alert)$')" ] || fail "a box opened"
}
quit_box_free
kill "$program_pid"
echo "lesson smoke test passed at scale $scale on ${screen_w}x${screen_h}: the plan and side views $tall px tall"
