"""What people built or lost at sea."""

from drawing import (
    above_and_below,
    around,
    both_sides,
    card,
    curve,
    ends_on_top,
    fan,
    line,
    middle_on_top,
    moved,
    repeated,
    ring,
    row,
    rows,
    strand,
    tiles,
    turned,
    woven,
)


def anchor(size):
    arm = strand(3 + size, (2, -4.6), (6 + size, -4.6), (7 + 1.4 * size, -1)) + card(
        7.2 + 1.4 * size, 0.6, 45
    )
    stock = line(1 + (size > 0), (2.4, 2.6), (4.2, 2.6), 90)
    return both_sides(arm + stock) + ends_on_top(line(5, (0, 4.4), (0, -4.2)))


def sailboat(size):
    hull = both_sides(card(4.4 + 1.5 * size, -3.9, -40)) + row(3 + size, -4.4)
    main = [
        p
        for i in range(3)
        for p in line(i + 1, (1.6, 4.4 - 2.1 * i), (1.6 + (1.5 + 0.6 * size) * i, 4.4 - 2.1 * i))
    ]
    jib = line(2 + (size > 0), (-2.2, 2.8), (-4.2 - 0.7 * size, 0.2), -35)
    return hull + jib + main


def galleon(size):
    masts = 2 + (size > 0)
    planks = 7 if masts == 2 else 11
    sail = rows(1, 2, drop=1.5) if size < 2 else rows(1, 2, 2, drop=1.1)
    hull = both_sides(card(3.4 * masts + 1.2, -2.2, -35)) + woven(
        row(planks, -4.2, step=6.6 * masts / (planks - 1))
    )
    return row(masts, -1, 6.8) + hull + moved(repeated(sail, masts, 6.8), 0, 4.3)


def helm(size):
    rim = ring(6, 3.5, start=30, tilt=90)
    wheel = rim + around(line(2, (0, 2.9), (0, 4.8)) if size == 1 else card(0, 4.8), 6)
    return repeated(wheel + card(), 2, 13.6) if size == 2 else card() + wheel


def lighthouse(size):
    beam = above_and_below(line(1 + size, (4.6, 0.5), (4.6 + 3.3 * size, 0.5 + 0.6 * size), 100))
    rocks = line(1 + size, (4.2 + 2.2 * size, -4.5), (4.2, -4.3), -20, -35)
    tower = moved(rows(1, 1, 2, 2, drop=1.9), 0, 1.5) + card(0, 3.8, 45)
    return both_sides(rocks + moved(beam, 0, 3.4)) + tower


def trident(size):
    shaft = woven([p._replace(angle=90) for p in line(3 + 2 * size, (-6 - 4.4 * size, 0), (0, 0))])
    prong = strand(4 + (size > 0), (1, 2), (1.6, 4.8), (8, 4.1)) + card(10, 4.1, 45)
    return shaft + above_and_below(prong) + line(3, (3, 0), (9, 0), 90) + card(11.6, 0, 45)


