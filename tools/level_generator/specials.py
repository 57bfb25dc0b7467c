"""Deals special cards onto a board so that it can always be cleared."""

import json
from pathlib import Path

from board import DesignError

# The kinds that a level file may hold, by the names of their rows in the game's table of kinds, with what
# their moveTurn counts and how they are taken. The build writes the file from the table.
TABLE = json.loads((Path(__file__).parent / "card_kinds.json").read_text(encoding="utf-8"))
PLAIN, SEAWEED, RANDOM, MOVE, NET, CRAB, MOSS, CURTAIN = (
    TABLE[name]["code"]
    for name in ("BASE", "BARRIER", "RANDOM", "MOVE", "LINK1", "LINK2", "MULTIBARRIER", "CURTAIN")
)

TURNS_BETWEEN_CHANGES = 3
MOST_LAYERS = 3  # The level check refuses more.
# A rainbow's new rank fits one of its neighbours at this chance; no other kind reads a chance.
CHANCES = {"RANDOM": 50}
# The two kinds that leave as a pair are dealt as one, so that a level holds as many of one as of the other.
PAIR_NAME = "link"


def kinds_of(table):
    """What a name in the specials of the level table stands for: (ability, turns or layers, chance) for each
    card that it adds. A kind goes by the name of its row in lower case, and one that counts layers by that
    name and their number, as multibarrier2."""
    kinds, pair = {}, []
    for name, row in table.items():
        code, chance = row["code"], CHANCES.get(name, 0)
        if name == "BASE":
            continue
        if row["way"] == "InPair":
            pair.append((code, 1, chance))
        elif row["turns"] == "LAYERS":
            for layers in range(1, MOST_LAYERS + 1):
                kinds[f"{name.lower()}{layers}"] = [(code, layers, chance)]
        else:
            turns = TURNS_BETWEEN_CHANGES if row["turns"] == "BETWEEN_CHANGES" else 1
            kinds[name.lower()] = [(code, turns, chance)]
    if pair:
        kinds[PAIR_NAME] = pair
    return kinds


KINDS = kinds_of(TABLE)

INK_REACH = 2  # A curtain inks the uncovered cards this many grid cells around it.


def give(card, special):
    card.ability, card.turns, card.chance = special


def deal_specials(cards, counts, chance, open_limit):
    """Adds cards until each kind has its count. At most `open_limit` special cards end up uncovered."""
    for kind, count in counts.items():
        if kind not in KINDS:
            raise DesignError(f"no kind of card is named {kind}: {', '.join(sorted(KINDS))}")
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
