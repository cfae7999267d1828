#!/usr/bin/env bash
# One store write: SQLite alone with the store's table, pragmas and upsert (recess_floor_store) against
# SettingsStore::SetInt (recess_bench), each the median of 5,000 committed writes per round, the median
# over the rounds; the worst single write is the worst of every round.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build=$1
name=BM_SetIntWorstOfMany

# Prints "p50 max" in microseconds.
writes_us() {
    local json
    json=$("$@" --benchmark_filter="^$name/" --benchmark_format=json 2>/dev/null)
    echo "$(bench_field "$name" p50_us <<<"$json") $(bench_field "$name" max_us <<<"$json")"
}

floor=()
game=()
floor_worst=0
game_worst=0
for ((round = 0; round < ROUNDS; ++round)); do
    read -r p50 worst < <(writes_us "$build/bench/floors/recess_floor_store")
    floor+=("$p50")
    floor_worst=$(printf '%s\n%s\n' "$floor_worst" "$worst" | sort -g | tail -1)
    read -r p50 worst < <(writes_us "$build/bench/recess_bench")
    game+=("$p50")
    game_worst=$(printf '%s\n%s\n' "$game_worst" "$worst" | sort -g | tail -1)
done
f=$(median "${floor[@]}")
g=$(median "${game[@]}")
echo "rounds: floor ${floor[*]} µs; game ${game[*]} µs" >&2
printf 'one store write, median of 5,000 (worst)\t%s µs (%s ms)\t%s µs (%s ms)\t%s×\t≤ 1.2×; worst ≤ 0.5 ms\n' \
    "$(fixed "$f" 1)" "$(fixed "$(awk -v w="$floor_worst" 'BEGIN { print w / 1000 }')" 2)" \
    "$(fixed "$g" 1)" "$(fixed "$(awk -v w="$game_worst" 'BEGIN { print w / 1000 }')" 2)" "$(ratio "$f" "$g")"
