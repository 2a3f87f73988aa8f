#!/usr/bin/env bash
# Builds Tobrane (installing what it needs) and runs every test.
# With --sanitize the tests run built with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build directory of their own.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$("$top/scripts/setup.sh" "$@" | tail -n 1)
# Leaks are errors, but for what Qt's platform libraries (fonts, the X
# client library, Mesa) keep until the process ends.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure -j "$(nproc)"
