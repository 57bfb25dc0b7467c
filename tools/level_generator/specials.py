"""Deals special cards onto a board so that it can always be cleared."""

import json
from pathlib import Path

from board import DesignError

# The codes that a level file holds, which the build writes from the game's table of card kinds.
_CODES = json.loads((Path(__file__).parent / "card_kinds.json").read_text(encoding="utf-8"))
PLAIN, SEAWEED, RANDOM, MOVE, NET, CRAB, MOSS, CURTAIN = (
    _CODES[name] for name in ("BASE", "BARRIER", "RANDOM", "MOVE", "LINK1", "LINK2", "MULTIBARRIER", "CURTAIN")
)

# What a name in the level table stands for: (ability, turns or layers, chance) for each card that it adds.
KINDS = {
    "seaweed": [(SEAWEED, 1, 0)],
    "link": [(NET, 1, 0), (CRAB, 1, 0)],
    "random": [(RANDOM, 3, 50)],
    "move": [(MOVE, 3, 0)],
    "moss2": [(MOSS, 2, 0)],
    "moss3": [(MOSS, 3, 0)],
    "curtain": [(CURTAIN, 1, 0)],
}

INK_REACH = 2  # A curtain inks the uncovered cards this many grid cells around it.


def give(card, special):
    card.ability, card.turns, card.chance = special


def deal_specials(cards, counts, chance, open_limit):
    """Adds cards until each kind has its count. At most `open_limit` special cards end up uncovered."""
    for kind, count in counts.items():
        wanted = KINDS[kind] * count
        for card in cards:  # A lesson may have placed some already.
            if (card.ability, card.turns, card.chance) in wanted:
                wanted.remove((card.ability, card.turns, card.chance))
        last = None
        for special in wanted:
            free = [card for card in cards if _suits(card, special[0], cards, open_limit)]
            if not free:
                raise DesignError(f"no room for {count} x {kind}")
            last = _choose(free, last, chance)
            give(last, special)


def _choose(free, last, chance):
    """Special cards look best in pairs that mirror each other."""
    twins = [card for card in free if last and _mirrors(card, last)]
    return min(
        twins or free, key=lambda card: (not any(_mirrors(card, other) for other in free), chance.random())
    )


def _mirrors(a, b):
    return a is not b and abs(a.place.x + b.place.x) < 0.3 and abs(a.place.y - b.place.y) < 0.3


def _suits(card, ability, cards, open_limit):
    if card.ability or card.rank:
        return False
    if not card.covered and sum(1 for other in cards if other.ability and not other.covered) >= open_limit:
        return False
    if ability in (NET, CRAB):
        # Any net goes with any crab, so only links that never wait on one another are safe in every order.
        links = [other for other in cards if other.ability in (NET, CRAB)]
        return not any(other in card.beneath or card in other.beneath for other in links)
    if ability == CURTAIN:
        # Two curtains that ink each other could only be taken with a joker.
        return not any(other.ability == CURTAIN and inks(card, other) for other in cards)
    return True


def inks(curtain, card):
    return card is not curtain and all(
        abs(a - b) <= INK_REACH for a, b in zip(curtain.cell[:2], card.cell[:2])
    )
