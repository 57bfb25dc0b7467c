#!/usr/bin/env python3
"""Rewrites the stock, the chances and the star scores in levels.csv until the bot's wins follow the curve."""

import argparse
from statistics import NormalDist

import runs

# The share of wins that the packages aim at, from the first to the last, however many there are.
PACKAGE_WINS = (0.96, 0.88, 0.83, 0.79, 0.75, 0.71, 0.68, 0.65, 0.62, 0.59, 0.56, 0.54, 0.52, 0.50, 0.47, 0.45)
# How much easier each level of a package is than that: a gentle start, breathers, and a hard finish. A longer
# package goes through it again.
RHYTHM = (1, 0.3, -0.4, 0.5, -0.8, 1, 0, -0.5, -0.9, 1, 0.2, -0.6, 0.6, -0.3, -1)
LESSONS = {"1_4", "1_7", "1_9", "1_14", "2_0", "2_4", "4_9", "9_0", "12_0", "15_4"}
# A larger stock would reach the item buttons.
LARGEST_STOCK = 20
# A smaller one leaves too little to play with.
SMALLEST_STOCK = 12
# Stock chance and board chance, from plain luck to the most help. A winning streak divides the stock chance,
# so it stays the smaller of the two.
HELP = [(10 + round(2.5 * step), 10 + 5 * step) for step in range(17)] + [(60, 90), (70, 90), (80, 90)]
# About what one step of help is worth, in standard deviations of the cards that a win needs.
STEP_WORTH = 0.2
# Of the bot's wins, the shares that stay below the second and below the third star.
BELOW_STARS = (0.25, 0.62)


def along(curve, place, count):
    """The curve stretched over that many places, at one of them."""
    if count == 1:
        return curve[0]
    position = place * (len(curve) - 1) / (count - 1)
    below = int(position)
    above = min(below + 1, len(curve) - 1)
    return curve[below] + (curve[above] - curve[below]) * (position - below)


def wanted_wins(level, package_count):
    package, index = runs.place_of(level)
    swing = 0.01 if package == 0 else 0.04 if package == package_count - 1 else 0.07
    rhythm = 1 if level["level"] in LESSONS else RHYTHM[index % len(RHYTHM)]
    return along(PACKAGE_WINS, package, package_count) + swing * rhythm


def wins_by_stock(attempts):
    """An attempt that ends with n cards left would have been won with a stock of n fewer, too."""
    return {
        LARGEST_STOCK - fewer: sum(end["clear"] and end["cards_left"] >= fewer for end in attempts) / len(attempts)
        for fewer in range(LARGEST_STOCK - SMALLEST_STOCK + 1)
    }


def steps_between(wins, wanted):
    def deviations(share):
        return NormalDist().inv_cdf(min(max(share, 0.01), 0.99))

    return round((deviations(wanted) - deviations(wins)) / STEP_WORTH)


def star_scores(attempts, fewer):
    """With that many cards fewer in the stock. The nth card that is left at a clear scores 20 n."""
    scores = sorted(
        end["score"] - sum(20 * nth for nth in range(end["cards_left"] - fewer + 1, end["cards_left"] + 1))
        for end in attempts
        if end["clear"] and end["cards_left"] >= fewer
    )
    # The first star comes on the way, so that no clear goes without one.
    first = scores[0] // 20 * 10
    second = max(scores[int(BELOW_STARS[0] * len(scores))], scores[0] + 20)
    return first, second, max(scores[int(BELOW_STARS[1] * len(scores))], second + 40)


def tune(options, level, package_count):
    def play(step, count, first_deal):
        trial = "{}:{},{},{}".format(level["level"], LARGEST_STOCK, *HELP[step])
        return runs.attempts_at(options, trial, count, first_deal)

    def moved(step, by):
        return min(max(step + by, 0), len(HELP) - 1)

    wanted = wanted_wins(level, package_count)
    # A short look finds the help that suits a stock a little below the largest, which leaves room both ways.
    step = min(range(len(HELP)), key=lambda step: abs(HELP[step][1] - level["board_chance"]))
    step = moved(step, steps_between(wins_by_stock(play(step, 30, 0))[LARGEST_STOCK - 2], wanted))
    while True:
        attempts = play(step, options.attempts, 30)
        wins = wins_by_stock(attempts)
        if wins[LARGEST_STOCK] >= wanted - 0.03 or step == len(HELP) - 1:
            break
        step = moved(step, 1 + steps_between(wins[LARGEST_STOCK], wanted))

    stock = min(wins, key=lambda stock: abs(wins[stock] - wanted))
    level["stock"], (level["stock_chance"], level["board_chance"]) = stock, HELP[step]
    level["star1"], level["star2"], level["star3"] = star_scores(attempts, LARGEST_STOCK - stock)
    print(f"{level['level']}: wins {wins[stock]:.0%} for {wanted:.0%}, stock {stock}, chances {HELP[step]}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    runs.add_options(parser)
    parser.add_argument("--attempts", type=int, default=150, help="for each setting that is tried")
    parser.add_argument("levels", nargs="*", help="such as 3_4; all when none is named")
    options = parser.parse_args()

    levels = runs.read_levels()
    package_count = len({runs.place_of(level)[0] for level in levels})
    chosen = [level for level in levels if level["level"] in options.levels or not options.levels]
    runs.for_each(options, lambda level: tune(options, level, package_count), chosen)
    runs.write_rows(runs.LEVEL_TABLE, levels)


if __name__ == "__main__":
    main()
