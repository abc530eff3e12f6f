"""Flags, courts (backdrop, floor, emblem), basket art, packs, coins and cash, tournament cups, match controls.

These are card and screen pictures at 100 pixels per unit. Pictures are drawn in a design
space of pixels with y down inside `Picture`, which maps it onto the sprite's units.
"""

import shapes
from svg import INK, Sprite, mix, f


class Picture(Sprite):
    """A sprite drawn in pixels, y down, origin top-left; the pivot at its centre."""

    def __init__(self, name, width, height, ppu=100):
        super().__init__(name, (-width / 2 / ppu, -height / 2 / ppu, width / 2 / ppu, height / 2 / ppu), ppu)
        self.pw, self.ph = width, height
        self.parts = []

    def px(self, element):
        self.parts.append(element)
        return self

    def shape(self, tag, fill, stroke=None, width=3, extra=""):
        s = '<%s fill="%s"' % (tag, fill)
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
        return self.px(s + " " + extra + "/>")

    def rect(self, x, y, w, h, fill, stroke=None, width=3, r=0):
        return self.shape('rect x="%s" y="%s" width="%s" height="%s" rx="%s"' % (f(x), f(y), f(w), f(h), f(r)), fill,
                          stroke, width)

    def circle(self, x, y, r, fill, stroke=None, width=3):
        return self.shape('circle cx="%s" cy="%s" r="%s"' % (f(x), f(y), f(r)), fill, stroke, width)

    def ellipse(self, x, y, rx, ry, fill, stroke=None, width=3):
        return self.shape('ellipse cx="%s" cy="%s" rx="%s" ry="%s"' % (f(x), f(y), f(rx), f(ry)), fill, stroke, width)

    def poly(self, points, fill, stroke=None, width=3):
        return self.shape('polygon points="%s"' % " ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill, stroke,
                          width)

    def path(self, d, fill="none", stroke=None, width=3, extra=""):
        return self.shape('path d="%s"' % d, fill, stroke, width, extra)

    def clip_rounded(self, r):
        cid = self.uid("p")
        self.defs.append('<clipPath id="%s"><rect x="0" y="0" width="%s" height="%s" rx="%s"/></clipPath>' %
                         (cid, self.pw, self.ph, r))
        return cid

    def svg(self):
        t = ('<g transform="translate(%s %s) scale(%s %s)">' % (f(-self.pw / 2 / self.ppu), f(self.ph / 2 / self.ppu),
                                                                 f(1 / self.ppu), f(-1 / self.ppu)))
        self.body = [t + "".join(self.parts) + "</g>"]
        return super().svg()


def star_points(cx, cy, r_out, r_in, n=5):
    """A star pointing up in the pictures' y-down space."""
    return shapes.star_points(cx, cy, r_out, r_in, n, rot=-90)


# ---- flags: 90 x 60 pixels, rounded, one ink border ----

W, H = 90, 60


def stripes(p, colours, weights=None, across=True):
    """Bands of a flag: across (stacked top to bottom) or down (side by side)."""
    weights = weights or [1] * len(colours)
    total = sum(weights)
    at = 0
    for c, w in zip(colours, weights):
        size = (H if across else W) * w / total
        if across:
            p.rect(0, at, W, size + 0.5, c)
        else:
            p.rect(at, 0, size + 0.5, H, c)
        at += size


def stripes_h(p, colours, weights=None):
    stripes(p, colours, weights, True)


def stripes_v(p, colours, weights=None):
    stripes(p, colours, weights, False)


def nordic(p, field, cross, inner=None):
    p.rect(0, 0, W, H, field)
    p.rect(25, 0, 12, H, cross)
    p.rect(0, 24, W, 12, cross)
    if inner:
        p.rect(28, 0, 6, H, inner)
        p.rect(0, 27, W, 6, inner)


