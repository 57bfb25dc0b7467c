"""Peaks, walls and other patterns of mostly upright cards."""

from drawing import (
    above_and_below,
    around,
    between,
    both_sides,
    card,
    centred,
    flip,
    line,
    middle_on_top,
    moved,
    peak,
    repeated,
    row,
    rows,
    side_by_side,
    spaced,
    turned,
)


def pyramid(size):
    return peak(4 + size, drop=(2.1, 2.1, 1.75)[size])


def twin_peaks(size):
    return side_by_side(peak(3 + size), peak(3 + size), gap=1)


def three_peaks(size):
    if size == 0:
        return repeated(peak(3), 3, 9.6)
    return repeated(peak(3), 3, 9) + row(10, -2.1) + (row(11, -4.2) if size == 2 else [])


def mountain(size):
    return side_by_side(*map(peak, ((2, 3, 2), (3, 4, 3), (3, 5, 3))[size]))


def valley(size):
    return side_by_side(*map(peak, ((3, 1, 3), (4, 2, 4), (4, 3, 4))[size]))


def dunes(size):
    low = repeated(peak(2), 3 + size, 6.4)
    return low + (moved(repeated(peak(2), 2 + size, 6.4), 0, 6.4) if size else [])


def stalactites(size):
    heights = ((2, 3, 2), (2, 2, 3, 2, 2), (3, 4, 3))[size]
    return side_by_side(*(flip(peak(height))[::-1] for height in heights))


def sawtooth(size):
    up, down = centred(peak(3)), centred(flip(peak(3)))
    count = 3 + size
    return [p for i, x in enumerate(spaced(count, 6.1)) for p in moved(down if i % 2 else up, x)]


def diamonds(size):
    diamond = above_and_below(peak(3)[:3]) + row(3)
    return repeated(diamond, 1 + size, 9.8)


def great_diamond(size):
    width = 5 + 2 * size
    return row(width) + above_and_below(row(width - 3, 1.5) + row(width - 4, 3) + row(size, 4.5))


def hourglasses(size):
    return repeated(card() + above_and_below(row(2, 2.1) + row(3, 4.2)), 1 + size, 9.8)


def wall(size):
    return rows(*((5, 4, 5), (7, 8, 7, 8), (10, 9, 10, 9, 10))[size])


def terraces(size):
    return rows(*((3, 4, 5), (5, 6, 7, 8), (7, 8, 9, 10, 11))[size])


def bowl(size):
    return flip(terraces(size))[::-1]


def towers(size):
    tower = line(3 + size, (0, 1.4 * (2 + size)), (0, 0))
    return repeated(tower, (4, 5, 7)[size], 4.2, stagger=1.4 if size else 0)


def organ(size):
    heights = ((1, 2, 3, 2, 1), (2, 3, 4, 5, 4, 3, 2), (3, 4, 5, 6, 7, 6, 5, 4, 3))[size]
    return side_by_side(*(line(n, (0, 1.35 * (n - 1)), (0, 0)) for n in heights), gap=0.5)


def staircase(size):
    heights = ((1, 2, 3, 4), (1, 2, 3, 4, 5, 6), (6, 5, 4, 3, 2, 3, 4, 5, 6))[size]
    return side_by_side(*(line(n, (0, 0), (0, 1.5 * (n - 1))) for n in heights), gap=0.5)


def chevrons(size):
    chevron = above_and_below(line(2, (0, 4.2), (1.5, 2.1))) + card(3, 0)
    return both_sides(moved(repeated(chevron, 1 + size, 3.6), 3.6 + 1.8 * size)) + line(
        3, (0, 1.5), (0, -1.5)
    )


def crosses(size):
    return repeated(card() + both_sides(above_and_below(line(2, (1.5, 2.1), (3, 4.2)))), 1 + size, 10)


def honeycomb(size):
    cells = 2 + size
    waist = row(cells + 1, step=6)
    return above_and_below(row(cells, 4.2, step=6) + row(2 * cells, 2.1)) + waist


def net(size):
    knots = 3 + 2 * size
    return (
        above_and_below(row(knots - 1, 2.1, step=4.4))
        + row(knots, 0, 4.4)
        + above_and_below(row(knots, 4.2, 4.4))
    )


def zigzag(size):
    legs = 2 + size * 2
    heights = [abs(i % 6 - 3) for i in range(3 * legs + 1)]
    places = [card(x, 2.1 * h)[0] for x, h in zip(spaced(len(heights), 1.6), heights)]
    return sorted(places, key=lambda p: -p.y) + moved(
        repeated(line(2, (0, 1.2), (0, 0)), legs // 2, 9.6), 0, 5.6
    )


def herringbone(size):
    seam = [p for i, y in enumerate(between(3.6, -3.6, 4)) for p in card(0, y, 25 * (-1) ** i)]
    return repeated(seam, 4 + 2 * size, 3.7)


def dominoes(size):
    fall = line(5 + size, (2.6, 0), (9.5 + 2 * size, -0.5), -6, -62)
    rank = card(0, 0.1) + both_sides(fall)
    return moved(rank, 0, 2.9) + moved(flip(rank), 0, -2.9) if size else rank


def plaits(size):
    plait = [place for i in range(5 + size) for place in card(0.75 * (-1) ** i, -1.3 * i, 22 * (-1) ** i)]
    return repeated(plait, 3 + size, 6.3)


def medallions(size):
    medallion = both_sides(above_and_below(card(1.5, 2.1))) + card(0, 0, 45)
    return repeated(card() + medallion if size == 2 else medallion, 3 + size, 6.5, stagger=2.1)


def windmills(size):
    sails = around(card(1.75, 2.45), 4)
    if size == 2:
        return repeated(turned(sails, 45) + card() + sails, 3, 11)
    return repeated(turned(sails, 20) + card(), 2 + size, 10.6)


def shelves(size):
    shelf = middle_on_top(row(5, step=1.3))
    return above_and_below(moved(repeated(shelf, 1 + size, 9.4), 0, 2.6))


def bunting(size):
    flags = 3 + size
    tips = [p for x in spaced(flags, 6) for p in card(x, -4.4, 45 if x < 0 else -45)]
    return row(2 * flags) + row(flags, -2.1, step=6) + tips + row(flags - 1, 2.1, step=6)


def lattice(size):
    width = 5 + 2 * size + size // 2
    return row(width) + above_and_below(row(width - 1, 2.1) + row(width - 2, 4.2))


def mosaic(size):
    count = 3 + size
    block = above_and_below(row(2, 2.1))
    studs = above_and_below(row(count, 3.9, step=6)) + row(count - 1, step=6)
    return repeated(card() + block, count, 6) + studs


def curtains(size):
    drapes = 2 + size
    return rows(2 * drapes + 3, 2 * drapes + 2) + repeated(
        moved(rows(2, 1, 1, drop=1.8), 0, -4.2), drapes + 1, 6
    )


def mirror_lake(size):
    shore = side_by_side(*(peak(height, drop=1.3) for height in ((2, 2), (2, 3, 2), (3, 3, 3))[size]))
    return above_and_below(moved(shore, 0, 2.2))
