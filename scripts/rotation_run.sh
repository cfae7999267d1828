#!/usr/bin/env bash
# The bot plays the whole rotation for LEVELS levels with each of the seeds 1..SEEDS, $ROTATION_JOBS
# runs at a time (default 3), and prints per mini-game id the levels, wins, losses and the median
# simulated seconds of a level; then the overall win rate, the wall time of all runs and the peak
# memory of the largest. Fails when a run fails, an id of the rotation has no level or fewer than 95 %
# of the levels are won.
# usage: scripts/rotation_run.sh [LEVELS] [SEEDS]   (default 500 levels, 10 seeds)
# The binary is $RECESS, default build/ci/app/recess.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
recess=${RECESS:-$root/build/ci/app/recess}
levels=${1:-500}
seeds=${2:-10}
jobs=${ROTATION_JOBS:-3}
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time: run scripts/setup.sh"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export recess levels work
started=$SECONDS
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c \
  '/usr/bin/time -v -o "$work/time{}" "$recess" --headless --bot --levels "$levels" --seed {} \
     --data-dir "$work/data{}" >"$work/out{}" 2>"$work/err{}" || { echo "seed {} failed:"; tail -3 "$work/err{}"; exit 255; }
   rm -rf "$work/data{}"'
wall=$((SECONDS - started))

python3 - "$work" "$seeds" "$levels" "$wall" "$jobs" <<'EOF'
import re, statistics, sys
work = sys.argv[1]
seeds, levels, wall, jobs = map(int, sys.argv[2:])
rotation = "012345768"
line = re.compile(r"^level \d+ minigame (\d+) (won|lost|skipped) coins \d+ seconds ([\d.]+)$")
played = {}
peak_kb = 0
for seed in range(1, seeds + 1):
    with open(f"{work}/out{seed}") as out:
        for text in out:
            if m := line.match(text):
                played.setdefault(int(m[1]), []).append((m[2], float(m[3])))
    with open(f"{work}/time{seed}") as timing:
        peak_kb = max(peak_kb, *(int(t.split(":")[1]) for t in timing if "Maximum resident set size" in t))

print(f"{'id':>2} {'levels':>7} {'won':>6} {'lost':>5} {'median s':>9}")
for mini_game in sorted(played):
    results = played[mini_game]
    won = sum(outcome == "won" for outcome, _ in results)
    lost = sum(outcome == "lost" for outcome, _ in results)
    median = statistics.median(seconds for _, seconds in results)
    print(f"{mini_game:>2} {len(results):>7} {won:>6} {lost:>5} {median:>9.2f}")
total = sum(len(r) for r in played.values())
won = sum(outcome == "won" for r in played.values() for outcome, _ in r)
rate = 100.0 * won / total if total else 0.0
print(f"all {total} levels ({seeds} seeds x {levels}): won {won}, win rate {rate:.2f} %")
print(f"wall time {wall} s for all runs, {jobs} at a time; peak memory {peak_kb / 1024:.1f} MiB (largest run)")
missing = sorted({int(c) for c in rotation} - played.keys())
if missing:
    sys.exit(f"no level of mini-game {', '.join(map(str, missing))}")
if total != seeds * levels:
    sys.exit(f"{total} level lines, expected {seeds * levels}")
if rate < 95.0:
    sys.exit("win rate below 95 %")
EOF
