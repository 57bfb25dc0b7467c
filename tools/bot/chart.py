"""Draws the measurements as one SVG: wins, stars and coins over the levels of the campaign."""

from math import ceil

LEFT, PITCH, HEIGHT, GAP = 60, 4.4, 190, 60
INK, GRID, SEA, CORAL = "#23405a", "#dde6ec", "#59b4d1", "#e8604c"
STAR_COLOURS = ("#f7e3a1", "#f2bd3d", "#c9820e")


def text(x, y, words, anchor="middle", size=11):
    return f'<text x="{x:.1f}" y="{y:.1f}" text-anchor="{anchor}" font-size="{size}">{words}</text>'


class Panel:
    """One of the plots, which lie below each other. x counts levels, and y runs from 0 to `most`."""

    def __init__(self, row, title, packages, most, label):
        self.bottom, self.most = (row + 1) * (HEIGHT + GAP) - 22, most
        self.parts = [text(LEFT, self.y(most) - 10, title, "start", 14)]
        for quarter in range(5):
            value = most * quarter / 4
            self.line([(0, value), (sum(map(len, packages)), value)], GRID)
            self.parts.append(text(LEFT - 6, self.y(value) + 4, label.format(value), "end"))
        for number, (start, package) in enumerate(spans(packages), start=1):
            self.line([(start, 0), (start, most)], GRID)
            self.parts.append(text(self.x(start + len(package) / 2), self.bottom + 14, number))

    def x(self, level):
        return LEFT + PITCH * level

    def y(self, value):
        return self.bottom - HEIGHT * value / self.most

    def line(self, points, colour, width=1):
        path = " ".join(f"{self.x(level):.1f},{self.y(value):.1f}" for level, value in points)
        self.parts.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>')

    def bar(self, start, end, low, high, colour):
        self.parts.append(
            f'<rect x="{self.x(start):.1f}" y="{self.y(high):.1f}" width="{PITCH * (end - start):.1f}" '
            f'height="{self.y(low) - self.y(high):.1f}" fill="{colour}"/>'
        )

    def dot(self, level, value, colour):
        self.parts.append(f'<circle cx="{self.x(level):.1f}" cy="{self.y(value):.1f}" r="3" fill="{colour}"/>')


def spans(packages):
    """Each package with the number of levels before it."""
    start = 0
    for package in packages:
        yield start, package
        start += len(package)


def total(package, column):
    return sum(level[column] for level in package)


def wins_panel(packages):
    panel = Panel(0, "Attempts won: each level, and the mean of each package", packages, 1, "{:.0%}")
    for start, package in spans(packages):
        for place, level in enumerate(package, start):
            panel.bar(place + 0.1, place + 0.9, 0, level["wins"] / level["attempts"], SEA)
        share = total(package, "wins") / total(package, "attempts")
        panel.line([(start, share), (start + len(package), share)], INK, 2)
    return panel


def stars_panel(packages):
    panel = Panel(1, "Wins with one star (light), two and three (dark)", packages, 1, "{:.0%}")
    for start, package in spans(packages):
        low = 0
        for count, colour in enumerate(STAR_COLOURS, start=1):
            high = low + total(package, f"stars{count}") / total(package, "wins")
            panel.bar(start + 1, start + len(package) - 1, low, high, colour)
            low = high
    return panel


def coins_panel(packages, campaigns):
    most = 4000 * ceil(max(story["coins"] for stories in campaigns for story in stories) / 4000)
    title = f"Coins of {len(campaigns)} players who buy nothing; a dot is a wait for the next day"
    panel = Panel(2, title, packages, most, "{:,.0f}")
    for stories in campaigns:
        panel.line([(place, story["coins"]) for place, story in enumerate(stories, start=1)], SEA)
    for stories in campaigns:
        for place, story in enumerate(stories):
            if story["days_waited"]:
                panel.dot(place, 0, CORAL)
    return panel


def chart(packages, campaigns):
    panels = [wins_panel(packages), stars_panel(packages), coins_panel(packages, campaigns)]
    width, height = round(LEFT + PITCH * sum(map(len, packages)) + 20), len(panels) * (HEIGHT + GAP) + 20
    return "\n".join(
        [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'font-family="sans-serif" fill="{INK}">',
            f'<rect width="{width}" height="{height}" fill="white"/>',
            *(part for panel in panels for part in panel.parts),
            text(width / 2, height - 10, "package"),
            "</svg>\n",
        ]
    )
