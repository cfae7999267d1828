#!/usr/bin/env bash
# The headless bot over the whole rotation: simulated seconds per wall second, and its peak memory.
set -euo pipefail
source "$(dirname "$0")/../common.sh"
levels=${LEVELS:-100}
speeds=()
peaks=()
for ((i = 0; i < rounds; i++)); do
  start=$(date +%s.%N)
  simulated=$(/usr/bin/time -f "peak_kb %M" -o "$scratch/time" \
    "$game" --headless --bot --levels "$levels" --seed $((i + 1)) --data-dir "$(fresh_data)" |
    awk '$1 == "levels" { print $NF }')
  end=$(date +%s.%N)
  speeds+=("$(awk -v s="$simulated" -v a="$start" -v b="$end" 'BEGIN { print s / (b - a) }')")
  peaks+=("$(awk '$1 == "peak_kb" { print $2 / 1024 }' "$scratch/time")")
done
speed=$(median "${speeds[@]}")
peak=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -1)
awk -v s="$speed" -v p="$peak" -v n="$levels" 'BEGIN {
  printf "headless bot, %d levels of the rotation\treal time: 1x\t%.0fx, peak %.0f MB\t%.0fx\t>= 1000x, <= 30 MB\n", n, s, p, s
}'
