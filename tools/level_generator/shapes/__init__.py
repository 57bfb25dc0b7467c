"""The designs. A shape is a function from a size (0, 1 or 2) to a drawing."""

from inspect import getmembers, isfunction

from drawing import centred, mirror, side_by_side

from . import creatures, curves, flanks, patterns, things


def _designs(*modules):
    return {
        name: design
        for module in modules
        for name, design in getmembers(module, isfunction)
        if design.__module__ == module.__name__ and not name.startswith("_")
    }


SHAPES = _designs(patterns, curves, creatures, things)
FLANKS = _designs(flanks)


def draw(shape, size, flank=""):
    """A shape, between two copies of a flank if one is named."""
    middle = centred(SHAPES[shape](size))
    if not flank:
        return middle
    right = centred(FLANKS[flank]())
    return side_by_side(mirror(right), middle, right, gap=0.9)
