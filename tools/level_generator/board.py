"""Turns a drawing into a board: layers, grid cells and which card lies on which."""

from dataclasses import dataclass, field

import grid
from drawing import centred
from geometry import Place, bounds, overlap

# Whether one card holds another down must be plain to see, rounded corners and all.
CLEAR_OVERLAP = 0.35
CLEAR_GAP = 0.06


class DesignError(Exception):
    """A drawing or a table entry that makes no good level."""


@dataclass(eq=False)
class Card:
    place: Place
    bottoms: list  # Every earlier card that it overlaps.
    beneath: set  # Every card that cannot be reached before this one has gone.
    layer: int
    covered: bool = False
    rank: int = 0
    ability: int = 0
    turns: int = 1
    chance: int = 0
    cell: tuple = field(init=False)

    def __post_init__(self):
        self.cell = (*grid.anchor_tile(self.place.x, self.place.y), self.layer)


def build_board(drawing):
    """The cards in the editor's order: by row, column and layer."""
    cards = _stack([_tidy(place) for place in centred(_settle(drawing))])
    left, bottom, right, top = bounds([card.place for card in cards])
    if right - left > grid.MAX_BOARD_WIDTH or top - bottom > grid.MAX_BOARD_HEIGHT:
        raise DesignError(f"too large: {right - left:.1f} x {top - bottom:.1f}")
    if max(card.layer for card in cards) > grid.MAX_LAYERS:
        raise DesignError("too many layers")
    if len({card.cell for card in cards}) < len(cards):
        raise DesignError("two cards share a cell")
    return sorted(cards, key=lambda card: (card.cell[1], card.cell[0], card.layer))


def _tidy(place):
    """Short numbers, and no rank upside down: a card looks the same after half a turn."""
    angle = round(place.angle) % 180
    if angle > 90 or (angle == 90 and place.x > 0):
        angle -= 180
    return Place(round(place.x, 2), round(place.y, 2), angle)


def _stack(places):
    cards = []
    for place in places:
        bottoms = [card for card in cards if overlap(card.place, place)[0] > 0]
        for card in bottoms:
            card.covered = True
        beneath = set(bottoms).union(*(card.beneath for card in bottoms))
        cards.append(Card(place, bottoms, beneath, 1 + max((card.layer for card in bottoms), default=0)))
    return cards


def _doubtful_pairs(places):
    """The pairs that barely touch or barely miss, where no card in between settles their order anyway."""
    beneath = []
    for upper, place in enumerate(places):
        overlaps = [overlap(lower, place) for lower in places[:upper]]
        held = [lower for lower, (depth, _) in enumerate(overlaps) if depth >= CLEAR_OVERLAP]
        beneath.append(set(held).union(*(beneath[lower] for lower in held)))
        for lower, (depth, way_out) in enumerate(overlaps):
            if depth > -CLEAR_GAP and lower not in beneath[upper]:
                yield lower, upper, depth, way_out


def _settle(places):
    """Nudges doubtful pairs apart or together. All move at once, which keeps a drawing's symmetry."""
    step = 0.02
    for attempt in range(200):
        pairs = list(_doubtful_pairs(places))
        if not pairs:
            return places
        places = list(places)
        # Pairs can pull against each other; favouring one remedy more and more breaks the tie.
        part_below = CLEAR_OVERLAP * max(0.6 - attempt / 150, -1)
        for lower, upper, depth, (x, y) in pairs:
            push = step if depth < part_below else -step
            for index, by in ((upper, push), (lower, -push)):
                places[index] = Place(places[index].x + by * x, places[index].y + by * y, places[index].angle)
    raise DesignError("some cards barely touch")
