#!/usr/bin/env bash
# Start-up of the program against an empty Qt window, each started 15 times
# as whole processes in one Xvfb server; prints the medians in milliseconds:
# the whole process (start to first paint and exit) and, for the program,
# the times from main to its flat windows painted and to the solid view's
# first OpenGL frame.
# Usage: bench/startup.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
"$(dirname "$0")/../tests/support/with_xvfb.sh" bash -c '
  median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  measure() { for i in $(seq 15); do
      s=$(date +%s%N); "$1" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 ));
    done | median; }
  inside() { for i in $(seq 15); do "$1" 2>/dev/null | awk -v k="$2" "\$1 == k { print \$2 }"; done | median; }
  empty=$(measure "'"$build"'/bench/startup_empty")
  program=$(measure "'"$build"'/bench/startup_program")
  flat=$(inside "'"$build"'/bench/startup_program" startup_ms)
  solid=$(inside "'"$build"'/bench/startup_program" solid_ms)
  echo "empty Qt window: ${empty} ms (process start to first paint and exit)"
  echo "Tobrane, four windows drawn, the solid view with OpenGL: ${program} ms (process)"
  echo "  from main: panel and flat views painted ${flat} ms, solid view first frame ${solid} ms"
'
