#!/usr/bin/env bash
# Builds Tobrane (installing what it needs) and starts it. With --web it
# builds the web page instead and serves it on http://127.0.0.1:8080/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ "${1:-}" = "--web" ]; then
  site=$("$top/scripts/setup.sh" --web | tail -n 1)
  echo "Serving $site (Ctrl+C stops):"
  exec python3 "$top/web/tools/serve.py" "$site" 8080
fi
build=$("$top/scripts/setup.sh" | tail -n 1)
exec "$build/app/tobrane" "$@"
