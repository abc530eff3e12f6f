"""The interface widgets' sheet "Widgets": popup frame and dim, spinner, badge, page dot,
arrows, tab, toggle faces and handle, sort button and its choices, stopwatch and hand, bar
streak, banner with three slant ends, glow, mask shape and a grey test card.

Pictures at 100 pixels per unit, drawn in pixels with y down (see world.Picture).
"""

from svg import INK
from world import Picture

PANEL = "#f4f1e8"
BLUE = "#3a7bd5"
GREEN = "#2fa84f"
GREY = "#6b7385"
RED = "#e53935"
GOLD = "#ffd34d"


def _sprites():
    out = []
    frame = Picture("PopupFrame", 96, 96)
    frame.rect(4, 4, 88, 88, PANEL, INK, 4, 18)
    frame.rect(12, 12, 72, 10, "#ffffff", None, 0, 5)
    out.append(frame)
    dim = Picture("PopupDim", 16, 16)
    dim.rect(0, 0, 16, 16, "#000000")
    out.append(dim)
    spinner = Picture("Spinner", 64, 64)
    spinner.path("M32 6 A26 26 0 1 1 8 22", "none", GOLD, 8)
    spinner.circle(32, 6, 6, "#ffffff")
    out.append(spinner)
    badge = Picture("Badge", 44, 44)
    badge.circle(22, 22, 19, RED, "#ffffff", 3)
    out.append(badge)
    dot = Picture("PageDot", 24, 24)
    dot.circle(12, 12, 10, "#ffffff")
    out.append(dot)
    for name, pts in (("ArrowLeft", [(34, 8), (12, 24), (34, 40)]), ("ArrowRight", [(14, 8), (36, 24), (14, 40)])):
        a = Picture(name, 48, 48)
        a.poly(pts, "#ffffff", INK, 3)
        out.append(a)
    tab = Picture("Tab", 96, 48)
    tab.path("M4 46 V14 Q4 4 14 4 H82 Q92 4 92 14 V46 Z", "#26324a", INK, 3)
    out.append(tab)
    for name, colour in (("ToggleOn", GREEN), ("ToggleOff", GREY)):
        t = Picture(name, 120, 56)
        t.rect(3, 3, 114, 50, colour, INK, 3, 25)
        out.append(t)
    handle = Picture("ToggleHandle", 48, 48)
    handle.circle(24, 24, 20, "#ffffff", INK, 3)
    out.append(handle)
    sort = Picture("SortButton", 96, 64)
    sort.rect(3, 3, 90, 58, "#3a4a66", INK, 3, 10)
    for y, w in ((20, 50), (32, 38), (44, 26)):
        sort.rect(24, y - 2, w, 4, "#ffffff", None, 0, 2)
    out.append(sort)
    choice = Picture("SortChoice", 96, 48)
    choice.rect(3, 3, 90, 42, "#4a5a7a", INK, 3, 8)
    out.append(choice)
    watch = Picture("Stopwatch", 96, 104)
    watch.rect(40, 2, 16, 12, GREY, INK, 3, 3)
    watch.circle(48, 58, 42, "#eceff1", INK, 4)
    watch.circle(48, 58, 4, INK)
    out.append(watch)
    hand = Picture("StopwatchHand", 12, 80)
    hand.rect(3, 2, 6, 76, RED, None, 0, 3)
    out.append(hand)
    streak = Picture("BarStreak", 128, 8)
    streak.px('<defs><linearGradient id="streak"><stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
              '<stop offset="1" stop-color="#ffffff" stop-opacity="1"/></linearGradient></defs>')
    streak.rect(0, 0, 128, 8, "url(#streak)", None, 0, 4)
    out.append(streak)
    for i, colour in enumerate(("#c62828", "#1565c0", "#2e7d32")):
        s = Picture("BannerSlant%d" % (i + 1), 48, 64)
        s.poly([(0, 0), (48, 0), (24, 64), (0, 64)], colour)
        out.append(s)
    glow = Picture("Glow", 96, 96)
    glow.px('<defs><radialGradient id="glow"><stop offset="0" stop-color="#fff6b0" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient></defs>')
    glow.circle(48, 48, 48, "url(#glow)")
    out.append(glow)
    mask = Picture("MaskShape", 64, 64)
    mask.circle(32, 32, 30, "#ffffff")
    out.append(mask)
    card = Picture("GreyTestCard", 96, 128)
    card.rect(3, 3, 90, 122, "#ff7043", INK, 4, 10)
    card.circle(48, 50, 24, "#4fc3f7", INK, 3)
    card.rect(16, 90, 64, 12, "#66bb6a", INK, 3, 4)
    card.rect(16, 106, 40, 8, GOLD, None, 0, 3)
    out.append(card)
    return out


def build(sheets):
    for s in _sprites():
        sheets["Widgets"].put(s)
