# Sourced by the scripts that need a window: skips (exit 77) without a window build or xvfb-run, and
# turns the leak check off for the window's processes. Under the sanitizers Mesa and D-Bus keep memory
# past exit in libraries SDL has already unloaded, which the leak checker can't tell from a real leak;
# every other check stays on.
if [[ ${RECESS_WINDOW:-0} != 1 ]]; then
  echo "skipped: this build has no window"
  exit 77
fi
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: xvfb-run is not installed (scripts/setup.sh installs it)"
  exit 77
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
