"""Prepares the cards that the tutorial points at. Levels are named by package and level, both from 0."""

from board import DesignError
from specials import KINDS, give


def _uncovered(cards):
    return sorted((card for card in cards if not card.covered), key=lambda card: card.place.x)


def _in_plain_view(cards):
    """The lowest, most central uncovered card: a lesson's text takes the upper part of the screen."""
    return min(_uncovered(cards), key=lambda card: (round(card.place.y), abs(card.place.x)))


def _set_ranks(cards, ranks):
    if len(cards) != len(ranks):
        raise DesignError(f"the lesson needs {len(ranks)} cards here, not {len(cards)}")
    for card, rank in zip(cards, ranks):
        card.rank = rank


def _first_steps(cards):
    """On the open ace the base runs up from 2. The player then has to draw, and the next row runs down."""
    _set_ranks(_uncovered(cards), (2, 3, 4, 5))
    _set_ranks([card for card in cards if card.covered], (10, 9, 8, 7, 8, 7))


def _combo(cards):
    """On the open jack: 10, 9, 8, 7, 6, with no other way to turn."""
    _set_ranks(_uncovered(cards), (10, 9, 8, 7, 6))


def _seaweed(cards):
    """The open 10 cuts the seaweed and fits nothing else; the stock's next card, an 8, then takes the 9."""
    marked = _in_plain_view(cards)
    give(marked, *KINDS["barrier"])
    marked.rank = 9
    for i, card in enumerate(card for card in _uncovered(cards) if card is not marked):
        card.rank = (4, 13, 2, 5, 1, 3)[i % 6]


def _net_and_crab(cards):
    """The net is in view, and the crab a move or two away."""
    net, crab = KINDS["link"]
    marked = _in_plain_view(cards)
    give(marked, net)
    hidden = [card for card in cards if card.covered and card not in marked.beneath]
    give(min(hidden, key=lambda card: sum(card in other.beneath for other in cards)), crab)


def _bomb(cards):
    """The ninth card by rows becomes the bomb. The order within a row is open, so its whole row must do."""
    bomb_row = cards[8].cell[1]
    if any(card.covered for card in cards if card.cell[1] == bomb_row):
        raise DesignError("the row of the ninth card must be uncovered")


def _introduce(kind):
    return lambda cards: give(_in_plain_view(cards), *KINDS[kind])


# On these levels no other special card is dealt uncovered.
LESSONS = {
    "0_0": _first_steps,
    "0_1": _combo,
    "0_9": _seaweed,
    "1_7": _introduce("barrier"),  # Something worth the hammer.
    "1_9": _net_and_crab,
    "1_14": _bomb,
    "2_4": _introduce("random"),
    "4_9": _introduce("move"),
    "9_0": _introduce("multibarrier2"),
    "12_0": _introduce("multibarrier3"),
    "15_4": _introduce("curtain"),
}