def union_jack(p, x, y, w, h):
    p.rect(x, y, w, h, "#1f3a7a")
    diagonals = "M%s %s L%s %s M%s %s L%s %s" % (x, y, x + w, y + h, x + w, y, x, y + h)
    p.path(diagonals, "none", "#ffffff", h * 0.2)
    p.path(diagonals, "none", "#c8202c", h * 0.07)
    p.rect(x + w / 2 - h * 0.16, y, h * 0.32, h, "#ffffff")
    p.rect(x, y + h / 2 - h * 0.16, w, h * 0.32, "#ffffff")
    p.rect(x + w / 2 - h * 0.09, y, h * 0.18, h, "#c8202c")
    p.rect(x, y + h / 2 - h * 0.09, w, h * 0.18, "#c8202c")


def maple(p, cx, cy, s, colour):
    pts = [(0, -1), (0.18, -0.62), (0.42, -0.72), (0.35, -0.3), (0.78, -0.42), (0.62, -0.12), (0.86, 0.0),
           (0.42, 0.32), (0.5, 0.5), (0.07, 0.45), (0.07, 0.85), (-0.07, 0.85), (-0.07, 0.45), (-0.5, 0.5),
           (-0.42, 0.32), (-0.86, 0.0), (-0.62, -0.12), (-0.78, -0.42), (-0.35, -0.3), (-0.42, -0.72), (-0.18, -0.62)]
    p.poly([(cx + x * s, cy + y * s) for x, y in pts], colour)


RED, WHITE_, BLACK = "#d52b2b", "#f7f7f7", "#222026"


