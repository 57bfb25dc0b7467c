"""Reads the two tables and builds the board of every level."""

import csv
from pathlib import Path
from random import Random

from board import DesignError, build_board
from lessons import LESSONS
from shapes import draw
from specials import deal_specials


def read_table(name):
    with open(Path(__file__).with_name(name), newline="", encoding="utf-8") as file:
        return [
            {key: int(text) if text.isdigit() else text for key, text in row.items()}
            for row in csv.DictReader(file)
        ]


def package_of(level):
    return int(level["level"].split("_")[0])


def build_cards(level):
    """The board of a row of the level table. It does not depend on the row's tuning numbers."""
    name = level["level"]
    counts = {kind: int(count) for kind, count in (entry.split(":") for entry in level["specials"].split())}
    try:
        cards = build_board(draw(level["shape"], level["size"], level["flank"]))
        open_limit = sum(not card.covered for card in cards) // 2
        if name in LESSONS:
            LESSONS[name](cards)
            open_limit = 0
        deal_specials(cards, counts, Random(name), open_limit)
    except DesignError as error:
        raise DesignError(f"level {name} ({level['shape']}): {error}") from None
    return cards


def check_variety(levels):
    seen, previous = {}, None
    for level in levels:
        name, design = level["level"], (level["shape"], level["size"], level["flank"])
        if seen.setdefault(design, name) != name:
            raise DesignError(f"level {name} looks like level {seen[design]}")
        if level["shape"] == previous:
            raise DesignError(f"level {name} repeats the shape before it")
        previous = level["shape"]
