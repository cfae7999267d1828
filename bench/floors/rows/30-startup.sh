#!/usr/bin/env bash
# Start to the first drawn frame at 540x960 under Xvfb + llvmpipe: the game against a bare SDL2 + GLES 3
# window that clears and presents one frame.
set -euo pipefail
source "$(dirname "$0")/../window.sh"
floors=()
games=()
for ((i = 0; i < rounds; i++)); do
  floors+=("$(on_display "$bare" 540x960 | figure first_frame_s)")
  games+=("$(on_display "$game" --size 540x960 --measure 0.05 --data-dir "$(fresh_data)" | figure first_frame_s)")
done
floor=$(median "${floors[@]}")
measured=$(median "${games[@]}")
awk -v f="$floor" -v g="$measured" 'BEGIN {
  printf "start to first drawn frame, 540x960, Xvfb + llvmpipe\tbare SDL2 + GLES 3 window: %.3f s\t%.3f s\t%.2fx\t<= 1.3x\n", f, g, g / f
}'
