#!/usr/bin/env bash
# Sets up the machine, builds the web page and serves it on http://localhost:8080/ (or the port given).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup_web.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
exec node scripts/web_serve.mjs "${1:-8080}"
