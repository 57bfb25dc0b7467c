"""Small ornaments that stand on either side of a narrow shape. Each is drawn as the right-hand one."""

from drawing import (
    above_and_below,
    arc,
    card,
    centred,
    ends_on_top,
    fan,
    line,
    middle_on_top,
    moved,
    peak,
    rows,
    strand,
    tiles,
)


def posts():
    return line(3, (0, 1.6), (0, -1.6))


def pillars():
    return ends_on_top(line(5, (0, 3.4), (0, -3.4)))


def hills():
    return peak(2)


def gems():
    return rows(1, 2, 1)


def weeds():
    return strand(5, (0, -3.6), (1.6, -1), (-0.8, 1), (0.6, 3.6))


def brackets():
    return ends_on_top(arc(5, 9, 66, 114, tilt=90))


def shells():
    return above_and_below(moved(centred(middle_on_top(fan(3, 3, 44))), 0, 3))


def braids():
    return [place for i in range(7) for place in card(0.5 * (-1) ** i, 3.6 - 1.2 * i, 14 * (-1) ** i)]


def knots():
    return tiles(
        """
        3 3
         2
        1 1
         2
        3 3"""
    )
