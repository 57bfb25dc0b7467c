"""What lives on the reef."""

from math import pi, sin

from drawing import (
    above_and_below,
    arc,
    around,
    between,
    both_sides,
    card,
    curve,
    ends_on_top,
    fan,
    flip,
    line,
    middle_on_top,
    moved,
    repeated,
    ring,
    row,
    rows,
    spaced,
    strand,
    trace,
    turned,
    woven,
)


def _slices(*heights):
    """A body of upright slices, laid from left to right."""
    return [
        p
        for x, count in zip(spaced(len(heights), 2), heights)
        for y in spaced(count, 4.1)
        for p in card(x, y)
    ]


def _minnow():
    return above_and_below(card(-2.9, 0.9, 50)) + card(-0.7, 0, 90) + card(1.2, 0, 45)


def fish(size):
    heights = ((1, 2, 3, 2), (1, 2, 3, 3, 3, 2), (1, 1, 2, 2, 3, 3, 3, 3, 2))[size]
    half = len(heights) - 1
    tail = above_and_below(line(2 + (size > 0), (-half - 2, 1.3), (-half - 4.2, 3.3), 45))
    return card(half + 1.9, 0, 45) + _slices(*heights) + tail


def shoal(size):
    spots = (
        ((-9, -1.5), (0, 1.5), (9, -1.5)),
        ((-9.5, 3.2), (0, 3.2), (9.5, 3.2), (-4.7, -3.2), (4.7, -3.2)),
        ((-11, 3.2), (-2, 3.2), (7, 3.2), (-7, -3.2), (2, -3.2), (11, -3.2)),
    )[size]
    return [place for spot in spots for place in moved(_minnow(), *spot)]


def kissing_fish(size):
    heights = ((1, 2), (1, 2, 2), (1, 2, 3, 2))[size]
    half = len(heights) - 1
    swimmer = card(half + 1.9, 0, 45) + _slices(*heights) + above_and_below(card(-half - 2.1, 2.2, 45))
    return both_sides(moved(swimmer, -half - 4.6))


def fishbone(size):
    ribs = 2 + size * 2 - size // 2
    spine = [p._replace(angle=90) for p in row(ribs + 1, step=3.7)]
    bones = above_and_below(repeated(line(1 + (size > 0), (-0.3, 2.5), (-1, 4.2), 20), ribs, 3.7))
    end = 1.85 * ribs
    head = above_and_below(card(end + 2.2, 1.5, 45)) + card(end + 3.9, 0, 45)
    return spine + bones + above_and_below(card(-end - 2.8, 1.7, 45)) + head


def scallop(size):
    ribs = 5 + 2 * (size > 0)
    shell = [p for radius in between(4.2, 7.6, 2 + size) for p in woven(fan(ribs, radius, 24 * (ribs - 1)))]
    return shell + both_sides(card(2.2, -0.6, 80)) + card(0, 0.4)


def clam(size):
    lid = woven(fan(7 + 2 * size, 8 + 2 * size, 100), (2, 4, 5)[size])
    dish = flip(ends_on_top(fan(5 + 2 * size, 15, 38 + 12 * size)))
    pearl = middle_on_top(row(1 + 2 * size, step=1.1))
    return moved(lid, 0, -3.4 - 2 * size) + moved(dish, 0, 10.6) + pearl


def starfish(size):
    star = card() + around(line(2, (0, 2.7), (0, 4.9)), 5)
    if size == 1:
        return ring(5, 2.2, start=36) + star
    return both_sides(moved(turned(star, 8), 7.6)) if size else star


def jellyfish(size):
    arms = repeated(strand(3, (0, -0.6), (0.7, -2), (-0.5, -3.2), (0, -4.4)), 2 + size, 4.4)
    bell = middle_on_top(arc(5 + 2 * size, 5 + 2.2 * size, -66, 66, height=3.2))
    return arms + row(2 + size, 2) + moved(bell, 0, 1.4)


