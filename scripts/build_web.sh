#!/usr/bin/env bash
# Builds the web page into build-web/site/: the page's npm packages (npm ci,
# only when web/package-lock.json changed), the core with emscripten, the
# script with esbuild. The packages it needs are installed by
# scripts/setup.sh, which calls this. Prints the site folder on its last line.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-web"

installed="$top/web/node_modules/.package-lock.json"
if [ ! -f "$installed" ] || [ "$top/web/package-lock.json" -nt "$installed" ]; then
  (cd "$top/web" && npm ci --no-audit --no-fund >&2)
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S "$top/web" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DTOBRANE_WERROR="${TOBRANE_WERROR:-OFF}" >&2
else
  cmake "$build" -DTOBRANE_WERROR="${TOBRANE_WERROR:-OFF}" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >&2
echo "$build/site"
