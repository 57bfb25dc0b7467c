"""The authoring files, character for character as the editor saves them."""

import json
from itertools import count
from math import cos, hypot, radians, sin

import grid

AUTHOR = "Cardmere"


def designer_of(path):
    """Who has made this level their own by signing it in the editor, if anybody."""
    try:
        author = json.loads(path.read_text(encoding="utf-8")).get("author")
    except (FileNotFoundError, ValueError):
        return None
    return None if author == AUTHOR else author


def level_file(level, cost, cards):
    content = {
        "width": grid.WIDTH,
        "height": grid.HEIGHT,
        "carddeckcount": level["stock"],
        "carddeckChancePercent": level["stock_chance"],
        "boardChancePercent": level["board_chance"],
        "jokercardChancePercent": level["joker_chance"],
        "levelCost": cost,
        "levelTime": 0,
        "star1Score": level["star1"],
        "star2Score": level["star2"],
        "star3Score": level["star3"],
        "author": AUTHOR,
        "cards": [_card(card) for card in cards],
    }
    return json.dumps(content, separators=(",", ":"))


def pack_info(packages, level_counts):
    content = {
        "names": [package["name"] for package in packages],
        "desc": [package["description"] for package in packages],
        "levelcount": level_counts,
        "reward": [package["reward"] for package in packages],
        "cost": [package["cost"] for package in packages],
    }
    return json.dumps(content, indent="\t") + "\n"


def _card(card):
    content = dict(zip("xyz", card.cell))
    content.update(
        cardNumber=card.rank,
        cardAbility=card.ability,
        moveTurn=card.turns,
        randomChancePercent=card.chance,
        matrix4x4=_matrix(card),
    )
    if card.bottoms:
        content["bottomCards"] = "/".join("{},{},{}".format(*bottom.cell) for bottom in card.bottoms)
    return content


def _matrix(card):
    c, s = _stable_turn(card.place.angle)
    rows = (
        (c, -s, 0, grid.CENTRE_X + card.place.x),
        (s, c, 0, grid.CENTRE_Y + card.place.y),
        (0, 0, 1, card.layer * grid.LAYER_DEPTH),
        (0, 0, 0, 1),
    )
    return "".join("\t".join(f"{round(number, 5) + 0.0:.5f}" for number in row) + "\n" for row in rows)


def _stable_turn(angle):
    """A cosine and sine of five decimals that are still the same after the editor has normalised them."""
    for nudge in count():
        turn = radians(angle + nudge / 1000)
        c, s = round(cos(turn), 5), round(sin(turn), 5)
        if abs(hypot(c, s) - 1) < 2e-6:
            return c, s
