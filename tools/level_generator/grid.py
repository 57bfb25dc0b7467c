"""The measures of cards and of the editor's grid, read from the header that the game and the editor use."""

import re
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

_HEADER = (PROJECT / "src/core/data/format/level_grid.h").read_text()
_MEASURES = {name: float(value) for name, value in re.findall(r"float k(\w+) = (-?[\d.]+)f", _HEADER)}

CARD_WIDTH, CARD_HEIGHT = _MEASURES["CardWidth"], _MEASURES["CardHeight"]
TILE_WIDTH, TILE_HEIGHT = _MEASURES["TileWidth"], _MEASURES["TileHeight"]
LAYER_DEPTH = _MEASURES["LayerDepth"]

# Every level uses a grid of this many cards, and is centred on it. That centre is below the middle of the
# play area, as it must be: the play scene only ever moves a board upwards to centre it.
WIDTH, HEIGHT = 11, 3
CENTRE_X = _MEASURES["OriginX"] + (WIDTH - 0.5) * TILE_WIDTH
CENTRE_Y = _MEASURES["OriginY"] + (HEIGHT - 0.5) * TILE_HEIGHT

# The largest board, in units. At 16:9 it still shows its cards at about 80% of their size.
MAX_BOARD_WIDTH, MAX_BOARD_HEIGHT = 33.5, 13.8
# A lesson lifts its card to where the 26th layer would be; stay well clear of that.
MAX_LAYERS = 18


def anchor_tile(x, y):
    """The column and row of the grid place nearest to a card at (x, y) from the board's centre."""
    return _nearest(x / TILE_WIDTH, WIDTH), _nearest(y / TILE_HEIGHT, HEIGHT)


def _nearest(tiles_from_centre, size):
    # Halves always round up, so that evenly spaced cards get evenly spaced cells.
    return min(max(int(tiles_from_centre + size - 1 + 0.51), 0), 2 * size - 2)
