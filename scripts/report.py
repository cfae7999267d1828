#!/usr/bin/python3
"""Balance report: reads the data folders of bot runs and writes one self-contained HTML page.

usage: scripts/report.py DATA_DIR... --out FILE.html [--recess BINARY]

Each folder is one run of `recess --headless --bot` (scripts/bot_runs.sh makes them): its events.jsonl
(level starts, ends and rewarded videos), its store (settings.db) and the bot's own record (bot.jsonl).
The figures the page shows are also written as JSON beside it (FILE.json) and embedded in the page.
"""

import argparse
import base64
import io
import json
import sqlite3
import statistics
import subprocess
import sys
import time
from contextlib import closing
from dataclasses import dataclass, field
from html import escape
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the back end is chosen first)

# Reward screens that can pay coins, and those that can pay a decoration, as the bot names them.
COIN_PAYERS = ("chest room", "small chest", "jackpot")
OBJECT_PAYERS = ("chest room", "small chest", "backpack", "one-time offer", "jackpot")
REWARD_FEATURES = ("chest room", "small chest", "backpack", "one-time offer", "jackpot")
# Rewarded videos the events name, by what they pay for.
VIDEO_EVENTS = {
    "rw_second_chance": "second chance",
    "rw_skip_level": "skip level",
    "rw_small_chest_room": "small chest",
    "rw_jackpot": "jackpot",
}
LABEL_BOX = {"facecolor": "white", "alpha": 0.75, "edgecolor": "none", "pad": 1}  # legible over grid lines
PALETTE = ["#3e8ed0", "#e5484d", "#5cc98b", "#f2b134", "#8e6ccf", "#ff9a3c", "#2bb3b1", "#b07a4f", "#7a5c8e"]


@dataclass
class Attempt:
    """One level played from its start: how long until it was first won or lost, and what followed."""

    started: float
    seconds: float | None = None
    outcome: str | None = None  # "won" or "lost": the first result
    second_chance: bool = False
    won_after_second_chance: bool = False


@dataclass
class Run:
    name: str
    levels: list = field(default_factory=list)  # bot.jsonl, one dict per level played
    attempts: list = field(default_factory=list)  # from events.jsonl, one per level started
    videos: dict = field(default_factory=dict)  # rewarded video events by name
    store: dict = field(default_factory=dict)


class Progress:
    """One line on stderr, redrawn at most a few times a second, while the events are read."""

    def __init__(self, total_bytes):
        self.total = max(total_bytes, 1)
        self.done = 0
        self.lines = 0
        self.shown_at = 0.0

    def advance(self, run_name, line_bytes):
        self.done += line_bytes
        self.lines += 1
        now = time.monotonic()
        if now - self.shown_at >= 0.2:
            self.shown_at = now
            percent = 100 * self.done // self.total
            print(f"\rreport: reading {run_name}: {percent:3d}% ({self.lines:,} events)", end="", file=sys.stderr)

    def finish(self, runs):
        print(f"\rreport: read {len(runs)} runs, {self.lines:,} events{' ' * 20}", file=sys.stderr)


def event_files(folder):
    # A long run rotates its events: the older file comes first.
    return [path for path in (folder / "events.jsonl.1", folder / "events.jsonl") if path.exists()]


def read_attempts(run, folder, progress):
    current = None
    for path in event_files(folder):
        with path.open("rb") as lines:
            for raw in lines:
                progress.advance(run.name, len(raw))
                event = json.loads(raw)
                if event["service"] != "analytics":
                    continue
                current = apply_event(run, current, event["name"], event["time"])


def apply_event(run, current, name, at):
    """Folds one analytics event into the run's attempts; returns the attempt now being played."""
    if name == "level_started":
        current = Attempt(started=at)
        run.attempts.append(current)
    elif name in ("level_completed", "level_failed") and current is not None:
        won = name == "level_completed"
        if current.outcome is None:
            current.outcome = "won" if won else "lost"
            current.seconds = at - current.started
        elif current.second_chance and won:
            current.won_after_second_chance = True
    elif name == "rw_second_chance" and current is not None:
        current.second_chance = True
    if name in VIDEO_EVENTS or name == "rw_impression":
        run.videos[name] = run.videos.get(name, 0) + 1
    return current


