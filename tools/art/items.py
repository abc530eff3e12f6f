"""Boots, team emblems, basketballs and the pants card art."""

from svg import INK, LINE, WHITE, Sprite, ellipse, circle, rrect, rect, poly, smooth, mix, outline_width
from shapes import star_points

# ---- boots (pivot at the ankle, the sole 0.1 below it, the toe forward) ----

BOOT_BOX = (-0.17, -0.17, 0.31, 0.26)
BRANDS = {
    "Zephyr": ("#f4f6f8", "#4fa3e0", "#dfe4ea"),
    "Kestrel": ("#34323d", "#f08a24", "#f4f4f6"),
    "Torvald": ("#c8302c", "#f4f4f6", "#3a3a44"),
    "Quill": ("#6b3fa0", "#f2c14e", "#f4f4f6"),
}
COLLAR = {1: 0.045, 2: 0.09, 3: 0.155, 4: 0.125}


def boot_upper(base):
    top = COLLAR[base]
    return smooth([(-0.085, -0.07), (-0.09, top - 0.02), (-0.06, top), (0.03, top - 0.005), (0.06, top - 0.03),
                   (0.08, -0.005), (0.17, -0.03), (0.215, -0.06), (0.215, -0.08), (0.0, -0.08)], True, 0.4)


def boot_sole():
    return rrect(-0.095, -0.10, 0.225, -0.065, 0.02)


def boot_shapes(base):
    return [boot_upper(base), boot_sole()]


def boot_sprite(brand, base):
    upper_c, accent, sole_c = BRANDS[brand]
    s = Sprite("%s_%d" % (brand, base), BOOT_BOX)
    upper = boot_upper(base)
    cid = s.shaded(upper, upper_c, mix(upper_c, "#000000", 0.2))
    stripe = smooth([(-0.06, -0.03), (0.05, 0.0), (0.15, -0.02), (0.05, -0.045)], True, 0.4)
    inner = ['<path d="%s" fill="%s"/>' % (stripe, accent)]
    if base == 3:
        inner.append('<path d="%s" fill="%s"/>' % (rect(-0.1, COLLAR[3] - 0.03, 0.1, COLLAR[3] + 0.01), accent))
    if base == 4:
        inner.append('<path d="%s" fill="%s"/>' % (rect(-0.1, 0.02, 0.1, 0.05), accent))
    s.clipped(cid, inner)
    s.path(upper, "none", INK, LINE * 0.7)
    for k in range(3 if base >= 2 else 2):
        y = -0.01 + k * 0.03
        s.line("M%s %s L%s %s" % (0.025, y, 0.065, y - 0.012), INK, LINE * 0.7)
    s.shaded(boot_sole(), sole_c, mix(sole_c, "#000000", 0.2), shift=0.012)
    s.path(boot_sole(), "none", INK, LINE * 0.7)
    return s


def boot_outline(base, size_name, size):
    return Sprite("%d_%s" % (base, size_name), BOOT_BOX).silhouette(boot_shapes(base), outline_width(size))


# ---- team emblems (full name; 128 pixels, 100 per unit) ----

EMBLEM_BOX = (-0.64, -0.64, 0.64, 0.64)
EMBLEMS = {
    # short code: (icon, ring colour, field colour, icon colour)
    "DEFAULT": ("star", "#2a2433", "#8d8a90", "#f4f4f6"),
    "GULLS": ("gull", "#1c3f6e", "#6fb7e8", "#f4f4f6"),
    "ANVILS": ("anvil", "#3a3a44", "#c8302c", "#d7dbe2"),
    "COMETS": ("comet", "#2f2466", "#6b3fa0", "#f2c14e"),
    "FOXES": ("fox", "#6e2c10", "#f08a24", "#f4f4f6"),
    "PINES": ("pine", "#163d2a", "#2e8a57", "#e8f2e0"),
    "TIDES": ("wave", "#0f3d4c", "#2aa39a", "#f4f4f6"),
    "BOLTS": ("bolt", "#2a2433", "#f2c14e", "#2a2433"),
    "OWLS": ("owl", "#3d2a1c", "#a87a4a", "#f4e4c0"),
}
VARIANT_FIELDS = ["#c8302c", "#2f4a8a", "#34323d"]


