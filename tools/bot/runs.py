"""Runs cardmere_bot, several at once, and reads what it prints."""

import csv
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
LEVEL_TABLE = PROJECT / "tools/level_generator/levels.csv"


def add_options(parser):
    parser.add_argument("--bot", type=Path, default=PROJECT / "build/release/cardmere_bot", help="the program")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many to run at once")


def read_rows(lines):
    return [
        {key: int(text) if text.isdigit() else text for key, text in row.items()} for row in csv.DictReader(lines)
    ]


def read_levels():
    return read_rows(LEVEL_TABLE.read_text(encoding="utf-8").splitlines())


def write_rows(path, rows):
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, rows[0].keys(), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def place_of(row):
    """The package and the level in it."""
    return tuple(map(int, row["level"].split("_")))


def run(options, *arguments):
    command = [str(word) for word in (options.bot, *arguments)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{done.stdout[-2000:]}{done.stderr}")
    return read_rows(done.stdout.splitlines())


def attempts_at(options, level, count, first_deal):
    return run(options, "levels", "--seed", first_deal, "--attempts", count, level)


def for_each(options, work, items):
    with ThreadPoolExecutor(options.jobs) as pool:
        return list(pool.map(work, items))
