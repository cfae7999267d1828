#!/usr/bin/env bash
# One physics step of 150 jostling capsules: Bullet alone (recess_floor_physics) against the game's
# wrapper (recess_bench), the median of five repetitions per round, the median over the rounds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build=$1
name=BM_physicsStep150Capsules

step_us() {
    "$@" --benchmark_filter="^$name/" --benchmark_format=json 2>/dev/null |
        bench_field "$name" real_time median | awk '{ printf "%.1f", $1 * 1000 }'
}

floor=()
game=()
for ((round = 0; round < ROUNDS; ++round)); do
    floor+=("$(step_us "$build/bench/floors/recess_floor_physics")")
    game+=("$(step_us "$build/bench/recess_bench")")
done
f=$(median "${floor[@]}")
g=$(median "${game[@]}")
echo "rounds: floor ${floor[*]} µs; game ${game[*]} µs" >&2
printf 'physics step, 150 jostling capsules\t%s µs\t%s µs\t%s×\t≤ 1.15×\n' \
    "$(fixed "$f" 0)" "$(fixed "$g" 0)" "$(ratio "$f" "$g")"
