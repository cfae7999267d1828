#!/usr/bin/env bash
# Peak resident memory in the window after 50 levels of the rotation, played by the bot on simulated
# time (--fast: one frame drawn a simulated second), against the bare window.
set -euo pipefail
source "$(dirname "$0")/../window.sh"
levels=${LEVELS:-50}
floors=()
games=()
for ((i = 0; i < rounds; i++)); do
  floors+=("$(on_display "$bare" 540x960 | figure peak_rss_mb)")
  games+=("$(on_display "$game" --size 540x960 --bot --levels "$levels" --fast --measure 1e9 \
    --data-dir "$(fresh_data)" | figure peak_rss_mb)")
done
floor=$(median "${floors[@]}")
measured=$(median "${games[@]}")
awk -v f="$floor" -v g="$measured" -v n="$levels" 'BEGIN {
  printf "peak memory, windowed, after %d levels\tbare window: %.0f MB\t%.0f MB\t+%.0f MB\t<= bare + 30 MB\n", n, f, g, g - f
}'