def read_store(folder):
    with closing(sqlite3.connect(f"file:{folder / 'settings.db'}?mode=ro", uri=True)) as db:
        return dict(db.execute("select key, value from settings"))


def read_run(folder, progress):
    run = Run(name=folder.name)
    with (folder / "bot.jsonl").open() as lines:
        run.levels = [json.loads(line) for line in lines]
    read_attempts(run, folder, progress)
    run.store = read_store(folder)
    # The bot stops once its last level is left; a start after that has no level of its own.
    if len(run.attempts) == len(run.levels) + 1 and run.attempts[-1].outcome is None:
        run.attempts.pop()
    if len(run.attempts) != len(run.levels):
        sys.exit(f"report: {folder}: {len(run.attempts)} level starts in the events, "
                 f"{len(run.levels)} levels in bot.jsonl")
    return run


def catalog(recess):
    return json.loads(subprocess.run([recess, "--catalog"], check=True, capture_output=True, text=True).stdout)


def ratio(part, whole):
    return part / whole if whole else None


def per_hundred(count, levels):
    return round(100 * count / levels, 2) if levels else 0.0


def quantile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))] if ordered else None


# ---- figures --------------------------------------------------------------------------------------


def minigame_figures(runs, names):
    rows = []
    ids = sorted({level["minigame"] for run in runs for level in run.levels})
    for game in ids:
        per_run = []
        won = lost = 0
        durations = []
        for run in runs:
            played = [pair for pair in zip(run.levels, run.attempts) if pair[0]["minigame"] == game]
            run_won = sum(level["outcome"] == "won" for level, _ in played)
            run_lost = sum(level["outcome"] == "lost" for level, _ in played)
            won, lost = won + run_won, lost + run_lost
            if run_won + run_lost:
                per_run.append(run_won / (run_won + run_lost))
            durations += [attempt.seconds for _, attempt in played if attempt.seconds is not None]
        rows.append(
            {
                "id": game,
                "name": names[game] if game < len(names) else str(game),
                "won": won,
                "lost": lost,
                "winRate": ratio(won, won + lost),
                "winRateMin": min(per_run, default=None),
                "winRateMax": max(per_run, default=None),
                "winRateStdev": statistics.pstdev(per_run) if per_run else None,
                "runWinRates": per_run,
                "durations": len(durations),
                "secondsMedian": statistics.median(durations) if durations else None,
                "secondsP10": quantile(durations, 0.1),
                "secondsP90": quantile(durations, 0.9),
                "seconds": durations,
            }
        )
    return rows


def balance_by_level(run):
    """The balance once each level number was left for good (a lost level is played again)."""
    balance = {}
    for level in run.levels:
        balance[level["level"]] = level["coins"]
    return balance


def milestones(rooms):
    """Coins a player needs in all to furnish the rooms in order, each room's unlock price included."""
    marks, total = [], 0.0
    for room in rooms:
        if room["unlockPrice"]:
            total += room["unlockPrice"]
            marks.append((f"{room['name']} open", total))
        total += sum(room["prices"])
        marks.append((f"{room['name']} complete", total))
    return marks


def first_level_reaching(balance, coins):
    return next((level for level in sorted(balance) if balance[level] >= coins), None)


def coin_figures(runs, rooms):
    balances = [balance_by_level(run) for run in runs]
    rows = []
    for label, coins in milestones(rooms):
        reached = [level for level in (first_level_reaching(b, coins) for b in balances) if level is not None]
        rows.append(
            {
                "label": label,
                "coins": coins,
                "runsReaching": len(reached),
                "levelsMean": statistics.mean(reached) if reached else None,
                "levelsMin": min(reached, default=None),
                "levelsMax": max(reached, default=None),
            }
        )
    return {
        "objectsOwned": [run.levels[-1]["objectsOwned"] if run.levels else 0 for run in runs],
        "milestones": rows,
    }


def level_extras(run):
    """Per level: the coins beyond the level's own pay and the decorations gained, with its reward screens."""
    coins = objects = 0
    for level in run.levels:
        yield level, level["coins"] - coins - level["levelCoins"], level["objectsOwned"] - objects
        coins, objects = level["coins"], level["objectsOwned"]


def first_of(rewards, payers):
    # Two paying screens on one level are rare; the first one met takes the level's extra.
    return next((reward for reward in rewards if reward in payers), None)


