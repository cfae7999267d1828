#!/usr/bin/env bash
# The bot plays 200 levels with three seeds; each run must finish cleanly and leave in the store the
# level counter and the coin balance it reported.
set -euo pipefail
recess=$1
levels=${BOT_LEVELS:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for seed in 1 2 3; do
  data="$work/seed$seed"
  out="$work/out$seed.txt"
  if ! "$recess" --headless --bot --levels "$levels" --seed "$seed" --data-dir "$data" >"$out" 2>"$work/err$seed.txt"; then
    echo "bot run with seed $seed failed:"; tail -5 "$work/err$seed.txt"; tail -3 "$out"; exit 1
  fi
  summary=$(tail -1 "$out")
  [[ $summary =~ ^levels\ $levels\ won\ ([0-9]+)\ lost\ ([0-9]+)\ simulated_seconds\ ([0-9]+)$ ]] || {
    echo "seed $seed: bad summary: $summary"; exit 1; }
  won=${BASH_REMATCH[1]}
  lines=$(grep -c '^level [0-9]* minigame [0-9] \(won\|lost\|skipped\) coins [0-9]* seconds [0-9]*\.[0-9][0-9]$' "$out")
  [[ $lines -eq $levels ]] || { echo "seed $seed: $lines level lines, expected $levels"; exit 1; }
  last_coins=$(grep '^level ' "$out" | tail -1 | awk '{print $7}')
  stored_level=$(sqlite3 "$data/settings.db" "select value from settings where key='currentLevel'")
  stored_coins=$(sqlite3 "$data/settings.db" "select cast(value as integer) from settings where key='coins0'")
  [[ ${stored_level:-0} -eq $won ]] || { echo "seed $seed: store has currentLevel $stored_level, bot won $won"; exit 1; }
  [[ ${stored_coins:-0} -eq $last_coins ]] || { echo "seed $seed: store has coins $stored_coins, bot printed $last_coins"; exit 1; }
  echo "seed $seed: $summary"
done
