#!/usr/bin/env bash
# A bot killed in the middle of its run leaves on its output every level it reported, each line whole:
# the levels it printed as won or skipped are the store's level counter, or one fewer when the kill
# came between a win and its line.
set -euo pipefail
recess=$1
wanted=3
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT

level_lines() { grep -c '^level ' "$work/out" || true; }

: >"$work/out" # there before the first look, however late the bot's shell opens it
"$recess" --headless --bot --levels 1000000 --data-dir "$work/data" >"$work/out" 2>"$work/err" &
pid=$!
# Generous: the sanitizer build on a busy machine takes seconds a level.
deadline=$((SECONDS + 180))
while (( $(level_lines) < wanted && SECONDS < deadline )); do
  kill -0 "$pid" 2>/dev/null || { echo "the bot stopped by itself:"; cat "$work/err"; exit 1; }
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=

printed=$(level_lines)
(( printed >= wanted )) || { echo "$printed level lines on the output of a running bot"; exit 1; }
torn=$(grep -vc '^level [0-9]* minigame [0-9]* \(won\|lost\|skipped\) coins [0-9]* seconds [0-9]*\.[0-9][0-9]$' "$work/out" || true)
[[ $torn -eq 0 && $(tail -c 1 "$work/out" | od -An -c | tr -d ' ') == '\n' ]] ||
  { echo "a line is not whole:"; tail -3 "$work/out"; exit 1; }
advanced=$(grep -c ' \(won\|skipped\) coins ' "$work/out" || true)
stored=$(sqlite3 "$work/data/settings.db" "select value from settings where key='currentLevel'")
stored=${stored:-0}
(( stored - advanced == 0 || stored - advanced == 1 )) ||
  { echo "the store has currentLevel $stored, the output $advanced levels won or skipped"; exit 1; }
echo "killed after $printed levels, store at level $stored"
