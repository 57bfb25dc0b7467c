"""Draws boards side by side as SVG, to judge many levels at a glance."""

from grid import CARD_HEIGHT, CARD_WIDTH
from specials import CRAB, CURTAIN, MOSS, MOVE, NET, PLAIN, RANDOM, SEAWEED

CELL_WIDTH, CELL_HEIGHT = 36, 17
COLOURS = {
    PLAIN: "#f0606c",
    SEAWEED: "#4cc94c",
    RANDOM: "#ff9df2",
    MOVE: "#9be8ff",
    NET: "#ffd21f",
    CRAB: "#ff9220",
    MOSS: "#1c7a45",
    CURTAIN: "#7d4fd1",
}
OTHER_KIND = "#ffffff"


def contact_sheet(boards, columns=10):
    """`boards` is a list of (caption, cards)."""
    width, height = columns * CELL_WIDTH, -(-len(boards) // columns) * CELL_HEIGHT
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * 6}" viewBox="0 0 {width} {height}">',
        '<rect width="100%" height="100%" fill="#1f72bd"/>',
    ]
    for i, (caption, cards) in enumerate(boards):
        x, y = (i % columns + 0.5) * CELL_WIDTH, (i // columns + 0.55) * CELL_HEIGHT
        parts.append(f'<g transform="translate({x} {y})">')
        parts.append(f'<text y="-7.4" font-size="1.7" text-anchor="middle" fill="#fff">{caption}</text>')
        parts += map(_card, sorted(cards, key=lambda card: card.layer))
        parts.append("</g>")
    return "\n".join(parts) + "\n</svg>\n"


def _card(card):
    x, y, angle = card.place
    fill = COLOURS.get(card.ability, OTHER_KIND) if card.covered or card.ability else "#fffaea"
    return (
        f'<rect transform="translate({x} {-y}) rotate({-angle})" '
        f'x="{-CARD_WIDTH / 2}" y="{-CARD_HEIGHT / 2}" '
        f'width="{CARD_WIDTH}" height="{CARD_HEIGHT}" rx="0.3" fill="{fill}" '
        f'stroke="{"#fff" if card.covered else "#12315a"}" stroke-width="0.14"/>'
    )