def payout_figures(runs):
    levels = sum(len(run.levels) for run in runs)
    totals = {feature: {"shown": 0, "coins": 0.0, "objects": 0} for feature in REWARD_FEATURES}
    unexplained = 0.0
    for run in runs:
        for level, extra_coins, extra_objects in level_extras(run):
            for reward in level["rewards"]:
                if reward in totals:
                    totals[reward]["shown"] += 1
            coin_payer = first_of(level["rewards"], COIN_PAYERS)
            if coin_payer:
                totals[coin_payer]["coins"] += extra_coins
            else:
                unexplained += extra_coins
            object_payer = first_of(level["rewards"], OBJECT_PAYERS)
            if object_payer:
                totals[object_payer]["objects"] += extra_objects
    videos = {name: sum(run.videos.get(name, 0) for run in runs) for name in (*VIDEO_EVENTS, "rw_impression")}
    level_coins = sum(level["levelCoins"] for run in runs for level in run.levels)
    return {
        "levels": levels,
        "features": [
            {
                "feature": feature,
                "shownPer100": per_hundred(total["shown"], levels),
                "coinsPer100": per_hundred(total["coins"], levels),
                "objectsPer100": per_hundred(total["objects"], levels),
                **total,
            }
            for feature, total in totals.items()
        ],
        "levelCoins": level_coins,
        "levelCoinsPer100": per_hundred(level_coins, levels),
        "unexplainedCoins": unexplained,
        "videosPer100": {name: per_hundred(count, levels) for name, count in videos.items()},
    }


def funnel_figures(runs):
    attempts = [attempt for run in runs for attempt in run.attempts]
    offered = sum(
        level["outcome"] == "lost" and "second chance" in level["rewards"] for run in runs for level in run.levels
    )
    return {
        "started": len(attempts),
        "won": sum(a.outcome == "won" for a in attempts),
        "lost": sum(a.outcome == "lost" for a in attempts),
        "secondChanceOffered": offered,
        "secondChanceTaken": sum(a.second_chance for a in attempts),
        "wonAfterSecondChance": sum(a.won_after_second_chance for a in attempts),
    }


def run_figures(runs):
    return [
        {
            "name": run.name,
            "levels": len(run.levels),
            "won": sum(level["outcome"] == "won" for level in run.levels),
            "lost": sum(level["outcome"] == "lost" for level in run.levels),
            "skipped": sum(level["outcome"] == "skipped" for level in run.levels),
            "finalCoins": run.levels[-1]["coins"] if run.levels else 0.0,
            "storeCoins": run.store.get("coins0", 0.0),
            "storeLevel": run.store.get("currentLevel", 0),
        }
        for run in runs
    ]


def figures(runs, game_catalog):
    return {
        "runs": run_figures(runs),
        "minigames": minigame_figures(runs, game_catalog["minigames"]),
        "coins": coin_figures(runs, game_catalog["rooms"]),
        "payouts": payout_figures(runs),
        "funnel": funnel_figures(runs),
    }


# ---- plots ----------------------------------------------------------------------------------------


def png(figure):
    buffer = io.BytesIO()
    figure.savefig(buffer, format="png", dpi=100, bbox_inches="tight")
    plt.close(figure)
    return base64.b64encode(buffer.getvalue()).decode("ascii")


def plot_win_rates(rows):
    # Points, not bars: the rates sit close together, and a cut axis would make bars lie.
    figure, axes = plt.subplots(figsize=(6.2, 3.4))
    for x, row in enumerate(rows):
        runs = [100 * rate for rate in row["runWinRates"]]
        if runs:
            axes.vlines(x, min(runs), max(runs), color="#888", linewidth=1.2)
        first = x == 0
        axes.plot([x] * len(runs), runs, "o", color="#888", markersize=3, alpha=0.7,
                  label="one run" if first else None)
        axes.plot([x], [100 * (row["winRate"] or 0)], "D", color=PALETTE[0], markersize=7,
                  label="all runs" if first else None)
    rates = [100 * rate for row in rows for rate in row["runWinRates"]] or [0]
    axes.set_ylim(max(0, min(rates) - 5), 100.5 + 0.05 * (100 - min(rates)))
    axes.set_xticks(range(len(rows)), [row["name"] for row in rows], rotation=30, ha="right")
    axes.set_ylabel("levels won (%)")
    axes.legend(loc="lower left", fontsize=8)
    axes.grid(axis="y", alpha=0.3)
    return png(figure)


