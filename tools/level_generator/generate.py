#!/usr/bin/env python3
"""Writes the campaign's authoring files from the shapes and the tables levels.csv and packages.csv."""

import argparse
import sys
from pathlib import Path

import authoring
import grid
from board import DesignError
from campaign import build_cards, check_variety, package_of, read_table
from contact_sheet import contact_sheet


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def write_campaign(folder, packages, levels, boards):
    for number, (level, cards) in enumerate(zip(levels, boards), start=1):
        cost = packages[package_of(level)]["cost"]
        path = folder / "levels" / f"{number}.txt"
        if designer := authoring.designer_of(path):
            print(f"generate: kept {path.name}, which is by {designer}")
        else:
            write_if_changed(path, authoring.level_file(level, cost, cards))
    counts = [sum(package_of(level) == index for level in levels) for index in range(len(packages))]
    write_if_changed(folder / "PackInfo.txt", authoring.pack_info(packages, counts))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "--out", type=Path, default=grid.PROJECT / "assets/Data/text/MASTER", help="the data set's folder"
    )
    parser.add_argument(
        "--sheet", type=Path, metavar="FILE.svg", help="also draw all the levels on one sheet"
    )
    options = parser.parse_args()

    levels = read_table("levels.csv")
    try:
        check_variety(levels)
        boards = [build_cards(level) for level in levels]
    except DesignError as error:
        sys.exit(f"generate: {error}")
    write_campaign(options.out, read_table("packages.csv"), levels, boards)
    if options.sheet:
        captions = [f"{level['level']} {level['shape']}" for level in levels]
        options.sheet.write_text(contact_sheet(list(zip(captions, boards))))


if __name__ == "__main__":
    main()
