"""The menus' interface pieces (sheet "MenuUI"): frames, buttons, the top bar, arrows and icons.

Frames, buttons and the bar are drawn for nine-slicing: their corners fit inside a border of
SLICE pixels, so layouts stretch them to any size with imageType "Sliced".
"""

from svg import INK
from world import Picture

SLICE = 24          # border of the sliced pieces, in pixels
ORANGE = "#e8782a"
BLUE = "#2f7fd8"
GREEN = "#3fae5a"
PANEL = "#f4f6f8"
NAVY = "#1f2a44"


def frame(name, fill, edge, w=96, h=96):
    p = Picture(name, w, h)
    p.rect(3, 3, w - 6, h - 6, fill, edge, 5, r=18)
    return p


def button(name, face):
    p = Picture(name, 96, 96)
    p.rect(4, 10, 88, 82, INK, None, r=20)           # the drop under the face
    p.rect(4, 4, 88, 80, face, INK, 5, r=20)
    p.rect(14, 12, 68, 14, "#ffffff", None, r=7).parts[-1] = p.parts[-1].replace("/>", ' fill-opacity="0.35"/>')
    return p


def bar():
    p = Picture("Bar", 96, 96)
    p.rect(0, 0, 96, 90, NAVY, None)
    p.rect(0, 84, 96, 12, INK, None)
    return p


def arrow_back():
    p = Picture("ArrowBack", 96, 96)
    p.circle(48, 48, 42, PANEL, INK, 5)
    p.poly([(58, 24), (30, 48), (58, 72), (58, 58), (72, 58), (72, 38), (58, 38)], ORANGE, INK, 4)
    return p


def icon_settings():
    p = Picture("IconSettings", 96, 96)
    teeth = []
    import math
    for k in range(16):
        a = math.pi * 2 * k / 16
        r = 40 if k % 2 == 0 else 30
        teeth.append((48 + r * math.cos(a), 48 + r * math.sin(a)))
    p.poly(teeth, PANEL, INK, 4)
    p.circle(48, 48, 13, NAVY, INK, 4)
    return p


def icon_gift():
    p = Picture("IconGift", 96, 96)
    p.rect(14, 40, 68, 46, ORANGE, INK, 4, r=6)
    p.rect(8, 28, 80, 16, ORANGE, INK, 4, r=5)
    p.rect(42, 28, 12, 58, PANEL, INK, 3)
    p.ellipse(36, 22, 12, 8, PANEL, INK, 3)
    p.ellipse(60, 22, 12, 8, PANEL, INK, 3)
    return p


def icon_no_connection():
    """The connection-lost panel's sign: signal arcs struck through."""
    p = Picture("IconNoConnection", 96, 96)
    p.circle(48, 48, 44, PANEL, INK, 5)
    for r in (30, 20):
        p.path("M %d %d A %d %d 0 0 1 %d %d" % (48 - r, 58, r, r, 48 + r, 58), stroke=NAVY, width=6)
    p.circle(48, 62, 6, NAVY, None)
    p.path("M 20 20 L 76 76", stroke="#d83a3a", width=9)
    return p


def background():
    p = Picture("Background", 96, 96)
    p.rect(0, 0, 96, 96, "#2b3f6b", None)
    for k in range(0, 96, 24):
        p.rect(k, 0, 12, 96, "#30467a", None)
    return p


def build(sheets):
    sheet = sheets["MenuUI"]
    for s in (frame("Frame", PANEL, INK), frame("FrameDark", NAVY, INK), button("Button", ORANGE),
              button("ButtonBlue", BLUE), button("ButtonGreen", GREEN), bar(), arrow_back(), icon_settings(),
              icon_gift(), background(), button("ButtonGuest", "#8a94a6"), button("ButtonSocial", "#3b5998"),
              button("ButtonLogout", "#d83a3a"), icon_no_connection()):
        sheet.put(s)