def plot_durations(rows):
    figure, axes = plt.subplots(figsize=(6.2, 3.4))
    shown = [row for row in rows if row["seconds"]]
    axes.boxplot([row["seconds"] for row in shown], labels=[row["name"] for row in shown], showfliers=True,
                 flierprops={"markersize": 2, "alpha": 0.4}, medianprops={"color": PALETTE[1]})
    axes.tick_params(axis="x", labelrotation=30)
    axes.set_ylabel("seconds from start to result")
    axes.grid(axis="y", alpha=0.3)
    return png(figure)


def draw_balances(axes, balances):
    for balance in balances:
        levels = sorted(balance)
        axes.plot(levels, [balance[level] for level in levels], color=PALETTE[0], alpha=0.25, linewidth=1)
    common = sorted(set.intersection(*(set(b) for b in balances))) if balances else []
    axes.plot(common, [statistics.mean(b[level] for b in balances) for level in common], color=PALETTE[0],
              linewidth=2.2, label="mean of the runs")
    axes.set_xlabel("level")
    axes.grid(alpha=0.3)


def draw_milestones(axes, coin_rows, labelled):
    for index, row in enumerate(coin_rows):
        color = PALETTE[(index + 1) % len(PALETTE)]
        axes.axhline(row["coins"], color=color, linestyle="--", linewidth=1)
        if not labelled:
            continue
        where = f"level {row['levelsMean']:.0f}" if row["levelsMean"] is not None else "not reached"
        # Below the line at the right: the balance has passed it there, so the text hides no curve.
        axes.annotate(f"{row['label']}: {row['coins']:,.0f} coins ({where})", (0.99, row["coins"]),
                      xycoords=("axes fraction", "data"), textcoords="offset points", xytext=(0, -3),
                      ha="right", va="top", color=color, fontsize=9, bbox=LABEL_BOX)
        if row["levelsMean"] is not None:
            # The bar runs from the run that got there first to the one that got there last.
            spread = [[row["levelsMean"] - row["levelsMin"]], [row["levelsMax"] - row["levelsMean"]]]
            axes.errorbar([row["levelsMean"]], [row["coins"]], xerr=spread, fmt="o", color=color, capsize=4)


def plot_coins(runs, coin_rows):
    # The whole run dwarfs the prices, so a second panel zooms in on the levels that pay for the rooms.
    figure, (whole, rooms) = plt.subplots(1, 2, figsize=(11.5, 4.0), gridspec_kw={"width_ratios": [1, 1.5]})
    balances = [balance_by_level(run) for run in runs]
    for axes, labelled in ((whole, False), (rooms, True)):
        draw_balances(axes, balances)
        draw_milestones(axes, coin_rows, labelled)
    whole.set_ylabel("coin balance")
    whole.set_title("the whole run", fontsize=10)
    rooms.set_title("until the rooms are furnished", fontsize=10)
    last = max((row["levelsMax"] for row in coin_rows if row["levelsMax"] is not None),
               default=max((len(b) for b in balances), default=1))
    rooms.set_xlim(0, last * 1.25 + 1)
    rooms.set_ylim(0, max((row["coins"] for row in coin_rows), default=1) * 1.15)
    rooms.legend(loc="lower right")
    figure.tight_layout()
    return png(figure)


def plot_payouts(payouts):
    figure, (coins_axes, count_axes) = plt.subplots(1, 2, figsize=(10, 3.0))
    features = payouts["features"]
    names = [row["feature"] for row in features]
    coins = [payouts["levelCoinsPer100"]] + [row["coinsPer100"] for row in features]
    coins_axes.barh(["level pay"] + names, coins, color=PALETTE[3])
    coins_axes.set_xlabel("coins per 100 levels")
    coins_axes.invert_yaxis()
    y = range(len(names))
    count_axes.barh([i - 0.2 for i in y], [row["shownPer100"] for row in features], height=0.4,
                    color=PALETTE[0], label="shown")
    count_axes.barh([i + 0.2 for i in y], [row["objectsPer100"] for row in features], height=0.4,
                    color=PALETTE[2], label="decorations paid")
    count_axes.set_yticks(list(y), names)
    count_axes.invert_yaxis()
    count_axes.set_xlabel("per 100 levels")
    count_axes.legend(loc="lower right")
    for axes in (coins_axes, count_axes):
        axes.grid(axis="x", alpha=0.3)
    figure.tight_layout()
    return png(figure)