def draw_flag(p, key):
    if key == "united-states-of-america":
        stripes_h(p, [RED if i % 2 == 0 else WHITE_ for i in range(13)])
        p.rect(0, 0, 38, 32.3, "#26357a")
        for r in range(4):
            for c in range(5):
                p.circle(5 + c * 7 + (r % 2) * 3, 5 + r * 7.5, 1.6, WHITE_)
    elif key == "canada":
        stripes_v(p, [RED, WHITE_, RED], [1, 2, 1])
        maple(p, 45, 29, 16, RED)
    elif key == "mexico":
        stripes_v(p, ["#006847", WHITE_, "#ce1126"])
        p.circle(45, 30, 7, "#8a5a2a")
        p.ellipse(45, 37, 9, 3, "#2e8a57")
    elif key == "brazil":
        p.rect(0, 0, W, H, "#1f9a48")
        p.poly([(45, 6), (84, 30), (45, 54), (6, 30)], "#f7d21b")
        p.circle(45, 30, 13, "#1f3a93")
        p.path("M33 27 Q45 22 57 31", "none", WHITE_, 3)
    elif key == "argentina":
        stripes_h(p, ["#74acdf", WHITE_, "#74acdf"])
        p.circle(45, 30, 6, "#f6b40e", "#85340a", 1.5)
    elif key == "united-kingdom":
        union_jack(p, 0, 0, W, H)
    elif key == "ireland":
        stripes_v(p, ["#169b62", WHITE_, "#ff883e"])
    elif key == "france":
        stripes_v(p, ["#0055a4", WHITE_, "#ef4135"])
    elif key == "germany":
        stripes_h(p, [BLACK, "#dd0000", "#ffce00"])
    elif key == "spain":
        stripes_h(p, ["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1])
        p.rect(20, 24, 10, 12, "#aa151b", "#8a6a00", 1.5)
    elif key == "italy":
        stripes_v(p, ["#009246", WHITE_, "#ce2b37"])
    elif key == "portugal":
        stripes_v(p, ["#046a38", "#da291c"], [2, 3])
        p.circle(36, 30, 10, "#ffe900", INK, 1.5)
        p.rect(31, 24, 10, 12, "#da291c", WHITE_, 2)
    elif key == "netherlands":
        stripes_h(p, ["#ae1c28", WHITE_, "#21468b"])
    elif key == "belgium":
        stripes_v(p, [BLACK, "#fdda24", "#ef3340"])
    elif key == "sweden":
        nordic(p, "#006aa7", "#fecc00")
    elif key == "norway":
        nordic(p, "#ba0c2f", WHITE_, "#00205b")
    elif key == "denmark":
        nordic(p, "#c8102e", WHITE_)
    elif key == "finland":
        nordic(p, WHITE_, "#002f6c")
    elif key == "iceland":
        nordic(p, "#02529c", WHITE_, "#dc1e35")
    elif key == "poland":
        stripes_h(p, [WHITE_, "#dc143c"])
    elif key == "czechia":
        stripes_h(p, [WHITE_, "#d7141a"])
        p.poly([(0, 0), (42, 30), (0, 60)], "#11457e")
    elif key == "greece":
        stripes_h(p, ["#0d5eaf" if i % 2 == 0 else WHITE_ for i in range(9)])
        p.rect(0, 0, 33.3, 33.3, "#0d5eaf")
        p.rect(13, 0, 7, 33.3, WHITE_)
        p.rect(0, 13, 33.3, 7, WHITE_)
    elif key == "turkey":
        p.rect(0, 0, W, H, "#e30a17")
        p.circle(36, 30, 14, WHITE_)
        p.circle(40, 30, 11.5, "#e30a17")
        p.poly(star_points(55, 30, 7, 3), WHITE_)
    elif key == "lithuania":
        stripes_h(p, ["#fdb913", "#006a44", "#c1272d"])
    elif key == "serbia":
        stripes_h(p, ["#c6363c", "#0c4076", WHITE_])
        p.rect(22, 14, 12, 16, "#c6363c", "#f0c020", 1.5)
    elif key == "croatia":
        stripes_h(p, ["#ff0000", WHITE_, "#171796"])
        p.rect(38, 15, 14, 18, WHITE_, "#171796", 1.5)
        for r in range(3):
            for c in range(3):
                if (r + c) % 2 == 0:
                    p.rect(38 + c * 4.67, 15 + r * 6, 4.67, 6, "#ff0000")
    elif key == "slovenia":
        stripes_h(p, [WHITE_, "#005da4", "#ed1c24"])
        p.path("M20 12 L34 12 L34 24 Q27 32 20 24 Z", "#005da4", "#ed1c24", 1.5)
    elif key in ("australia", "new-zealand"):
        p.rect(0, 0, W, H, "#012169")
        union_jack(p, 0, 0, 45, 30)
        colour, edge = (WHITE_, None) if key == "australia" else ("#c8102e", WHITE_)
        for x, y, r in ((70, 14, 4), (62, 30, 4), (78, 28, 3.5), (70, 48, 4.5)):
            p.poly(star_points(x, y, r, r * 0.45, 5 if key == "new-zealand" else 7), colour, edge, 1)
        if key == "australia":
            p.poly(star_points(22, 46, 7, 3.2, 7), WHITE_)
    elif key == "japan":
        p.rect(0, 0, W, H, WHITE_)
        p.circle(45, 30, 15, "#bc002d")
    elif key == "south-korea":
        p.rect(0, 0, W, H, WHITE_)
        p.circle(45, 30, 13, "#0047a0")
        p.path("M32 30 A13 13 0 0 1 58 30 A6.5 6.5 0 0 1 45 30 A6.5 6.5 0 0 0 32 30 Z", "#cd2e3a")
        for x, y, a in ((18, 13, 35), (72, 13, -35), (18, 47, -35), (72, 47, 35)):
            for k in (-4, 0, 4):
                p.px('<rect x="%s" y="%s" width="14" height="2.6" fill="%s" transform="rotate(%s %s %s)"/>' %
                     (x - 7, y + k - 1.3, BLACK, a, x, y))
    elif key == "china":
        p.rect(0, 0, W, H, "#de2910")
        p.poly(star_points(16, 16, 9, 3.6), "#ffde00")
        for x, y in ((30, 6), (36, 12), (36, 21), (30, 27)):
            p.poly(star_points(x, y, 3, 1.2), "#ffde00")
    elif key == "philippines":
        stripes_h(p, ["#0038a8", "#ce1126"])
        p.poly([(0, 0), (48, 30), (0, 60)], WHITE_)
        p.circle(15, 30, 6, "#fcd116")
    elif key == "india":
        stripes_h(p, ["#ff9933", WHITE_, "#138808"])
        p.circle(45, 30, 7, "none", "#000080", 1.8)
        p.circle(45, 30, 1.6, "#000080")
    elif key == "nigeria":
        stripes_v(p, ["#008751", WHITE_, "#008751"])
    elif key == "south-africa":
        stripes_h(p, ["#e03c31", "#001489"])
        pall = "M0 0 L34 30 L0 60 M34 30 L90 30"
        p.path(pall, "none", WHITE_, 20)
        p.path(pall, "none", "#007749", 12)
        p.poly([(0, 10), (22, 30), (0, 50)], "#ffb612")
        p.poly([(0, 15), (17, 30), (0, 45)], BLACK)
    elif key == "egypt":
        stripes_h(p, ["#ce1126", WHITE_, BLACK])
        p.poly([(45, 22), (51, 28), (48, 38), (42, 38), (39, 28)], "#c09300")
    elif key == "senegal":
        stripes_v(p, ["#00853f", "#fdef42", "#e31b23"])
        p.poly(star_points(45, 30, 8, 3.4), "#00853f")
    else:
        raise ValueError("no flag drawn for " + key)


def flag_sprite(key):
    p = Picture(key, W, H)
    cid = p.clip_rounded(6)
    inner = Picture(key, W, H)
    draw_flag(inner, key)
    p.px('<g clip-path="url(#%s)">%s</g>' % (cid, "".join(inner.parts)))
    p.px('<path d="M0 0 H%d V%d H0 Z" fill="#ffffff" opacity="0.12" transform="scale(1 0.45)"/>' % (W, H))
    p.rect(1.5, 1.5, W - 3, H - 3, "none", INK, 3, 5)
    return p


# ---- courts ----

COURTS = {
    # short code: sky top, sky bottom, far, near, floor, floor line
    "Harbourside": ("#f6a86b", "#fde2b8", "#6a7fa8", "#2f4a6e", "#c98a4e", "#8a5a2a"),
    "Brickworks": ("#8ab4d8", "#dfeaf2", "#a85a3c", "#7a3a28", "#5a5a66", "#f2c14e"),
    "Skyline": ("#1c2248", "#4a4a8a", "#2a2f5a", "#15183a", "#3a3f52", "#2aa39a"),
    "Canyon": ("#f2b46b", "#fbe2b0", "#c8623c", "#8a3a22", "#d9a066", "#8a4a2a"),
    "Glacier": ("#a8d8f0", "#eef8fc", "#c8e4f2", "#8ab8d8", "#e8f4fa", "#4fa3e0"),
    "Palisade": ("#e86a6a", "#f6c48a", "#7a5a8a", "#4a3a5a", "#a87a4a", "#5e3018"),
}


def court_background(code):
    sky0, sky1, far, near, floor, line = COURTS[code]
    p = Picture(code + "_Background", 480, 270)
    for i in range(9):  # the sky reaches down to the floor, behind every gap
        p.rect(0, i * 30, 480, 31, mix(sky0, sky1, i / 8))
    p.circle(380, 70, 28, mix(sky1, "#ffffff", 0.6))
    if code == "Harbourside":
        p.rect(0, 170, 480, 100, "#4a7fb0")
        for x in (40, 150, 330):
            p.rect(x, 110, 10, 70, near)
            p.path("M%d 115 L%d 115 L%d 160" % (x + 5, x + 75, x + 75), "none", near, 6)
        p.poly([(250, 175), (420, 175), (400, 195), (270, 195)], far)
        p.path("M80 60 q10 -10 20 0 q10 -10 20 0", "none", INK, 3)
    elif code == "Brickworks":
        for k, x in enumerate(range(0, 480, 96)):
            p.rect(x, 90 + (k % 2) * 20, 90, 180, far, INK, 3)
            for y in range(100 + (k % 2) * 20, 270, 18):
                p.path("M%d %d H%d" % (x, y, x + 90), "none", near, 2)
        p.rect(60, 30, 26, 80, near, INK, 3)
        p.rect(300, 10, 30, 100, near, INK, 3)
    elif code == "Skyline":
        for i in range(30):
            p.circle((i * 97) % 480, (i * 53) % 120, 1.5, "#ffffff")
        for x, h in ((0, 120), (60, 170), (130, 90), (190, 200), (270, 130), (330, 180), (410, 110)):
            p.rect(x, 270 - h, 64, h, far, INK, 3)
            for wy in range(270 - h + 12, 260, 22):
                for wx in range(x + 8, x + 56, 16):
                    p.rect(wx, wy, 8, 10, "#f2c14e")
    elif code == "Canyon":
        p.poly([(0, 270), (0, 120), (90, 110), (120, 150), (220, 140), (260, 90), (380, 100), (420, 140), (480, 130),
                (480, 270)], far, INK, 3)
        p.poly([(0, 270), (0, 190), (140, 180), (200, 210), (340, 190), (480, 200), (480, 270)], near, INK, 3)
    elif code == "Glacier":
        p.poly([(0, 270), (80, 90), (150, 170), (230, 60), (320, 160), (400, 80), (480, 150), (480, 270)], far, INK, 3)
        p.poly([(210, 85), (230, 60), (252, 92), (240, 84), (230, 95)], "#ffffff")
        p.path("M100 270 A140 110 0 0 1 380 270 Z", near, INK, 3)
    else:  # Palisade
        p.poly([(0, 270), (0, 140), (120, 120), (180, 160), (480, 150), (480, 270)], far, INK, 3)
        for x in range(0, 480, 22):
            p.poly([(x, 270), (x, 200), (x + 9, 186), (x + 18, 200), (x + 18, 270)], near, INK, 2.5)
    p.rect(0, 240, 480, 30, floor, INK, 3)
    p.path("M0 250 H480", "none", line, 3)
    return p


def court_floor(code):
    _, _, _, near, floor, line = COURTS[code]
    p = Picture(code + "_Floor", 480, 60)
    p.rect(0, 0, 480, 60, floor)
    for x in range(0, 480, 60):
        p.path("M%d 0 V60" % x, "none", mix(floor, "#000000", 0.18), 2)
    p.rect(0, 0, 480, 8, mix(floor, "#ffffff", 0.25))
    p.path("M0 30 H480 M240 0 V60", "none", line, 4)
    p.circle(240, 30, 20, "none", line, 4)
    p.rect(1.5, 1.5, 477, 57, "none", INK, 3)
    return p


COURT_ICONS = {
    "Harbourside": "anchor", "Brickworks": "brick", "Skyline": "tower", "Canyon": "mesa", "Glacier": "flake",
    "Palisade": "fort",
}


def court_emblem(code):
    sky0, sky1, far, near, floor, line = COURTS[code]
    p = Picture(code, 128, 128)
    p.circle(64, 64, 58, near, INK, 5)
    p.circle(64, 64, 46, mix(sky0, sky1, 0.5))
    icon = COURT_ICONS[code]
    if icon == "anchor":
        p.path("M64 30 V94 M44 80 Q64 104 84 80 M50 44 H78", "none", INK, 7)
        p.circle(64, 30, 7, "none", INK, 5)
    elif icon == "brick":
        for r in range(3):
            for c in range(2):
                p.rect(34 + c * 30 + (r % 2) * 10, 40 + r * 17, 28, 15, far, INK, 3)
    elif icon == "tower":
        p.rect(52, 30, 24, 66, far, INK, 4)
        p.rect(38, 56, 14, 40, far, INK, 4)
        p.rect(76, 48, 14, 48, far, INK, 4)
    elif icon == "mesa":
        p.poly([(26, 90), (44, 50), (84, 50), (102, 90)], far, INK, 4)
    elif icon == "flake":
        for a in (0, 60, 120):
            p.px('<path d="M64 28 V100" stroke="%s" stroke-width="7" stroke-linecap="round" '
                 'transform="rotate(%d 64 64)"/>' % (INK, a))
    else:
        for x in range(34, 96, 14):
            p.poly([(x, 96), (x, 52), (x + 6, 40), (x + 12, 52), (x + 12, 96)], far, INK, 3)
    return p


# ---- basket art, one set per basket model: side views at 100 pixels per unit ----

BASKET_MODELS = ("Simple", "WaterBase", "Large", "SimpleHanging", "SimpleBendedPole")


def basket_art(model, sheet):
    board = Picture(model + "_Backboard", 28, 200)
    board.rect(2, 2, 24, 196, "#f4f6f8", INK, 4, 6)
    board.rect(8, 110, 12, 50, "#c8302c")
    board.rect(4, 4, 6, 192, "#ffffff", None)
    sheet.put(board)
    hoop = Picture(model + "_Hoop", 160, 110)
    for k in range(6):
        x = 12 + k * 27
        hoop.path("M%d 16 Q%d 60 %d 100" % (x, x + (80 - x) * 0.25, 80 + (x - 80) * 0.55), "none", "#f4f4f6", 3)
    hoop.path("M20 50 Q80 60 140 50 M34 80 Q80 88 126 80", "none", "#f4f4f6", 3)
    hoop.ellipse(80, 14, 74, 9, "none", "#e8782a", 7)
    hoop.ellipse(80, 14, 74, 9, "none", INK, 2)
    sheet.put(hoop)
    support = Picture(model + "_Support", 60, 420 if model != "Large" else 520)
    h = support.ph
    if model == "SimpleHanging":
        for x in (18, 42):
            support.path("M%d 0 V%d" % (x, h - 40), "none", "#8d8a90", 5, 'stroke-dasharray="10 5"')
    else:
        support.rect(22, 0, 16, h - (60 if model == "WaterBase" else 10), "#3a3f52", INK, 4, 4)
        if model == "SimpleBendedPole":
            support.path("M30 20 Q30 -10 60 0", "none", "#3a3f52", 14)
        if model == "WaterBase":
            support.rect(2, h - 70, 56, 68, "#2f5aa8", INK, 4, 10)
            support.rect(8, h - 60, 44, 16, "#6fb7e8")
        else:
            support.rect(10, h - 16, 40, 14, "#2a2433", INK, 3, 4)
    sheet.put(support)


# ---- packs: a sealed card pack per kind, and its plain white shape ----

PACKS = {"Rookie": ("#c8743c", "#f2c14e"), "Pro": ("#5a7ab8", "#d7dbe2"), "AllStar": ("#6b3fa0", "#f2c14e"),
         "Starter": ("#2e8a57", "#f4f4f6")}
PACK_SHAPE = "M14 18 L24 6 L104 6 L114 18 L114 152 L104 166 L24 166 L14 152 Z"


def pack_sprites(name):
    body, accent = PACKS[name]
    p = Picture(name, 128, 172)
    p.path(PACK_SHAPE, body, INK, 5)
    p.rect(14, 18, 100, 14, mix(body, "#000000", 0.2))
    p.rect(14, 138, 100, 14, mix(body, "#000000", 0.2))
    p.circle(64, 86, 30, accent, INK, 4)
    p.poly(star_points(64, 86, 20, 9), body, INK, 3)
    p.path("M30 40 L44 40 L30 130 Z", "#ffffff", None, 0, 'opacity="0.25"')
    white = Picture(name + "_White", 128, 172)
    white.path(PACK_SHAPE, "#ffffff", "#ffffff", 5)
    return [p, white]


# ---- coins and cash: a single icon each and six piles, smallest first ----

def coin(p, x, y, r=16):
    p.circle(x, y, r, "#f2c14e", INK, 3)
    p.circle(x, y, r * 0.62, "none", "#c8922a", 3)
    p.path("M%s %s V%s" % (x, y - r * 0.35, y + r * 0.35), "none", "#c8922a", 3)


def bill(p, x, y, angle=0):
    p.px('<g transform="rotate(%s %s %s)">' % (angle, x, y))
    p.rect(x - 26, y - 14, 52, 28, "#4fae6a", INK, 3, 3)
    p.circle(x, y, 8, "#2e8a57", None)
    p.rect(x - 21, y - 9, 6, 18, "#2e8a57")
    p.px("</g>")


def currency_sprites():
    out = []
    one = Picture("Coin", 48, 48)
    coin(one, 24, 24, 20)
    out.append(one)
    cash = Picture("Cash", 64, 48)
    bill(cash, 32, 24)
    out.append(cash)
    coin_piles = [[(64, 64)], [(52, 68), (76, 62)], [(44, 72), (64, 60), (84, 72)],
                  [(40, 78), (60, 78), (80, 78), (50, 60), (70, 60)],
                  [(34, 84), (54, 84), (74, 84), (94, 84), (44, 66), (64, 66), (84, 66), (54, 48), (74, 48)]]
    for i, pile in enumerate(coin_piles):
        p = Picture("Coins%d" % i, 128, 128)
        for x, y in pile:
            coin(p, x, y)
        out.append(p)
    chest = Picture("Coins5", 128, 128)
    chest.rect(20, 56, 88, 52, "#8a5a2a", INK, 4, 6)
    chest.path("M20 60 Q64 24 108 60 Z", "#a87a4a", INK, 4)
    for x, y in ((44, 52), (64, 44), (84, 52)):
        coin(chest, x, y, 12)
    chest.rect(58, 70, 12, 16, "#f2c14e", INK, 3)
    out.append(chest)
    for i in range(6):
        p = Picture("Cash%d" % i, 128, 128)
        count = [1, 2, 3, 5, 7, 9][i]
        for k in range(count):
            bill(p, 64 + (k % 3 - 1) * 10, 84 - k * 7, (k % 2) * 6 - 3)
        out.append(p)
    return out


def tournament_cup(index):
    colours = ["#c8743c", "#d7dbe2", "#f2c14e"]
    p = Picture("Tournament%d" % index, 128, 128)
    c = colours[index % 3]
    p.path("M40 24 H88 V52 Q88 80 64 84 Q40 80 40 52 Z", c, INK, 4)
    p.path("M40 32 Q20 32 24 50 Q28 62 42 62 M88 32 Q108 32 104 50 Q100 62 86 62", "none", INK, 5)
    p.rect(58, 84, 12, 16, c, INK, 3)
    p.rect(42, 100, 44, 12, mix(c, "#000000", 0.3), INK, 3, 3)
    p.poly(star_points(64, 50, 12, 5), "#ffffff")
    return p


def build(sheets, catalogue, countries):
    flags = sheets["Flags"]
    for c in countries:
        flags.put(flag_sprite(c["Flag"]))
    for court in catalogue["Courts"]:
        code = court["ShortCode"]
        sheets["Levels"].put(court_background(code))
        sheets["Levels"].put(court_floor(code))
        sheets["LevelEmblems"].put(court_emblem(code))
    for model in BASKET_MODELS:
        basket_art(model, sheets["Baskets"])
    for pack in catalogue["Packs"]:
        for s in pack_sprites(pack["Name"]):
            sheets["Packs"].put(s)
    for s in currency_sprites():
        sheets["Currency"].put(s)
    for t in catalogue["Tournaments"]:
        sheets["Tournaments"].put(tournament_cup(int(t["Index"])))
    for s in control_buttons():
        sheets["MatchControls"].put(s)


# ---- on-screen match controls: round buttons, drawn opaque (the match shows them half transparent) ----

def control_buttons():
    out = []
    for name, points in (("ButtonLeft", [(84, 34), (40, 64), (84, 94)]), ("ButtonRight", [(44, 34), (88, 64), (44, 94)])):
        p = Picture(name, 128, 128)
        p.circle(64, 64, 58, "#f4f6f8", INK, 5)
        p.circle(64, 64, 48, "none", "#d7dbe2", 4)
        p.poly(points, "#e8782a", INK, 5)
        out.append(p)
    p = Picture("ButtonThrow", 128, 128)
    p.circle(64, 64, 58, "#f4f6f8", INK, 5)
    p.circle(64, 64, 40, "#e8782a", INK, 5)
    p.path("M24 64 H104 M64 24 V104 M36 36 Q56 64 36 92 M92 36 Q72 64 92 92", "none", INK, 4)
    p.circle(64, 64, 40, "none", INK, 5)
    out.append(p)
    return out