def octopus(size):
    arms = [
        strand(3, (1.6, -1), (1.6, -3), (3.2, -4.4)),
        strand(4 + size // 2, (3.4, -0.2), (6.5, -4.5), (10 + size, -3.4)),
    ]
    if size:
        arms.append(strand(4 + size // 2, (4, 1), (9 + size, -1), (10 + 1.5 * size, 3.6)))
    head = middle_on_top(fan(3, 3.4, 56))
    return both_sides(card(1.5, 1.4)) + moved(head, 0, 0.8) + both_sides(sum(arms, []))


def crab(size):
    legs = [strand(2, (4.6, -2.2 - 0.7 * i), (8 - 1.6 * i, -2.4 - 2.1 * i)) for i in range(1 + (size > 0))]
    arm = strand(2, (5, 0.4), (7.6, 2))
    claw = card(7.6, 4.4, 22) + card(10.2, 3.4, -48)
    shell = moved(rows(*((3, 2), (2, 3, 2), (3, 4, 3))[size], drop=1.7), 0, 0.4)
    return (
        both_sides(sum(legs, [])[::-1] + arm + claw)
        + (both_sides(card(1.7, 3.2, -10)) if size == 2 else [])
        + shell
    )


def turtle(size):
    width = 4 + size
    edge = 1.5 * width
    legs = both_sides(card(edge - 2.6, -3, 28))
    neck_and_tail = strand(2, (edge, 0), (edge + 2.8, 1.5)) + card(-edge - 0.6, -0.6, 110)
    shell = range(max(2, width - 3), width + 1)
    return legs + neck_and_tail + moved(rows(*shell, drop=1.7), 0, 1.7 * (len(shell) - 1))


def whale(size):
    back = 3 + size
    edge = 1.5 * back
    flukes = moved(both_sides(card(2.3, 0, -55)), edge + 5.8, 3.2)
    tail = strand(3, (edge + 1, -2.8), (edge + 5.6, -2.6), (edge + 5.8, 1.4)) + flukes
    spout = moved(both_sides(card(2.3, 0, -35)), 3 - edge, 4.7)
    return tail + rows(back, back + 1, back, drop=1.9) + spout


def manta(size):
    span = 9 + 2 * size
    wing = curve(5 + size, (2.2, 2.2), (span * 0.6, 3.6), (span, 1.2))
    if size:
        wing = curve(2 + size, (2, -1.2), (4, -0.2), (span * 0.62, 0.6)) + wing
    return line(3, (0, -0.6), (0, -4.4)) + both_sides(card(1.7, 4.4, -14) + wing) + card(0, 2)


def eel(size):
    length = 20 + 3 * size
    body = trace(
        13 + 4 * size, lambda t: (length * (t - 0.5), 3.3 * sin(2 * pi * (1 + size / 2) * t)), tilt=90
    )
    return woven(body, 4) + card(length / 2 + 1.4, 1.9 * (-1) ** size, 45)


def kelp(size):
    frond = strand(4 + size, (0, -4.2), (2.4, -1.5), (-1.2, 1.5), (-0.4, 2.6 + 0.8 * size))
    return repeated(frond, (3, 4, 6)[size], 5.1)


def coral(size):
    branches = [
        strand(3, (1.2, -2), (3.6, -0.5), (4, 3.4)),
        strand(4, (2.4, -3.8), (8, -3.6), (8.6, 1.8)),
        strand(3, (9, -3.4), (12.6, -3), (13.2, 0)),
    ]
    return both_sides(sum(branches[: 1 + size][::-1], [])) + line(5, (0, -4.2), (0, 4.6))


def butterflyfish(size):
    upper = (
        card(2.4, 1.3, -60)
        + (arc(2, 4.2, 46, 76) if size else [])
        + ends_on_top(arc(3, 5.8 + 0.6 * size, 46 + 2 * size, 84))
    )
    lower = card(2.2, -1.9, -130) + line(1 + size, (3.6, -3.1), (3.6 + 0.7 * size, -3.1 - 0.5 * size), -130)
    return both_sides(upper + lower) + ends_on_top(line(3, (0, 2), (0, -2)))


def dolphins(size):
    back = strand(5 + size, (12.4, -2.4), (10.6, 5), (3.2, 1.6))
    flukes = card(10.2, -4.4, -50) + card(13.9, -4.2, 55)
    fin = card(9, 4, -35)
    spray = moved(middle_on_top(fan(1 + 2 * size, 3.4, 20 + 30 * size)), 0, -7) if size else []
    return both_sides(fin + back + flukes) + spray