def star(cx, cy, r_out, r_in):
    return poly(star_points(cx, cy, r_out, r_in))


def icon_shapes(icon):
    if icon == "star":
        return [star(0, 0, 0.34, 0.15)]
    if icon == "gull":
        return [smooth([(-0.38, 0.05), (-0.2, 0.16), (0.0, 0.0), (0.2, 0.16), (0.38, 0.05), (0.2, 0.08), (0.0, -0.08),
                        (-0.2, 0.08)], True, 0.3)]
    if icon == "anvil":
        return [poly([(-0.36, 0.16), (0.36, 0.16), (0.3, 0.06), (0.12, 0.02), (0.16, -0.16), (0.26, -0.24), (-0.26, -0.24),
                      (-0.16, -0.16), (-0.12, 0.02), (-0.24, 0.06), (-0.42, 0.14)])]
    if icon == "comet":
        return [circle(0.14, 0.12, 0.15), poly([(0.02, 0.22), (-0.38, -0.3), (0.22, 0.0)])]
    if icon == "fox":
        return [poly([(-0.3, 0.3), (-0.12, 0.12), (0.12, 0.12), (0.3, 0.3), (0.28, 0.0), (0.0, -0.32), (-0.28, 0.0)])]
    if icon == "pine":
        return [poly([(0.0, 0.38), (0.2, 0.1), (0.1, 0.1), (0.28, -0.14), (0.16, -0.14), (0.32, -0.32), (-0.32, -0.32),
                      (-0.16, -0.14), (-0.28, -0.14), (-0.1, 0.1), (-0.2, 0.1)])]
    if icon == "wave":
        return [smooth([(-0.38, -0.1), (-0.2, 0.12), (0.02, 0.2), (0.2, 0.08), (0.08, 0.02), (0.18, -0.06), (0.38, -0.02),
                        (0.38, -0.24), (-0.38, -0.24)], True, 0.4)]
    if icon == "bolt":
        return [poly([(0.08, 0.4), (-0.22, -0.02), (-0.02, -0.02), (-0.1, -0.4), (0.22, 0.06), (0.02, 0.06)])]
    # owl
    return [smooth([(-0.26, 0.3), (0.0, 0.2), (0.26, 0.3), (0.28, -0.1), (0.0, -0.34), (-0.28, -0.1)], True, 0.4)]


def emblem_sprite(name, icon, ring, field, colour):
    s = Sprite(name, EMBLEM_BOX, ppu=100)
    shield = smooth([(-0.5, 0.5), (0.0, 0.58), (0.5, 0.5), (0.5, 0.0), (0.0, -0.6), (-0.5, 0.0)], True, 0.4)
    s.path(shield, ring, INK, 0.04)
    inner = smooth([(-0.4, 0.42), (0.0, 0.48), (0.4, 0.42), (0.4, 0.0), (0.0, -0.48), (-0.4, 0.0)], True, 0.4)
    s.shaded(inner, field, mix(field, "#000000", 0.2), shift=0.05)
    for d in icon_shapes(icon):
        s.path(d, colour, INK, 0.03)
    if icon == "owl":
        for x in (-0.1, 0.1):
            s.path(circle(x, 0.08, 0.07), "#ffffff", INK, 0.025)
            s.path(circle(x, 0.08, 0.03), INK)
    if icon == "fox":
        for x in (-0.09, 0.09):
            s.path(circle(x, 0.02, 0.03), INK)
    return s


