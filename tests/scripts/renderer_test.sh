#!/usr/bin/env bash
# Runs the tests that need a window (tests/platform/Window*Test.cpp) on a virtual display.
# Usage: renderer_test.sh PATH-TO-RECESS   (CTest sets RECESS_WINDOW and RECESS_WINDOW_TESTS)
set -euo pipefail

source "$(dirname "$0")/lib/window_guard.sh"
tests=${RECESS_WINDOW_TESTS:?set it to the window test binary}
xvfb-run -a -s "-screen 0 1280x1024x24" "$tests" 2>&1 |
  grep -v '^screenshot \|^window: '
exit "${PIPESTATUS[0]}"