def key(size):
    bow = woven(ring(8 + 4 * (size > 0), 3.9, tilt=90), 2 + (size > 0))
    end = 12 + 3.5 * size
    teeth = [
        p for i in range(2 + size // 2) for p in line(2, (end - 3.3 * i, -2), (end - 3.3 * i, -3.8 + i % 2))
    ]
    return woven(line(3 + 2 * size, (6.2, 0), (end, 0), 90)) + teeth + bow


def submarine(size):
    length = 4 + size + size // 2
    edge = 1.5 * length
    screw = above_and_below(card(-edge - 2.6, 1.6, 45)) + card(-edge - 0.6, 0, 90)
    tower = card(1.4, 7, 90) + card(0.6, 5.6) + row(2, 3.4)
    return (
        screw + tower + card(edge, 0, 45) + above_and_below(row(length, 1.3)) + row(length - 1 if size else 0)
    )


def palm(size):
    fronds = strand(3, (1.8, 3.4), (4.4, 5), (7, 3.4))
    if size:
        fronds = strand(2, (2, 2), (4, 1.6), (4.8, 0.2)) + fronds
    island = woven(fan(5 + 2 * size, 30, 19 + 9 * size), 2 + 2 * (size == 2))
    return line(4, (0, -2.4), (0, 3.2)) + moved(island, 0, -33.7) + both_sides(fronds)


def lanterns(size):
    body = rows(2, 2, drop=1.8) if size else row(2)
    lantern = card(0, 2.4) + body + card(0, -4 if size else -2.4, 45)
    return repeated(lantern, 3 + size, 6.5, stagger=-1.6)


def crystals(size):
    if size == 1:
        return both_sides(_spike(3, -76) + _spike(4, -40)) + _spike(4, 0) + card(0, 1.9, 45)
    cluster = both_sides(_spike(3, -42)) + _spike(4, 0) + card(0, 1.6, 45)
    return repeated(cluster, 2, 15.6) if size else cluster


def crown(size):
    points = 3 + (size > 0) + size // 2
    point = card(0, 4.2, 45) + card(0, 2.1) + row(2, 0)
    return (
        repeated(point, points, 6)
        + row(2 * points - 1, -2.1)
        + (row(2 * points - 2, -4.2) if size == 2 else [])
    )


def chest(size):
    width = 4 + size
    lid = middle_on_top(fan(5 + 2 * size, 9 + 3 * size, 56 + 2 * size))
    box = row(width, -1) + row(width, -3.4)
    return moved(lid, 0, -5 - 3 * size) + box + card(0, 0.6, 45)


def heart(size):
    half = curve((7, 10, 13)[size], (1.5, 2.2), (5, 8.4), (13 + size, 2.6), (2, -3.2))
    return both_sides(woven(half, (6, 9, 6)[size])) + card(0, -4, 45) + card(0, 1.4, 45)


def temple(size):
    columns = 3 + size
    roof = both_sides(line(columns - 1, (2.4 * (columns - 1), 2.6), (2.2, 4.2), 78)) + card(0, 4.4, 45)
    return roof + repeated(line(3 + size // 2, (0, 0.6), (0, -4.2)), columns, 4.6)


def castle(size):
    return tiles(
        (
            """
        1       1
        2   1   2
        3  2 2  3
        4 3   3 4""",
            """
              1
        1    2 2    1
        2   3 3 3   2
        3 3 4   4 3 3
        4   5   5   4""",
            """
        1 1      1      1 1
         2      2 2      2
         3   1 3 3 3 1   3
         4  2 4 4 4 4 2  4
        5 5  5 5   5 5  5 5""",
        )[size]
    )


def gate(size):
    span = 5.4 + 1.2 * size
    tower = line(4, (0, 2.4), (0, -4.2)) if size < 2 else moved(rows(1, 2, 1, 2, 1, drop=1.9), 0, 3.4)
    arch = moved(middle_on_top(fan(5 + 2 * (size > 0), span + 1, 84)), 0, 3.4 - span)
    pearl = moved(rows(1, 2, 1, drop=1.5), 0, -1) if size else card(0, -2.4, 45)
    return both_sides(moved(tower, span + 1 + size // 2)) + arch + pearl


def bridge(size):
    return tiles(
        (
            """
          1 1 1 1
         2 2   2 2
        3 3     3 3""",
            """
             1 1 1 1
           1 2 2 2 2 1
          2 3       3 2
         3 4         4 3""",
            """
         1 1 1 1 1 1 1 1 1 1
        2 2 2  2 2 2 2  2 2 2
         3 3     3 3     3 3
          4       4       4
         5 5     5 5     5 5""",
        )[size]
    )


def compass(size):
    needles = both_sides(line(2 + size, (3, 0), (5.6 + 2.6 * size, 0), 90))
    needles += above_and_below(line(1 + (size > 0), (0, 2.9), (0, 4.7)))
    return card() + turned(around(card(0, 3.9), 4), 45) + needles


def crossed_oars(size):
    length = 6 + 2 * size
    oar = line(3 + size, (2.4, 0), (length + 1, 0), 90) + card(length + 2.6, 0)
    lean = 23 - 3 * size
    return (
        card()
        + both_sides(above_and_below(turned(oar, lean)))
        + (above_and_below(card(0, 4.2, 45)) if size else [])
    )


def _spike(count, lean):
    return turned(line(count, (0, 4.1), (0, 2.4 + 1.7 * count)), lean)


def palace(size):
    return tiles(
        (
            """
          1   1
         2 2 2 2
        3 3 3 3 3
        4   4   4""",
            """
            1   1   1
           2 2 2 2 2 2
          3 3 3 3 3 3 3
         4 4  4 4 4  4 4
          5     5     5""",
            """
          1     1   1     1
         2 2   2 2 2 2   2 2
        3 3 3 3 3 3 3 3 3 3 3
         4 4 4 4 4 4 4 4 4 4
        5 5 5 5 5   5 5 5 5 5""",
        )[size]
    )
