#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, photographs the first Railvex level and
# checks that the picture shows the game: not blank, the sky at the top, the ground and track in the
# lower middle, and the interface's coin counter at the top. Also checks the answer without any display.
# Usage: screenshot_test.sh PATH-TO-RECESS   (CTest sets RECESS_WINDOW and RECESS_PNG_PROBE)
set -euo pipefail

recess=$1
source "$(dirname "$0")/lib/window_guard.sh"
probe=${RECESS_PNG_PROBE:?set it to the png_probe tool}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Without a display the window can't open: one line that says so, exit code 2.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= "$recess" --data-dir "$work/nodisplay" >"$work/out" 2>"$work/err"
code=$?
set -e
if [[ $code -ne 2 ]] || ! grep -q "no display available.*--headless" "$work/err"; then
  echo "FAIL: without a display expected exit 2 and a --headless hint, got $code:"
  cat "$work/err"
  exit 1
fi

# A fresh player: level 1 is Railvex. 4 simulated seconds: the set is up, waiting for the first tap.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$recess" --data-dir "$work/data" --size 540x960 --screenshot "$work/shot.png" --after 4 >"$work/log" 2>&1 || {
  echo "FAIL: the screenshot run failed:"
  tail -20 "$work/log"
  exit 1
}

read -r _ width height _ colours < <("$probe" "$work/shot.png")
echo "screenshot ${width}x${height}, $colours colours"
if [[ $width -ne 540 || $height -ne 960 ]]; then
  echo "FAIL: expected a 540x960 picture"
  exit 1
fi
if [[ $colours -lt 300 ]]; then
  echo "FAIL: the picture is nearly blank ($colours colours)"
  exit 1
fi

failures=0
# expect NAME LEFT TOP RIGHT BOTTOM FAMILY...: the mean colour of that part belongs to one of the families.
expect() {
  local name=$1 box=("${@:2:4}") families=("${@:6}")
  local line family
  line=$("$probe" "$work/shot.png" "${box[@]}")
  family=${line##* }
  for f in "${families[@]}"; do
    if [[ $family == "$f" ]]; then
      echo "ok: $name is $family ($line)"
      return
    fi
  done
  echo "FAIL: $name should be ${families[*]}, is $line"
  failures=$((failures + 1))
}

expect "sky above the hills" 0.75 0.10 0.98 0.17 lightblue
expect "ground beside the track" 0.02 0.58 0.20 0.70 green
expect "track and ground in the lower middle" 0.30 0.60 0.70 0.72 green brown orange yellow
expect "the scene above the middle" 0.0 0.25 1.0 0.45 green lightblue blue white
expect "the coin icon at the top right" 0.655 0.035 0.715 0.075 yellow orange
expect "the settings button at the top left" 0.06 0.03 0.13 0.08 white grey

if [[ $failures -gt 0 ]]; then
  cp "$work/shot.png" "${TMPDIR:-/tmp}/recess-screenshot-test-failed.png"
  echo "the picture is kept at ${TMPDIR:-/tmp}/recess-screenshot-test-failed.png"
  exit 1
fi
echo "screenshot test passed"
