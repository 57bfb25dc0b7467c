#!/usr/bin/env python3
"""Measures every level and several whole campaigns; writes the figures and their chart, and prints the tables."""

import argparse
from itertools import groupby
from pathlib import Path
from statistics import mean

import runs
from chart import chart

# tune.py plays the deals below this one.
FIRST_FRESH_DEAL = 2000


def measure(options, level):
    attempts = runs.attempts_at(options, level["level"], options.attempts, options.first_deal)
    row = {"level": level["level"], "attempts": len(attempts), "wins": sum(end["clear"] for end in attempts)}
    return row | {f"stars{count}": sum(end["stars"] == count for end in attempts) for count in (1, 2, 3)}


def print_table(heads, rows):
    for cells in (heads, ["---"] * len(heads), *rows):
        print("| " + " | ".join(map(str, cells)) + " |")
    print()


def package_summary(package, levels):
    rates = [level["wins"] / level["attempts"] for level in levels]
    wins = sum(level["wins"] for level in levels)
    stars = [sum(level[f"stars{count}"] for level in levels) / wins for count in (1, 2, 3)]
    return [package + 1] + [f"{share:.0%}" for share in (mean(rates), min(rates), max(rates), *stars)]


def campaign_summary(seed, stories):
    waits = [number for number, story in enumerate(stories, start=1) if story["days_waited"]]
    totals = [sum(story[column] for story in stories) for column in ("attempts", "stars", "days_waited")]
    hours = stories[-1]["seconds"] / 3600
    return [seed, len(stories), *totals, waits[0] if waits else "-", stories[-1]["coins"], f"{hours:.1f}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    runs.add_options(parser)
    parser.add_argument("--attempts", type=int, default=150, help="at each level")
    parser.add_argument("--first-deal", type=int, default=FIRST_FRESH_DEAL)
    parser.add_argument("--campaigns", type=int, nargs="+", default=range(101, 109), metavar="SEED")
    parser.add_argument("--out", type=Path, default=runs.PROJECT / "docs", help="for balance.csv and balance.svg")
    options = parser.parse_args()

    levels = runs.for_each(options, lambda level: measure(options, level), runs.read_levels())
    runs.write_rows(options.out / "balance.csv", levels)
    packages = [list(group) for _, group in groupby(levels, lambda level: runs.place_of(level)[0])]
    print_table(
        ["Package", "Wins", "Hardest level", "Easiest level", "1 star", "2 stars", "3 stars"],
        [package_summary(*package) for package in enumerate(packages)],
    )

    campaigns = runs.for_each(options, lambda seed: runs.run(options, "campaign", "--seed", seed), options.campaigns)
    (options.out / "balance.svg").write_text(chart(packages, campaigns), encoding="utf-8")
    print_table(
        ["Seed", "Levels", "Attempts", "Stars", "Days waited", "First wait at level", "Coins left", "Hours played"],
        [campaign_summary(*campaign) for campaign in zip(options.campaigns, campaigns)],
    )


if __name__ == "__main__":
    main()
