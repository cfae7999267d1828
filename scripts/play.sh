#!/usr/bin/env bash
# Sets up the machine, builds the release game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/app/recess "$@"
