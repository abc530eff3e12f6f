"""The game-mode menu and the court select (sheet "ModeMenu"): the mode buttons and their icons,
the locked panel and lock, the court card and its lock, the bonus badge, the team-size icons,
the dropdown frame and the coin of the stakes.

Buttons, frames and panels are drawn for nine-slicing (corners inside a 24-pixel border).
"""

from svg import INK, f
from world import Picture

MODE_COLOURS = {  # button: face, highlight
    "ButtonLeague": ("#f08a24", "#ffd29a"),
    "ButtonTournament": ("#7b4fd6", "#c9b2ff"),
    "ButtonShootout": ("#2fae5b", "#a6f0bf"),
    "ButtonShootoutGolden": ("#e6b422", "#fff1a6"),
    "ButtonChampionship": ("#d83a3a", "#ffb0a6"),
}
GOLD = "#ffd23f"
GOLD_DARK = "#e6a817"
SHADOW = "#1a1622"


def see_through_rect(p, x, y, w, h, fill, r, opacity):
    return p.shape('rect x="%s" y="%s" width="%s" height="%s" rx="%s"' % (f(x), f(y), f(w), f(h), f(r)), fill,
                   extra='fill-opacity="%s"' % f(opacity))


def mode_button(name, face, light):
    p = Picture(name, 96, 96)
    p.rect(4, 10, 88, 82, INK, None, r=20)
    p.rect(4, 4, 88, 80, face, INK, 5, r=20)
    see_through_rect(p, 12, 10, 72, 26, light, 12, 0.45)
    return p


def icon_league():
    p = Picture("IconLeague", 128, 128)
    p.circle(64, 64, 52, "#f07a1a", INK, 6)
    p.path("M12 64 H116 M64 12 V116", stroke=INK, width=5)
    p.path("M28 26 Q52 64 28 102 M100 26 Q76 64 100 102", stroke=INK, width=5)
    return p


def icon_tournament(name="IconTournament"):
    p = Picture(name, 128, 128)
    p.path("M34 18 H94 V50 Q94 84 64 88 Q34 84 34 50 Z", fill=GOLD, stroke=INK, width=6)
    p.path("M34 30 H16 Q16 60 38 62 M94 30 H112 Q112 60 90 62", stroke=INK, width=6)
    p.rect(56, 86, 16, 16, GOLD, INK, 5)
    p.rect(36, 100, 56, 16, "#8a5a2b", INK, 5, r=4)
    return p


def icon_target(name, outer, ring):
    p = Picture(name, 128, 128)
    p.circle(64, 64, 52, outer, INK, 6)
    p.circle(64, 64, 34, ring, INK, 5)
    p.circle(64, 64, 16, outer, INK, 5)
    return p


def icon_championship():
    p = Picture("IconChampionship", 128, 128)
    p.poly([(16, 96), (24, 34), (46, 60), (64, 22), (82, 60), (104, 34), (112, 96)], GOLD, INK, 6)
    p.rect(16, 96, 96, 16, GOLD_DARK, INK, 5, r=4)
    return p


def lock():
    p = Picture("Lock", 96, 96)
    shackle = "M28 44 V32 Q28 12 48 12 Q68 12 68 32 V44"
    p.path(shackle, stroke=INK, width=10)
    p.path(shackle, stroke="#c9c9d6", width=5)
    p.rect(16, 42, 64, 48, "#e6b422", INK, 6, r=10)
    p.circle(48, 62, 7, INK)
    p.rect(45, 62, 6, 16, INK)
    return p


def shade(name, w, h):
    p = Picture(name, w, h)
    see_through_rect(p, 2, 2, w - 4, h - 4, SHADOW, 18, 0.72)
    return p


def court_card():
    p = Picture("CourtCard", 96, 128)
    p.rect(4, 10, 88, 114, INK, None, r=16)
    p.rect(4, 4, 88, 112, "#f4efe6", INK, 5, r=16)
    return p


def bonus_badge():
    p = Picture("BonusBadge", 128, 128)
    p.poly([(64, 4), (78, 34), (112, 26), (96, 56), (124, 76), (90, 84), (92, 118), (64, 98), (36, 118), (38, 84),
            (4, 76), (32, 56), (16, 26), (50, 34)], GOLD, INK, 6)
    return p


def person(p, cx, cy, s, fill):
    p.circle(cx, cy - 22 * s, 14 * s, fill, INK, 5)
    p.path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 24 * s, cy + 30 * s, cx - 24 * s, cy, cx, cy, cx + 24 * s, cy,
                                                  cx + 24 * s, cy + 30 * s), fill=fill, stroke=INK, width=5)


def team(size):
    p = Picture("Team%d" % size, 128, 128)
    blue, orange, green = "#2f7fd8", "#f08a24", "#2fae5b"
    if size == 1:
        person(p, 64, 70, 1.4, blue)
    elif size == 2:
        person(p, 42, 74, 1.1, blue)
        person(p, 86, 74, 1.1, orange)
    else:
        person(p, 28, 80, 0.85, green)
        person(p, 100, 80, 0.85, orange)
        person(p, 64, 70, 1.0, blue)
    return p


def dropdown():
    p = Picture("Dropdown", 96, 96)
    p.rect(4, 4, 88, 88, "#3a3346", INK, 5, r=18)
    return p


def indicator():
    p = Picture("Indicator", 96, 96)
    p.rect(6, 6, 84, 84, "none", GOLD, 8, r=18)
    return p


def coin():
    p = Picture("Coin", 64, 64)
    p.circle(32, 32, 26, GOLD, INK, 5)
    p.circle(32, 32, 15, "none", GOLD_DARK, 5)
    return p


def build(sheets):
    sheet = sheets["ModeMenu"]
    for name, (face, light) in MODE_COLOURS.items():
        sheet.put(mode_button(name, face, light))
    for s in (icon_league(), icon_tournament(), icon_target("IconShootout", "#ffffff", "#e23b3b"),
              icon_target("IconShootoutGolden", "#fff1a6", "#e6b422"), icon_championship(), lock(),
              shade("LockedPanel", 96, 96), court_card(), shade("CourtLock", 96, 128), bonus_badge(), team(1),
              team(2), team(3), dropdown(), indicator(), coin()):
        sheet.put(s)