# Each step with the step it is a share of.
FUNNEL_STEPS = [
    ("started", "levels started", None),
    ("won", "won", "started"),
    ("lost", "lost", "started"),
    ("secondChanceOffered", "second chance offered", "lost"),
    ("secondChanceTaken", "second chance taken", "secondChanceOffered"),
    ("wonAfterSecondChance", "won after it", "secondChanceTaken"),
]


def funnel_labels(funnel):
    """Each step's count and its share of the step it follows, which a bar of a few levels cannot show."""
    labels = []
    for key, _, whole in FUNNEL_STEPS:
        share = ratio(funnel[key], funnel[whole]) if whole else None
        labels.append(f"{funnel[key]:,}" + (f" ({percent(share)})" if share is not None else ""))
    return labels


def plot_funnel(funnel):
    figure, axes = plt.subplots(figsize=(6.2, 2.6))
    labels = [label for _, label, _ in FUNNEL_STEPS]
    counts = [funnel[key] for key, _, _ in FUNNEL_STEPS]
    colors = [PALETTE[0], PALETTE[2], PALETTE[1], PALETTE[3], PALETTE[4], PALETTE[2]]
    bars = axes.barh(labels, counts, color=colors)
    axes.bar_label(bars, labels=funnel_labels(funnel), padding=3)
    axes.invert_yaxis()
    axes.set_xlim(0, max(counts + [1]) * 1.35)
    axes.set_xlabel("levels")
    return png(figure)


# ---- page -----------------------------------------------------------------------------------------


def percent(value):
    return "–" if value is None else f"{100 * value:.1f}%"


def number(value, digits=0):
    return "–" if value is None else f"{value:,.{digits}f}"


def table(head, rows):
    cells = "".join(f"<th>{escape(str(h))}</th>" for h in head)
    body = "".join("<tr>" + "".join(f"<td>{escape(str(c))}</td>" for c in row) + "</tr>" for row in rows)
    return f"<table><thead><tr>{cells}</tr></thead><tbody>{body}</tbody></table>"


def image(data, alt):
    return f'<img alt="{escape(alt)}" src="data:image/png;base64,{data}">'


def section(title, note, *parts):
    # A plot and its table side by side when both fit; the page wraps them otherwise.
    return (f"<section><h2>{escape(title)}</h2><p class=note>{escape(note)}</p>"
            f"<div class=row>{''.join(parts)}</div></section>")


def win_rate_section(rows):
    return section(
        "Win rate per mini-game",
        "Diamonds: levels won of those won or lost, all runs together; dots: each run; line: the spread from the "
        "lowest run to the highest.",
        image(plot_win_rates(rows), "win rate per mini-game"),
        table(
            ["mini-game", "won", "lost", "win rate", "lowest run", "highest run", "spread (sd)"],
            [
                [r["name"], r["won"], r["lost"], percent(r["winRate"]), percent(r["winRateMin"]),
                 percent(r["winRateMax"]), percent(r["winRateStdev"])]
                for r in rows
            ],
        ),
    )


def duration_section(rows):
    return section(
        "Level duration per mini-game",
        "Simulated seconds from a level's start to its first result (won or lost), from the events.",
        image(plot_durations(rows), "level duration per mini-game"),
        table(
            ["mini-game", "levels", "10th percentile", "median", "90th percentile"],
            [[r["name"], r["durations"], number(r["secondsP10"], 1), number(r["secondsMedian"], 1),
              number(r["secondsP90"], 1)] for r in rows],
        ),
    )


def coin_section(runs, coins):
    objects = ", ".join(str(count) for count in coins["objectsOwned"])
    return section(
        "Coin balance and the kid room's prices",
        "The bot buys nothing, so its balance is what a player has earned: a milestone is reached on the first "
        f"level whose balance covers every price up to it. Decorations won on the way (per run: {objects}) "
        "would make the real path shorter.",
        image(plot_coins(runs, coins["milestones"]), "coin balance against level"),
        table(
            ["milestone", "coins in all", "runs reaching it", "levels (mean)", "fewest", "most"],
            [[m["label"], number(m["coins"]), f"{m['runsReaching']} of {len(runs)}", number(m["levelsMean"], 1),
              number(m["levelsMin"]), number(m["levelsMax"])] for m in coins["milestones"]],
        ),
    )


