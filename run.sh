#!/usr/bin/env bash
# Builds Tobrane (installing what it needs) and starts it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$("$top/scripts/setup.sh" | tail -n 1)
exec "$build/app/tobrane" "$@"
