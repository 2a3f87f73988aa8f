#!/usr/bin/env bash
# Start-up of the program to the solid view's first OpenGL frame against an
# empty QOpenGLWidget window that clears once, both started as whole
# processes in turn, RUNS times each (15 unless told), in one Xvfb server.
# Prints for each the median and the spread (lowest to highest) in
# milliseconds: from the process's start (before the libraries load) to the
# first frame, from main to it, and the whole process to its exit; for the
# program also from main to the panel and the flat views painted. The last
# line is the result: the program's start-up as a multiple of the empty
# window's, with the limit it is held to.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
limit=1.3
export build runs limit
"$(dirname "$0")/../tests/support/with_xvfb.sh" bash -c '
  out=$(mktemp -d)
  trap "rm -rf $out" EXIT
  # One start of $2, its figures appended to $out/$1.<figure>.
  once() {
    local s e
    s=$(date +%s%N)
    STARTUP_EXEC_NS=$s "$build/bench/$2" 2>/dev/null >"$out/last"
    e=$(date +%s%N)
    echo $(( (e - s) / 1000 )) | awk "{ printf \"%.3f\\n\", \$1 / 1000 }" >>"$out/$1.process_ms"
    awk -v o="$out/$1" "{ print \$2 >> (o \".\" \$1) }" "$out/last"
  }
  # Median, lowest and highest of a figure, in whole milliseconds.
  stats() {
    sort -n "$out/$1" | awk "{ a[NR] = \$1 } END {
      printf \"%.0f (%.0f to %.0f)\", a[int((NR + 1) / 2)], a[1], a[NR] }"
  }
  median() { sort -n "$out/$1" | awk "{ a[NR] = \$1 } END { print a[int((NR + 1) / 2)] }"; }
  # The two alternate, so that a change in the machine'\''s load meets both.
  for i in $(seq "$runs"); do
    once empty startup_empty
    once program startup_program
  done
  echo "empty QOpenGLWidget window, median (lowest to highest) ms over $runs starts:"
  echo "  process start to first frame $(stats empty.exec_ms), main to first frame $(stats empty.frame_ms), whole process $(stats empty.process_ms)"
  echo "Tobrane, four windows, the solid view'\''s first OpenGL frame:"
  echo "  process start to first frame $(stats program.exec_ms), main to first frame $(stats program.frame_ms), whole process $(stats program.process_ms)"
  echo "  main to the panel and the flat views painted $(stats program.startup_ms)"
  awk -v p="$(median program.exec_ms)" -v e="$(median empty.exec_ms)" -v l="$limit" "BEGIN {
    r = p / e
    printf \"startup: first 3D frame %.0f ms, empty OpenGL window %.0f ms: %.2f x (limit %.2f x) %s\\n\",
      p, e, r, l, (r <= l ? \"within\" : \"OVER\") }"
'