def slamvik_emblem():
    # Drawn white: the jersey tints it with its number colour.
    s = Sprite("SLAMVIK2", EMBLEM_BOX, ppu=100)
    s.path(circle(0, 0, 0.5), "none", WHITE, 0.08)
    s.path(circle(0, 0.0, 0.3), WHITE)
    for d in ("M-0.3 0 L0.3 0", "M0 -0.3 L0 0.3", "M-0.2 -0.22 Q0 0 -0.2 0.22", "M0.2 -0.22 Q0 0 0.2 0.22"):
        s.line(d, "#9a9a9a", 0.035)
    s.path(star(0.38, 0.38, 0.13, 0.055), WHITE)
    return s


# ---- basketballs (pivot at the centre; radius 0.5 unit at 100 pixels per unit) ----

BALLS = {
    "Ball_Classic": ("#e8782a", "#b8541a", INK),
    "Ball_Street": ("#8a4a2a", "#5e3018", "#f4f4f6"),
    "Ball_Flame": ("#e84a1c", "#a82a10", "#f2c14e"),
    "Ball_Gold": ("#f2c14e", "#c8922a", "#7a5214"),
}


def ball_sprite(name, base, shade, seam):
    s = Sprite(name, (-0.55, -0.55, 0.55, 0.55), ppu=100)
    d = circle(0, 0, 0.5)
    light = '<path d="%s" fill="#ffffff" opacity="0.35"/>' % ellipse(-0.2, 0.22, 0.14, 0.09)
    cid = s.shaded(d, base, shade, light, 0.08)
    seams = ["M-0.5 0 L0.5 0", "M0 -0.5 L0 0.5", "M-0.33 -0.38 Q-0.1 0 -0.33 0.38", "M0.33 -0.38 Q0.1 0 0.33 0.38"]
    s.clipped(cid, ['<path d="%s" fill="none" stroke="%s" stroke-width="0.035"/>' % (sd, seam) for sd in seams])
    if name == "Ball_Flame":
        flame = smooth([(-0.42, -0.2), (-0.2, 0.05), (-0.25, 0.3), (0.0, 0.12), (0.1, 0.4), (0.22, 0.1), (0.42, 0.2),
                        (0.3, -0.3)], True, 0.4)
        s.clipped(cid, ['<path d="%s" fill="#f2c14e" opacity="0.55"/>' % flame])
    s.path(d, "none", INK, 0.04)
    return s


def pants_card():
    s = Sprite("Shorts", (-0.5, -0.5, 0.5, 0.5), ppu=100)
    d = smooth([(-0.34, 0.34), (0.34, 0.34), (0.4, -0.36), (0.06, -0.36), (0.0, -0.05), (-0.06, -0.36), (-0.4, -0.36)],
               True, 0.15)
    s.shaded(d, "#ececec", "#c2c2c2", shift=0.05)
    s.path(rect(-0.35, 0.24, 0.35, 0.34), "#c2c2c2", INK, 0.03)
    s.path(d, "none", INK, 0.035)
    return s


def build(sheets, catalogue):
    boots = sheets["Boots"]
    for b in catalogue["Boots"]:
        name = b["ShortCode"]
        if name not in boots.sprites:
            boots.put(boot_sprite(b["Brand"], int(b["Base"])))
    for base in range(1, 5):
        boots.put(boot_outline(base, "15", 11))
        boots.put(boot_outline(base, "12", 5))

    emblems = sheets["Emblems"]
    for code, spec in EMBLEMS.items():
        emblems.put(emblem_sprite(code, *spec))
    emblems.put(slamvik_emblem())
    for e in catalogue["Emblems"]:
        code = e["ShortCode"]
        key = code.upper()
        for v in range(1, int(e.get("VariantCount", 0)) + 1):
            icon, ring, field, colour = EMBLEMS[key]
            emblems.put(emblem_sprite(code + str(v), icon, ring, VARIANT_FIELDS[(v - 1) % 3], colour))

    balls = sheets["Basketballs"]
    for name, spec in BALLS.items():
        balls.put(ball_sprite(name, *spec))

    sheets["Pants"].put(pants_card())
