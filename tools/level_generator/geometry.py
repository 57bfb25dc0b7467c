"""Cards as rectangles on a plane."""

from math import cos, radians, sin
from typing import NamedTuple

from grid import CARD_HEIGHT, CARD_WIDTH


class Place(NamedTuple):
    """A card's centre in units, y up, and its turn in degrees, anticlockwise."""

    x: float
    y: float
    angle: float = 0

    def axes(self):
        c, s = cos(radians(self.angle)), sin(radians(self.angle))
        return (c, s), (-s, c)

    def reach(self, direction):
        """How far the card extends from its centre along a unit vector."""
        across, up = self.axes()
        return abs(_dot(across, direction)) * CARD_WIDTH / 2 + abs(_dot(up, direction)) * CARD_HEIGHT / 2


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def overlap(a, b):
    """How deep two cards overlap (negative: their gap), and the shortest way for b to get clear."""
    offset = (b.x - a.x, b.y - a.y)
    depth, (x, y) = min(
        (a.reach(axis) + b.reach(axis) - abs(_dot(offset, axis)), axis) for axis in a.axes() + b.axes()
    )
    return depth, (x, y) if _dot(offset, (x, y)) >= 0 else (-x, -y)


def bounds(places):
    """The left, bottom, right and top of the box around the cards."""
    return (
        min(p.x - p.reach((1, 0)) for p in places),
        min(p.y - p.reach((0, 1)) for p in places),
        max(p.x + p.reach((1, 0)) for p in places),
        max(p.y + p.reach((0, 1)) for p in places),
    )
