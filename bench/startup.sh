#!/usr/bin/env bash
# Start-up of the program against an empty Qt window, each started 15 times
# as whole processes in one Xvfb server; prints the medians in milliseconds.
# Usage: bench/startup.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  measure() { for i in $(seq 15); do
      s=$(date +%s%N); "$1" >/dev/null; e=$(date +%s%N); echo $(( (e - s) / 1000000 ));
    done | median; }
  empty=$(measure "'"$build"'/bench/startup_empty")
  program=$(measure "'"$build"'/bench/startup_program")
  echo "empty Qt window: ${empty} ms (process start to first paint and exit)"
  echo "Tobrane, three windows drawn: ${program} ms"
'
