"""The shoot-out's interface pieces (sheet "MiniGames"): the free and golden panels and their
icons, the progress bar, the reward row's frame and not-claimed overlay, and the check mark.

Panels, the bar and the row frame are drawn for nine-slicing: their corners fit inside a border
of SLICE pixels, so layouts stretch them with imageType "Sliced".
"""

from svg import INK
from world import Picture, star_points

SLICE = 24          # border of the sliced pieces, in pixels
FREE = "#2f7fd8"
FREE_EDGE = "#1f4f8f"
GOLD = "#f2b705"
GOLD_EDGE = "#a9740a"
NAVY = "#1f2a44"
WHITE = "#ffffff"


def panel(name, face, edge):
    p = Picture(name, 96, 96)
    p.rect(3, 3, 90, 90, face, INK, 5, r=20)
    p.rect(12, 12, 72, 20, edge, None, r=8)
    return p


def icon(name, face, edge):
    p = Picture(name, 96, 96)
    p.circle(48, 48, 40, face, INK, 5)
    p.poly(star_points(48, 50, 26, 11), WHITE, edge, 3)
    return p


def bar_back():
    p = Picture("BarBack", 96, 48)
    p.rect(2, 2, 92, 44, NAVY, INK, 4, r=20)
    return p


def bar_fill():
    p = Picture("BarFill", 96, 48)
    p.rect(2, 2, 92, 44, GOLD, GOLD_EDGE, 4, r=20)
    return p


def row_frame():
    p = Picture("RowFrame", 96, 96)
    p.rect(3, 3, 90, 90, "#f4f6f8", INK, 5, r=16)
    return p


def overlay():
    p = Picture("Overlay", 96, 96)
    p.rect(0, 0, 96, 96, "#101010", None, r=16)
    return p


def check_mark():
    p = Picture("CheckMark", 96, 96)
    p.circle(48, 48, 42, "#3fae5a", INK, 5)
    p.poly([(24, 50), (40, 68), (74, 30), (66, 24), (40, 54), (31, 43)], WHITE, INK, 3)
    return p


def build(sheets):
    sheet = sheets["MiniGames"]
    for s in (panel("PanelFree", FREE, FREE_EDGE), panel("PanelGolden", GOLD, GOLD_EDGE),
              icon("IconFree", FREE, FREE_EDGE), icon("IconGolden", GOLD, GOLD_EDGE),
              bar_back(), bar_fill(), row_frame(), overlay(), check_mark()):
        sheet.put(s)
