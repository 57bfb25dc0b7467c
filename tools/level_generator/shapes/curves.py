"""Fans, arcs, rings and waves."""

from math import cos, degrees, pi

from drawing import (
    above_and_below,
    arc,
    around,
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
    upright,
    woven,
)


def hand(size):
    return _tiers((5, 5, 6)[size], 2 + (size > 0), 14 + 4 * (size // 2))


def twin_fans(size):
    blades = ends_on_top(fan(5 + 2 * (size > 0), 5.5, 84 + 20 * size))
    if size == 2:
        blades += middle_on_top(fan(5, 3.2, 110))
    return both_sides(moved(turned(blades + card(0, (2.6, 2.4, 0.6)[size]), -8), 7.6))


def three_fans(size):
    blades = fan(4 + size, 3.6, 70 + 8 * size)
    return repeated(blades + (card(0, 0.9) if size else []), 3, 9.6, stagger=3)


def peacock(size):
    feathers = 5 + 2 * size
    quills = middle_on_top(fan(3 + 2 * (size > 0), 3, 100 + 20 * size))
    plumes = arc(feathers - (size > 0) * 2, 5.2 + 0.6 * size, -66, 66, height=5.2)
    tips = arc(feathers, 7 + 1.7 * size, -70, 70, height=7.4)
    return quills + plumes + tips + card()


def rainbow(size):
    bands = [woven(fan(9 + 2 * size, 15, 72 + 16 * size), 4, shift=size * 3 % 4)]
    if size:
        bands.append(ends_on_top(fan(5 + 4 * size, 10.6, 44 + 34 * size)))
    return sum(bands, [])


def smile(size):
    eye = middle_on_top(fan(3 + 2 * (size > 0), 3, 44 + 26 * size))
    mouth = flip(woven(fan(9 + 4 * (size > 1), 13, 84 + 24 * (size > 1)), 4))
    return moved(mouth, 0, 9) + both_sides(moved(eye, 4.3 + 0.3 * size, 0.6))


def wreath(size):
    outer = woven(ring(12 + 4 * size, 5.6 + 2.6 * size, height=4.5), 4)
    return upright(outer) + (middle_on_top(row(2 * size + 1, step=1.7)) if size else card())


def twin_rings(size):
    hoop = woven(ring(8 + 2 * (size > 0) + 2 * (size > 1), 3.9 + 0.25 * size), 2 + 2 * (size == 2))
    return repeated(hoop + (card() if size == 2 else []), 2, 13.6)


def chain(size):
    links = 2 + (size > 0)
    link = woven(ring(8 if size == 2 else 6, 3.3, start=30 * (size < 2), tilt=90, height=3.5))
    return repeated(link, links, 11.2) + [p._replace(angle=90) for p in row(links - 1, step=11.2)]


def sun(size):
    face = woven(ring(8 + 4 * (size > 0), 4.6), 2) + card()
    cloud = rows(2, 3, drop=1.5) if size < 2 else rows(1, 2, 3, drop=1.5)
    return face + (both_sides(moved(cloud, 11.6, 0.8)) if size else [])


def sunrise(size):
    rays = [p for a in spaced(5, 31) for p in turned(line(2, (0, 5.6), (0, 7.6)), a)]
    sea = woven(row(5 + 4 * size, -0.6, step=2.2)) if size else []
    return middle_on_top(fan(3, 2.9, 90)) + rays + sea


def _swell(count, width, height, turns):
    return trace(count, lambda t: (width * (t - 0.5), height * cos(2 * pi * turns * (t - 0.5))))


def wave(size):
    return woven(_swell(13 + 4 * size, 21 + 4 * size, 1.7, 1.5 + 0.25 * size), 4)


def tides(size):
    swell = woven(_swell(9 + 4 * size, 14 + 7 * size, 1.0, 1 + 0.5 * size), 4)
    return moved(swell, 0, 2.6) + moved(swell, 0, -2.6)


def whirlpool(size):
    arm = curve(6 + 2 * size, (1.6, 0.4), (2, 6.4), (-9 - 3 * size, 6.4), (-8 - 3 * size, -2))
    return around(woven(arm, 5 + 2 * size), 2)


def infinity(size):
    reach = 12 + 2.5 * size
    lobe = curve(7 + 2 * size, (2, 1.3), (reach, 11.5), (reach, -11.5), (2, -1.3))
    return both_sides(woven(lobe, 3 + size)) + card()


def bow(size):
    loops = [arc(3, 3.6, 62, 118), arc(5, 6.2, 58, 122), arc(5, 8.8, 62, 118)][: 1 + size]
    ribbons = [] if size else strand(2, (1, -1.6), (2.6, -4.6))
    return card() + both_sides(ribbons + sum(map(ends_on_top, loops), []))


def pinwheels(size):
    wheel = ring(6, 2.9, tilt=32) + card()
    return (
        repeated(ring(6, 4.3, start=30, tilt=32) + wheel, 2, 14)
        if size == 2
        else repeated(wheel, 2 + size, 10.6)
    )


def fountain(size):
    jets = strand(4, (2, -3.4), (2.6, 2), (6, 3.6))
    if size:
        jets += curve(2 + 2 * size, (5.4, -3.6), (8, 1), (10 + 1.6 * size, -0.4))
    return both_sides(jets) + line(4 + size // 2, (0, -4), (0, 4.4))


def eye(size):
    half = 7 + 2 * size
    lid = middle_on_top(curve(7 + 2 * size, (-half, 1.7), (0, 7.2), (half, 1.7)))
    return (
        above_and_below(lid) + both_sides(card(half + 2, 0, 45)) + middle_on_top(row(1 + 2 * size, step=1.4))
    )


def garlands(size):
    swag = middle_on_top(flip(fan(5, 5.2, 76)))
    swags = repeated(swag, 2 + (size > 0), 9.8)
    hooks = row(3 + (size > 0), -2.3, step=9.8)
    return hooks + swags + (moved(repeated(swag, 2, 9.8), 0, -4.9) if size == 2 else [])


def wings(size):
    feathers = [
        line(6, (2.6, 1.4), (13, 3.6), -8, -50),
        line(5, (2.6, -1), (10.6, -0.6), -20, -75),
        line(4, (2.6, -3.2), (7.4, -4), -40, -110),
    ]
    return both_sides(sum(feathers[: 1 + size], [])) + line(1 + size, (0, 1.4), (0, 1.4 - 2 * size))


def ripples(size):
    arcs = ((3, 4.4, 28), (5, 8.8, 26), (7, 13.2, 19))
    rings = [middle_on_top(arc(count, radius, 90 - half, 90 + half, tilt=90)) for count, radius, half in arcs]
    return line(1 + size, (0, 0.6 * size), (0, -0.6 * size)) + both_sides(sum(rings[: 1 + size], []))


def flowers(size):
    flower = ring(5, 2.9) + card()
    if size == 0:
        return repeated(flower, 2, 10.6)
    return repeated((ring(5, 2.4, start=36) if size == 2 else []) + flower, 3, 10.3, stagger=2.4)


def crescents(size):
    moon = middle_on_top(arc(7 + 2 * (size > 0), 4.4, 5, 175))
    if size == 2:
        moon = ends_on_top(arc(5, 6.6, 55, 125)) + moon
    return both_sides(moved(moon, 3.6)) + card(0, 0, 45) + card()


def arches(size):
    count = 2 + (size > 0)
    piers = repeated(line(2 + size // 2, (0, 0.6), (0, -1.4 - 1.2 * (size // 2))), count + 1, 9.4)
    return repeated(ends_on_top(fan(5 if size else 3, 4.6, 84 if size else 76)), count, 9.4) + piers


def scales(size):
    scale = middle_on_top(flip(fan(3, 3.4, 50)))
    return [p for i in range(3) for p in moved(repeated(scale, 2 + size - i % 2, 7.6), 0, -3.1 * i)]


def fireworks(size):
    burst = woven(ring(6, 2.9)) + card()
    spark = card(0, 0, 45) + above_and_below(card(0, 2.3))
    if size == 0:
        return burst + both_sides(moved(spark, 7.6))
    big = card() + around(line(2, (0, 2.6), (0, 4.6)), 6)
    return turned(big, 30) + both_sides(moved(burst, 11.6) if size == 2 else moved(spark, 9.6))


def _tiers(front, count, radius):
    """Rows bent around a centre, each resting on the gaps of a longer one behind it."""
    step = degrees(3.05 / (radius - 2))
    return [
        p for i in reversed(range(count)) for p in fan(front + i, radius + 1.8 * i, step * (front + i - 1))
    ]


def amphitheatre(size):
    return flip(_tiers(4 + size, 3 + (size > 0), 34))[::-1]


def rosettes(size):
    rosette = card() + ring(4, 2.2, start=45) + ring(4, 3.45)
    return repeated(rosette, 1 + size, 11.1)
