#!/usr/bin/env bash
# Plays the whole rotation twice with each seed, side by side, and compares what the runs left: the
# level lines, the events and the store must be the same. The events carry simulated time, so they are
# compared whole; only the store's calendar readings of the daily jackpot may differ and are cut out.
# A comparison says nothing of a mini-game that was never played, so every id of the default rotation
# must have a level.
# usage: scripts/rotation_compare.sh [LEVELS] [SEED...]   (default 100 levels, seeds 1 and 2)
# The binary is $RECESS, default build/ci/app/recess; the runs go into a temporary folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
recess=${RECESS:-$root/build/ci/app/recess}
levels=${1:-100}
seeds=("${@:2}")
((${#seeds[@]} > 0)) || seeds=(1 2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One text per run: the level lines, the events with their keys sorted, the store without its
# calendar keys.
normalise() {
  local run=$1
  python3 - "$run" <<'EOF'
import json, sqlite3, sys
run = sys.argv[1]
calendar_keys = ("lastDay", "lastYear", "jackpotAvailable")
with open(run + "/out") as out:
    for line in out:
        print("out", line, end="")
with open(run + "/data/events.jsonl") as events:
    for line in events:
        print("event", json.dumps(json.loads(line), sort_keys=True))
store = sqlite3.connect(run + "/data/settings.db")
for key, value in store.execute("select key, value from settings order by key"):
    if key not in calendar_keys:
        print("store", key, repr(value))
EOF
}

play() {
  local run=$1 seed=$2
  mkdir -p "$run"
  "$recess" --headless --bot --levels "$levels" --seed "$seed" --data-dir "$run/data" >"$run/out" 2>"$run/err" ||
    { echo "seed $seed: the bot failed:"; tail -5 "$run/err"; return 1; }
}

status=0
for seed in "${seeds[@]}"; do
  play "$work/$seed-a" "$seed" & first=$!
  play "$work/$seed-b" "$seed" & second=$!
  wait "$first" && wait "$second" || exit 1
  normalise "$work/$seed-a" >"$work/$seed-a.txt"
  normalise "$work/$seed-b" >"$work/$seed-b.txt"
  if ! diff -u "$work/$seed-a.txt" "$work/$seed-b.txt" >"$work/$seed.diff"; then
    echo "seed $seed: the runs differ:"; head -40 "$work/$seed.diff"; status=1
    continue
  fi
  for id in 0 1 2 3 4 5 7 6 8; do
    grep -q "^level [0-9]* minigame $id " "$work/$seed-a/out" || { echo "seed $seed: no level of mini-game $id"; status=1; }
  done
  echo "seed $seed: $levels levels, both runs the same ($(wc -l <"$work/$seed-a.txt") lines)"
done
exit $status
