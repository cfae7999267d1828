#!/usr/bin/env bash
# The balance report of two short bot runs: its figures must agree with the level lines the bot printed,
# and the page must stand alone (plots inline, nothing fetched).
set -euo pipefail
recess=$1
levels=40
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/scripts/bot_runs.sh" "$recess" "$work/runs" "$levels" 1 2 2>/dev/null
/usr/bin/python3 "$root/scripts/report.py" "$work/runs/seed1" "$work/runs/seed2" --out "$work/report.html" \
  --recess "$recess" 2>"$work/report.err"
grep -q 'report: read 2 runs' "$work/report.err" || { echo "no progress line:"; cat "$work/report.err"; exit 1; }

/usr/bin/python3 - "$work" "$levels" <<'EOF'
import json, re, sys
from pathlib import Path

work, levels = Path(sys.argv[1]), int(sys.argv[2])
figures = json.loads((work / "report.json").read_text())
page = (work / "report.html").read_text()
failures = []

def check(what, got, want):
    if got != want:
        failures.append(f"{what}: report has {got}, level lines say {want}")

line = re.compile(r"^level (\d+) minigame (\d+) (won|lost|skipped) coins (\d+) seconds [0-9.]+$")
runs = []
for seed in ("seed1", "seed2"):
    text = (work / "runs" / seed / "bot.txt").read_text().splitlines()
    runs.append([(int(m[1]), int(m[2]), m[3], int(m[4])) for m in map(line.match, text) if m])

all_levels = [level for run in runs for level in run]
for row, run in zip(figures["runs"], runs):
    check(f"{row['name']} levels", row["levels"], len(run))
    check(f"{row['name']} won", row["won"], sum(o == "won" for _, _, o, _ in run))
    check(f"{row['name']} final balance", round(row["finalCoins"]), run[-1][3])
    check(f"{row['name']} store balance", round(row["storeCoins"]), run[-1][3])

for row in figures["minigames"]:
    mine = [o for _, game, o, _ in all_levels if game == row["id"]]
    check(f"{row['name']} won", row["won"], mine.count("won"))
    check(f"{row['name']} lost", row["lost"], mine.count("lost"))
    check(f"{row['name']} durations", row["durations"], mine.count("won") + mine.count("lost"))
    for rate, run in zip(row["runWinRates"], runs):
        played = [o for _, game, o, _ in run if game == row["id"] and o != "skipped"]
        check(f"{row['name']} run win rate", round(rate, 9), round(played.count("won") / len(played), 9))
check("mini-games", sorted(r["id"] for r in figures["minigames"]), sorted({g for _, g, _, _ in all_levels}))

funnel = figures["funnel"]
check("levels started", funnel["started"], len(all_levels))
check("levels won", funnel["won"], sum(o == "won" for _, _, o, _ in all_levels))
check("levels lost", funnel["lost"], sum(o == "lost" for _, _, o, _ in all_levels))

for mark in figures["coins"]["milestones"]:
    reached = [next((n for n, _, _, c in run if c >= mark["coins"]), None) for run in runs]
    reached = [n for n in reached if n is not None]
    check(f"{mark['label']} runs reaching", mark["runsReaching"], len(reached))
    check(f"{mark['label']} fewest levels", mark["levelsMin"], min(reached, default=None))
    check(f"{mark['label']} most levels", mark["levelsMax"], max(reached, default=None))

# The bot buys nothing: every coin it holds was paid by a level or by a reward.
payouts = figures["payouts"]
paid = payouts["levelCoins"] + sum(f["coins"] for f in payouts["features"]) + payouts["unexplainedCoins"]
check("coins paid in all", round(paid), sum(run[-1][3] for run in runs))
check("levels of the payouts", payouts["levels"], len(all_levels))
# Coins beyond a level's own pay come from a reward screen the bot met on that level.
check("coins no reward screen explains", payouts["unexplainedCoins"], 0)

check("inline plots", page.count('src="data:image/png;base64,'), 5)
if re.search(r'(src|href)="(https?:)?//', page):
    failures.append("the page fetches something from the network")
embedded = re.search(r'<script type="application/json" id="figures">(.*?)</script>', page, re.S)
check("embedded figures", json.loads(embedded[1].replace("<\\/", "</")) if embedded else None, figures)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"report of {len(all_levels)} levels agrees with the level lines")
EOF
