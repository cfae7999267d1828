#!/usr/bin/env bash
# Lets the bot play LEVELS levels once per seed, three runs at a time, each into OUT/seedS (its events,
# store, bot.jsonl and the printed level lines as bot.txt): the input of scripts/report.py.
# usage: scripts/bot_runs.sh RECESS OUT LEVELS SEED...
set -euo pipefail
if (($# < 4)); then
  echo "usage: $0 RECESS OUT LEVELS SEED..." >&2
  exit 2
fi
recess=$1 out=$2 levels=$3
shift 3
mkdir -p "$out"
run() {
  local data=$out/seed$1
  rm -rf "$data" && mkdir -p "$data"
  "$recess" --headless --bot --levels "$levels" --seed "$1" --data-dir "$data" >"$data/bot.txt"
  echo "seed $1: $(tail -1 "$data/bot.txt")" >&2
}
export -f run
export recess out levels
printf '%s\n' "$@" | xargs -P 3 -I{} bash -c 'run {}'
