#!/usr/bin/env bash
# Builds Tobrane (installing what it needs) and runs every test.
# With --sanitize the tests run built with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build directory of their own.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$("$top/scripts/setup.sh" "$@" | tail -n 1)
# Leaks are errors, but for what Qt's platform libraries (fonts, the X
# client library, Mesa) keep until the process ends.
# intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 takes a block of
# thread-local storage of a loaded library (Qt's, Mesa's) that happens to begin
# 16 bytes past a page for one with the header of glibc 2.19 to 2.24, reads its
# bounds from the two words before it, and LeakSanitizer's tracer then dies
# scanning that range ("Tracer caught signal 11"), once in some tens of runs.
# Those blocks come from the dynamic loader's own allocations, which the leak
# check counts as reachable without the interceptor.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure -j "$(nproc)"
