#!/usr/bin/env bash
# Runs the tests that need a window (tests/platform/Window*Test.cpp) on a virtual display.
# Usage: renderer_test.sh PATH-TO-RECESS   (CTest sets RECESS_WINDOW and RECESS_WINDOW_TESTS)
set -euo pipefail

if [[ ${RECESS_WINDOW:-0} != 1 ]]; then
  echo "skipped: this build has no window"
  exit 77
fi
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: xvfb-run is not installed (scripts/setup.sh installs it)"
  exit 77
fi
tests=${RECESS_WINDOW_TESTS:?set it to the window test binary}
# Under the sanitizers: Mesa and D-Bus keep memory past exit in libraries SDL has already unloaded, which
# the leak checker can't tell from a real leak. Every other check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
xvfb-run -a -s "-screen 0 1280x1024x24" "$tests" 2>&1 |
  grep -v '^screenshot \|^window: '
exit "${PIPESTATUS[0]}"