def payout_section(payouts):
    videos = ", ".join(f"{VIDEO_EVENTS.get(name, 'all rewarded videos')}: {value}"
                       for name, value in payouts["videosPer100"].items())
    return section(
        "Reward payouts per 100 levels",
        "Shown: the levels on which the bot met the feature's screen (a full backpack counts when it fills). "
        "Coins and decorations are what the balance and the room gained beyond the level's own pay on those "
        f"levels. Rewarded videos watched per 100 levels: {videos}.",
        image(plot_payouts(payouts), "reward payouts per 100 levels"),
        table(
            ["feature", "shown", "coins", "decorations", "shown in all", "coins in all"],
            [[f["feature"], number(f["shownPer100"], 1), number(f["coinsPer100"]), number(f["objectsPer100"], 2),
              number(f["shown"]), number(f["coins"])] for f in payouts["features"]]
            + [["the levels' own pay", "", number(payouts["levelCoinsPer100"]), "", "", ""]],
        ),
    )


def funnel_section(funnel):
    return section(
        "Level funnel",
        "Every start of a level, retries included. A second chance continues a lost level; it is offered "
        "only when a rewarded video is ready and the mini-game has one.",
        image(plot_funnel(funnel), "level funnel"),
        table(["step", "levels"],
              [[label, text] for (_, label, _), text in zip(FUNNEL_STEPS, funnel_labels(funnel))]),
    )


def runs_section(rows):
    return section(
        "Runs",
        "The bot's own record against its store at the end of the run.",
        table(
            ["run", "levels", "won", "lost", "skipped", "final balance", "store balance", "store level"],
            [[r["name"], r["levels"], r["won"], r["lost"], r["skipped"], number(r["finalCoins"]),
              number(r["storeCoins"]), r["storeLevel"]] for r in rows],
        ),
    )


STYLE = """
body { font: 14px/1.4 system-ui, sans-serif; margin: 0 auto; max-width: 1200px; padding: 24px; color: #222; }
h1 { margin: 0 0 4px; } h2 { margin: 32px 0 4px; border-bottom: 2px solid #3e8ed0; }
.note { color: #555; margin: 4px 0 10px; } img { max-width: 100%; display: block; }
.row { display: flex; flex-wrap: wrap; gap: 8px 24px; align-items: flex-start; }
table { border-collapse: collapse; } th, td { padding: 2px 9px; text-align: right; }
th:first-child, td:first-child { text-align: left; } thead { background: #eef4fb; }
tbody tr:nth-child(even) { background: #f7f7f7; }
"""


def page(runs, data):
    levels = sum(len(run.levels) for run in runs)
    figures_json = json.dumps(data).replace("</", "<\\/")
    return f"""<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Recess balance report</title><style>{STYLE}</style></head>
<body><h1>Recess balance report</h1>
<p class=note>{len(runs)} bot runs, {levels:,} levels played in all.</p>
{win_rate_section(data["minigames"])}
{duration_section(data["minigames"])}
{coin_section(runs, data["coins"])}
{payout_section(data["payouts"])}
{funnel_section(data["funnel"])}
{runs_section(data["runs"])}
<script type="application/json" id="figures">{figures_json}</script>
</body></html>
"""


def main():
    parser = argparse.ArgumentParser(description="Balance report of bot runs as one HTML page.")
    parser.add_argument("folders", nargs="+", type=Path, help="data folders of bot runs")
    parser.add_argument("--out", required=True, type=Path,
                        help="the HTML page to write (its figures go beside it as .json)")
    default_recess = Path(__file__).resolve().parent.parent / "build" / "ci" / "app" / "recess"
    parser.add_argument("--recess", default=default_recess, type=Path,
                        help="the game, asked for its names and prices")
    args = parser.parse_args()

    progress = Progress(sum(path.stat().st_size for folder in args.folders for path in event_files(folder)))
    runs = [read_run(folder, progress) for folder in args.folders]
    progress.finish(runs)
    data = figures(runs, catalog(args.recess))
    args.out.write_text(page(runs, data), encoding="utf-8")
    args.out.with_suffix(".json").write_text(json.dumps(data, indent=1), encoding="utf-8")
    print(f"report: wrote {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
