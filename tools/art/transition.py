"""The transition overlay's art: the full-screen wipe and the game's wordmark."""

from svg import INK
from world import Picture

COURT_BLUE = "#18224a"
COURT_BLUE_LIGHT = "#223166"
BALL_ORANGE = "#f08a2c"
BALL_SHADE = "#c9651b"
LETTER_FILL = "#ffd25a"
LETTER_SHADE = "#e39a2a"


def wipe():
    """A deep court blue with soft diagonal bands; stretched over the screen, filled by amount."""
    p = Picture("Transition_Wipe", 256, 144)
    p.rect(0, 0, 256, 144, COURT_BLUE)
    for k in range(-2, 8):
        x = k * 40
        p.poly([(x, 144), (x + 18, 144), (x + 18 + 80, 0), (x + 80, 0)], COURT_BLUE_LIGHT)
    return p


def ball(p, x, y, r):
    p.circle(x, y, r, BALL_ORANGE, INK, 6)
    p.path("M%s %s A%s %s 0 0 1 %s %s" % (x - r * 0.2, y - r, r * 0.55, r, x - r * 0.2, y + r), "none", INK, 5)
    p.path("M%s %s A%s %s 0 0 0 %s %s" % (x + r * 0.45, y - r * 0.9, r * 0.7, r, x + r * 0.45, y + r * 0.9), "none",
           INK, 5)
    p.path("M%s %s H%s" % (x - r, y, x + r), "none", INK, 5)
    p.ellipse(x - r * 0.45, y - r * 0.5, r * 0.22, r * 0.12, "#ffb36b")


# The letters of the wordmark as strokes in a 100 x 160 box (y down): drawn as thick rounded
# lines, so the art needs no font and bakes the same everywhere.
LETTERS = {
    "S": ["M88 30 Q80 8 50 8 Q12 8 12 42 Q12 72 50 80 Q88 88 88 118 Q88 152 50 152 Q16 152 10 126"],
    "L": ["M16 8 V152 H88"],
    "A": ["M8 152 L50 8 L92 152", "M26 100 H74"],
    "M": ["M10 152 V8 L50 96 L90 8 V152"],
    "V": ["M8 8 L50 152 L92 8"],
    "I": ["M50 8 V152", "M24 8 H76", "M24 152 H76"],
    "K": ["M16 8 V152", "M88 8 L22 86", "M44 62 L90 152"],
}


def word(p, text, x, y, scale, advance):
    """Each letter three times: a dark shade down and right, the ink outline, the lit fill."""
    for dx, dy, colour, width in ((7, 9, INK, 46), (0, 0, INK, 46), (0, 0, LETTER_SHADE, 26), (-3, -4, LETTER_FILL, 16)):
        for i, ch in enumerate(text):
            ox = x + i * advance + dx
            for d in LETTERS[ch]:
                p.path(d, "none", colour, width / scale,
                       'transform="translate(%s %s) scale(%s)"' % (ox, y + dy, scale))


def logo():
    """The wordmark: a ball, then the name in chunky outlined letters (light from the top left)
    over an orange swoosh."""
    p = Picture("Transition_Logo", 960, 360)
    p.path("M280 300 Q600 350 940 290", "none", INK, 22)
    p.path("M280 300 Q600 350 940 290", "none", BALL_ORANGE, 10)
    ball(p, 150, 176, 112)
    word(p, "SLAMVIK", 296, 90, 0.86, 92)
    return p


def build(sheets):
    sheets["Transition"].put(wipe())
    sheets["Transition"].put(logo())
