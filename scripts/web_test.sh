#!/usr/bin/env bash
# Builds the web page and runs its test in headless Chromium (tests/web/page_test.mjs); screenshots
# go to the folder given (build/web/shots by default). Exits non-zero when the test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup_web.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-$(nproc)}"
node tests/web/page_test.mjs "$PWD/build/web/page" "${1:-$PWD/build/web/shots}"
