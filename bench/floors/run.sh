#!/usr/bin/env bash
# Sets each of the game's measures beside its floor, the bare library doing the same work, and prints
# one table: measure | floor | game | ratio | goal.
#
#   bench/floors/run.sh [BUILD]      BUILD: a build folder with the benchmarks, default build/release
#   ROUNDS=N                         rounds per row, floor and game interleaved (default 5)
#
# Every bench/floors/rows/*.sh runs in name order as `bash ROW BUILD` with ROUNDS in the environment.
# A row runs its floor and the game's measure itself, ROUNDS times interleaved, and prints one line of
# five tab-separated fields, units included where they help:
#
#   measure <TAB> floor <TAB> game <TAB> ratio <TAB> goal
#   e.g.  physics step, 150 capsules	423 µs	458 µs	1.08×	≤ 1.15×
#
# Anything else a row prints goes to stderr. A row that fails prints nothing on stdout and exits
# non-zero; the table then says so on its line and run.sh exits non-zero at the end.
# rows/lib.sh holds helpers the rows share (medians, ratios, reading Google Benchmark's JSON).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../../build/release}" && pwd)
export ROUNDS=${ROUNDS:-5}

# What the rows say besides their line (each round's figures) is kept for a look at the spread.
log=$build/floors.log
: >"$log"
lines=$'measure\tfloor\tgame\tratio\tgoal'
failed=0
for row in "$here"/rows/[0-9]*.sh; do
    if line=$(bash "$row" "$build" 2>>"$log") && [[ -n $line ]]; then
        lines+=$'\n'"$line"
    else
        lines+=$'\n'"$(basename "$row")"$'\tfailed\t-\t-\t-'
        failed=1
    fi
done

# Aligned on characters, not bytes: µ, × and ≤ are one column each.
python3 - "$lines" <<'PY'
import sys
rows = [line.split("\t") for line in sys.argv[1].splitlines()]
widths = [max(len(r[i]) for r in rows) for i in range(5)]
rule = "-+-".join("-" * w for w in widths)
for n, r in enumerate(rows):
    cells = [r[0].ljust(widths[0])] + [c.rjust(w) for c, w in zip(r[1:], widths[1:])]
    print(" | ".join(cells))
    if n == 0:
        print(rule)
PY
echo "each round's figures: $log"
exit "$failed"
