#!/usr/bin/env bash
# Runs a command in an X server of its own: Xvfb picks a free display itself
# (-displayfd), so that any number of these run side by side without racing
# for a display number.
# Usage: with_xvfb.sh [--screen WxH] [--wm] COMMAND [ARGS...]
#   --screen WxH  the screen's size (default 1280x1024), 24 bits deep
#   --wm          openbox manages the windows (frames, activation, struts)
set -euo pipefail
screen=1280x1024
wm=""
while [ $# -gt 0 ]; do
  case $1 in
    --screen) screen=$2; shift 2 ;;
    --wm) wm=openbox; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: with_xvfb.sh [--screen WxH] [--wm] COMMAND..." >&2; exit 2; }

dir=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" 3>"$dir/display" \
  >"$dir/xvfb.log" 2>&1 &
server=$!
read -r number <"$dir/display" || { cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
if [ -n "$wm" ]; then
  openbox --sm-disable >"$dir/wm.log" 2>&1 &
  manager=$!
  # The manager is running once it owns the screen's WM selection.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi
status=0
"$@" || status=$?
exit "$status"
