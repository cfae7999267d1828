#!/usr/bin/env bash
# The whole frame (logic and drawing) at 540x960 on llvmpipe, the bot playing the heaviest mini-game
# (commuters: a queue of some sixty kids) in real time: the median against the 8 ms goal inside the
# 16.7 ms budget of 60 frames a second.
set -euo pipefail
source "$(dirname "$0")/../window.sh"
minigame=${MINIGAME:-commuters}
seconds=${SECONDS_PLAYED:-8}
games=()
for ((i = 0; i < rounds; i++)); do
  games+=("$(on_display "$game" --size 540x960 --bot --levels 1000 --minigame "$minigame" --measure "$seconds" \
    --data-dir "$(fresh_data)" | figure frame_ms median)")
done
measured=$(median "${games[@]}")
awk -v g="$measured" -v m="$minigame" 'BEGIN {
  printf "whole frame, llvmpipe 540x960, median (%s)\t16.7 ms budget\t%.1f ms\t%.2fx of budget\t<= 8 ms\n", m, g, g / 16.7
}'
