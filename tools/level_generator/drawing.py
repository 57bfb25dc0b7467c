"""The strokes that shapes are drawn with.

A drawing is a list of places in the order in which the cards are laid down: later cards lie on earlier
ones, so `a + b` puts b on top of a, and `a[::-1]` turns a pile over.
"""

from bisect import bisect_left
from itertools import accumulate
from math import atan2, cos, degrees, dist, radians, sin
from textwrap import dedent

from geometry import Place, bounds
from grid import TILE_HEIGHT, TILE_WIDTH

PITCH = 2 * TILE_WIDTH  # From a card to its neighbour in a row.


def card(x=0, y=0, angle=0):
    return [Place(x, y, angle)]


def spaced(count, step):
    """`count` positions, `step` apart, centred on 0."""
    return [(i - (count - 1) / 2) * step for i in range(count)]


def between(first, last, count):
    return [first + (last - first) * i / max(count - 1, 1) for i in range(count)]


def row(count, y=0, step=PITCH):
    return [Place(x, y) for x in spaced(count, step)]


def rows(*counts, drop=TILE_HEIGHT):
    """Centred rows from the top down, each lying on the one before."""
    return [place for i, count in enumerate(counts) for place in row(count, -i * drop)]


def peak(height, drop=TILE_HEIGHT):
    """A triangle that stands on y = 0, with its base uncovered."""
    return moved(rows(*range(1, height + 1), drop=drop), 0, (height - 1) * drop)


def line(count, start, end, angle=0, end_angle=None):
    angles = between(angle, angle if end_angle is None else end_angle, count)
    return list(map(Place, between(start[0], end[0], count), between(start[1], end[1], count), angles))


def arc(count, radius, first, last, tilt=0, height=None):
    """Cards that point away from (0, 0), at bearings clockwise from straight up; `height` makes an oval."""
    return [
        Place(radius * sin(radians(bearing)), (height or radius) * cos(radians(bearing)), tilt - bearing)
        for bearing in between(first, last, count)
    ]


def fan(count, radius, spread):
    """An arc that is symmetric about the vertical, laid from left to right."""
    return arc(count, radius, -spread / 2, spread / 2)


def ring(count, radius, start=0, tilt=0, height=None):
    return arc(count, radius, start, start + 360 - 360 / count, tilt, height)


def trace(count, point_at, tilt=0):
    """Cards evenly spaced along the curve point_at(0..1): across it like a fence, or along it at tilt 90."""
    points = [point_at(t) for t in between(0, 1, 401)]
    lengths = [0, *accumulate(map(dist, points, points[1:]))]
    places = []
    for length in between(0, lengths[-1], count):
        i = min(bisect_left(lengths, length - 1e-9), len(points) - 1)
        (x0, y0), (x1, y1) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        places.append(Place(*points[i], degrees(atan2(y1 - y0, x1 - x0)) + tilt))
    return places


def curve(count, *controls, tilt=0):
    """Cards along the Bezier curve of the control points."""

    def point_at(t):
        points = controls
        while len(points) > 1:
            points = [
                (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])
            ]
        return points[0]

    return trace(count, point_at, tilt)


def strand(count, *controls):
    """Cards laid lengthwise along a curve."""
    return curve(count, *controls, tilt=90)


def tiles(picture, drop=TILE_HEIGHT):
    """Upright cards from a picture, a character for each half card. Higher digits lie on lower ones."""
    marks = [
        (mark, Place(column * TILE_WIDTH, -number * drop))
        for number, text in enumerate(dedent(picture).strip("\n").splitlines())
        for column, mark in enumerate(text)
        if mark.isdigit()
    ]
    return centred([place for _, place in sorted(marks, key=lambda item: item[0])])


def moved(drawing, x, y=0):
    return [p._replace(x=p.x + x, y=p.y + y) for p in drawing]


def centred(drawing):
    left, bottom, right, top = bounds(drawing)
    return moved(drawing, -(left + right) / 2, -(bottom + top) / 2)


def turned(drawing, angle):
    c, s = cos(radians(angle)), sin(radians(angle))
    return [Place(p.x * c - p.y * s, p.x * s + p.y * c, p.angle + angle) for p in drawing]


def upright(drawing):
    return [p._replace(angle=0) for p in drawing]


def mirror(drawing):
    return [Place(-p.x, p.y, -p.angle) for p in drawing]


def flip(drawing):
    return [Place(p.x, -p.y, -p.angle) for p in drawing]


def both_sides(drawing):
    """The drawing and its mirror image."""
    return [place for pair in zip(mirror(drawing), drawing) for place in pair]


def above_and_below(drawing):
    return [place for pair in zip(drawing, flip(drawing)) for place in pair]


def around(drawing, count):
    """Copies turned evenly about (0, 0)."""
    return [turned([place], 360 * i / count)[0] for place in drawing for i in range(count)]


def repeated(drawing, count, step, stagger=0):
    """Copies side by side; every second one is raised by `stagger`."""
    return [p for i, x in enumerate(spaced(count, step)) for p in moved(drawing, x, stagger * (i % 2))]


def side_by_side(*drawings, gap=0.22):
    """The drawings from left to right, at their own heights."""
    result, edge = [], 0
    for drawing in drawings:
        left, _, right, _ = bounds(drawing)
        result += moved(drawing, edge - left)
        edge += right - left + gap
    return moved(result, (gap - edge) / 2)


def middle_on_top(stroke):
    middle = (len(stroke) - 1) / 2
    return [stroke[i] for i in sorted(range(len(stroke)), key=lambda i: -abs(i - middle))]


def ends_on_top(stroke):
    return middle_on_top(stroke)[::-1]


def woven(stroke, period=2, shift=0):
    """Restacks a stroke so that it rises and falls: a card in every `period` ends up on top."""
    phases = [(i + shift) % period for i in range(len(stroke))]
    return [stroke[i] for i in sorted(range(len(stroke)), key=lambda i: -min(phases[i], period - phases[i]))]
