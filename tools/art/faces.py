"""Faces, their outlines and the headwear.

Every authored player gets six faces, "<ShortCode>_Normal", "_Happy", "_Smug", "_Shocked",
"_Angry" and "_Dead", drawn in the player's own skin tone from one of six face designs (the
player's `Face`), with hair and details chosen from the player's short code. Faces look to the
right (the way a player faces) in a three-quarter view. The head's pivot is the neck joint; the
head's centre is 0.32 above it, as on the rig.
"""

import math
import zlib

from svg import INK, LINE, WHITE, Sprite, ellipse, circle, rrect, rect, poly, smooth, mix, hexcolour
from shapes import ribbon

CX, CY = 0.0, 0.32
FACE_BOX = (-0.48, -0.12, 0.48, 0.84)
FACE_OUTLINE = 0.03
EXPRESSIONS = ("Normal", "Happy", "Smug", "Shocked", "Angry", "Dead")

# Radii of the six head shapes at 0, 30, ..., 330 degrees (0 to the right, 90 up).
HEADS = {
    1: [0.285, 0.29, 0.29, 0.29, 0.29, 0.29, 0.285, 0.28, 0.28, 0.285, 0.295, 0.29],   # round
    2: [0.29, 0.28, 0.28, 0.285, 0.28, 0.28, 0.29, 0.30, 0.31, 0.305, 0.315, 0.30],    # square jaw
    3: [0.26, 0.27, 0.30, 0.31, 0.30, 0.27, 0.26, 0.27, 0.29, 0.305, 0.30, 0.27],      # long oval
    4: [0.31, 0.30, 0.275, 0.265, 0.275, 0.30, 0.31, 0.30, 0.29, 0.28, 0.30, 0.31],    # wide
    5: [0.29, 0.30, 0.30, 0.29, 0.30, 0.30, 0.29, 0.265, 0.25, 0.265, 0.295, 0.27],    # heart
    6: [0.30, 0.285, 0.265, 0.26, 0.265, 0.285, 0.30, 0.32, 0.32, 0.31, 0.32, 0.32],   # heavy jaw
}
# Eye radii, brow weight and mouth width of each design.
EYES = {1: (0.052, 0.062), 2: (0.045, 0.05), 3: (0.046, 0.056), 4: (0.04, 0.045), 5: (0.053, 0.063), 6: (0.042, 0.04)}
BROW = {1: 0.022, 2: 0.032, 3: 0.022, 4: 0.028, 5: 0.018, 6: 0.036}
MOUTH = {1: 0.11, 2: 0.13, 3: 0.1, 4: 0.13, 5: 0.09, 6: 0.14}

HAIR_COLOURS = ["#221c1f", "#4a2e22", "#7b4a2a", "#a24a26", "#d8ad55", "#221c1f", "#e8dcc0", "#8d8a90",
                "#4a2e22", "#2aa39a", "#221c1f", "#e0609a"]
MALE_STYLES = ["buzz", "flattop", "afro", "curls", "spiky", "sidepart", "bald", "mohawk", "cornrows"]
FEMALE_STYLES = ["ponytail", "bun", "long", "afropuffs", "braids", "bob"]
COVERING = {2, 3, 4}  # beanie, cap and bandana cover the top of the head
LOW_STYLES = {"buzz", "cornrows", "sidepart", "bald", "curls", "ponytail", "braids", "long", "bob"}


def head_points(design, grow=0.0):
    out = []
    for i, r in enumerate(HEADS[design]):
        a = math.radians(30 * i)
        out.append((CX + (r + grow) * math.cos(a), CY + (r + grow) * math.sin(a)))
    return out


def head_path(design, grow=0.0):
    return smooth(head_points(design, grow), True, 0.55)


def radius_at(design, degrees):
    radii = HEADS[design]
    t = (degrees % 360) / 30.0
    i = int(t)
    return radii[i % 12] + (radii[(i + 1) % 12] - radii[i % 12]) * (t - i)


def on_head(design, degrees, grow=0.0):
    r = radius_at(design, degrees) + grow
    a = math.radians(degrees)
    return CX + r * math.cos(a), CY + r * math.sin(a)


def arc(design, a0, a1, grow=0.0, steps=8):
    return [on_head(design, a0 + (a1 - a0) * i / steps, grow) for i in range(steps + 1)]


class Look:
    """What one player's face is made of."""

    def __init__(self, player):
        self.code = player["ShortCode"]
        self.design = int(player.get("Face", 1))
        self.skin = hexcolour(int(player["SkinTone"]))
        self.female = int(player.get("BodyType_", 0)) == 3
        self.headwear = int(player.get("Headwear", 0))
        h = zlib.crc32(self.code.encode())
        styles = FEMALE_STYLES if self.female else MALE_STYLES
        if self.headwear in COVERING:
            styles = [s for s in styles if s in LOW_STYLES]
        self.style = styles[h % len(styles)]
        self.hair = HAIR_COLOURS[(h // 7) % len(HAIR_COLOURS)]
        self.beard = None
        if not self.female:
            self.beard = {4: "beard", 6: "goatee"}.get(self.design, ["none", "none", "stubble", "moustache"][(h // 11) % 4])
        self.freckles = (h // 13) % 5 == 0 or self.design == 3
        self.shade = mix(self.skin, "#3a1f1a", 0.25)
        self.light = mix(self.skin, "#ffffff", 0.25)
        self.lips = mix(self.skin, "#b03a48", 0.45)


# ---- hair ----

def hair_back(look):
    """Hair behind the head (drawn first)."""
    s = look.style
    if s == "afro":
        bumps = [circle(CX - 0.02 + 0.34 * math.cos(math.radians(a)), CY + 0.06 + 0.34 * math.sin(math.radians(a)),
                        0.09) for a in range(-10, 200, 22)]
        return [circle(CX - 0.02, CY + 0.07, 0.36)] + bumps
    if s == "ponytail":
        return [ribbon([(CX - 0.22, CY + 0.12), (CX - 0.34, CY + 0.06), (CX - 0.40, CY - 0.06), (CX - 0.38, CY - 0.18)],
                       [0.12, 0.13, 0.11, 0.05])]
    if s == "bun":
        return [circle(CX - 0.13, CY + 0.31, 0.105)]
    if s == "long":
        return [smooth([(CX - 0.30, CY + 0.18), (CX - 0.36, CY - 0.02), (CX - 0.34, CY - 0.30), (CX - 0.10, CY - 0.30),
                        (CX - 0.05, CY + 0.2)], True, 0.5)]
    if s == "afropuffs":
        return [circle(CX - 0.22, CY + 0.26, 0.12), circle(CX + 0.08, CY + 0.33, 0.11)]
    if s == "braids":
        return [ribbon([(CX - 0.24, CY + 0.05), (CX - 0.30, CY - 0.12), (CX - 0.30, CY - 0.30)], [0.06, 0.055, 0.04]),
                ribbon([(CX - 0.16, CY - 0.02), (CX - 0.20, CY - 0.18), (CX - 0.19, CY - 0.33)], [0.055, 0.05, 0.035])]
    if s == "bob":
        return [smooth([(CX - 0.32, CY + 0.16), (CX - 0.34, CY - 0.12), (CX - 0.14, CY - 0.16), (CX - 0.02, CY + 0.1)],
                       True, 0.5)]
    return []


def hair_cap(look, hairline_front=62, hairline_back=235, depth=0.0):
    """The hair on the skull: over the top and the back of the head, down to a hairline that runs
    from the forehead back over the temple, round in front of the ear and down to the nape."""
    d = look.design
    outer = arc(d, hairline_front - 6, hairline_back, 0.014 + depth, 14)
    nape = on_head(d, hairline_back + 4, -0.035)
    inner = [nape, (CX - 0.16, CY - 0.03), (CX - 0.13, CY + 0.09), (CX - 0.05, CY + 0.15), (CX + 0.06, CY + 0.2),
             on_head(d, hairline_front, -0.045)]
    return smooth(outer + inner, True, 0.45)


def hair_front(look):
    """Hair over the skull (drawn over the skin, under the features)."""
    s = look.style
    d = look.design
    if s == "bald":
        return []
    if s == "flattop":
        return [hair_cap(look), rrect(CX - 0.23, CY + 0.16, CX + 0.19, CY + 0.45, 0.05)]
    if s == "afro":
        return [hair_cap(look, 50, 235, 0.02)]
    if s == "curls":
        bumps = [circle(*on_head(d, a, 0.01), 0.055) for a in range(50, 200, 20)]
        return [hair_cap(look)] + bumps
    if s == "spiky":
        spikes = []
        for a in range(55, 200, 24):
            (x0, y0), (x1, y1) = on_head(d, a - 10, -0.01), on_head(d, a + 10, -0.01)
            tx, ty = on_head(d, a, 0.10)
            spikes.append(poly([(x0, y0), (tx, ty), (x1, y1)]))
        return [hair_cap(look)] + spikes
    if s == "sidepart":
        sweep = smooth([on_head(d, 60, 0.02), on_head(d, 95, 0.06), on_head(d, 140, 0.03), (CX - 0.05, CY + 0.2),
                        (CX + 0.12, CY + 0.17)], True, 0.5)
        return [hair_cap(look), sweep]
    if s == "mohawk":
        return [ribbon([on_head(d, 50, -0.02), on_head(d, 80, 0.05), on_head(d, 120, 0.06), on_head(d, 165, 0.02)],
                       [0.05, 0.10, 0.10, 0.06], False)]
    if s == "cornrows":
        return [hair_cap(look, 65, 230)]
    if s in ("ponytail", "braids", "bun", "afropuffs"):
        return [hair_cap(look, 60, 235)]
    if s in ("long", "bob"):
        fringe = smooth([on_head(d, 50, 0.015), on_head(d, 100, 0.03), on_head(d, 190, 0.02), (CX - 0.2, CY + 0.05),
                         (CX - 0.08, CY + 0.16), (CX + 0.15, CY + 0.15)], True, 0.5)
        return [fringe]
    return [hair_cap(look)]  # buzz


def hair_details(s, look):
    if look.style == "cornrows":
        for k in range(4):
            a = 80 + k * 30
            x0, y0 = on_head(look.design, a - 20, -0.02)
            x1, y1 = on_head(look.design, a + 10, -0.05)
            s.line("M%s %s Q%s %s %s %s" % (x0, y0, (x0 + x1) / 2 + 0.02, (y0 + y1) / 2 - 0.03, x1, y1),
                   mix(look.hair, "#000000", 0.4), LINE)
    if look.style == "ponytail":
        s.path(rrect(CX - 0.32, CY + 0.04, CX - 0.26, CY + 0.12, 0.02), "#c8302c", INK, LINE * 0.7)
    if look.style in ("buzz", "mohawk", "bald"):
        x, y = on_head(look.design, 125, -0.07)
        s.add('<path d="%s" fill="#ffffff" opacity="0.28"/>' % ellipse(x, y, 0.06, 0.03))


def beard_shapes(look):
    d = look.design
    if look.beard == "beard":
        return [smooth(arc(d, 250, 335, 0.012, 6) + [(CX + 0.2, CY - 0.12), (CX + 0.12, CY - 0.2), (CX + 0.05, CY - 0.13),
                                                      (CX - 0.06, CY - 0.14)], True, 0.5)]
    if look.beard == "goatee":
        return [smooth([(CX + 0.05, CY - 0.18), (CX + 0.17, CY - 0.17), (CX + 0.14, CY - 0.27), (CX + 0.08, CY - 0.28)],
                       True, 0.5)]
    if look.beard == "moustache":
        return [smooth([(CX + 0.05, CY - 0.095), (CX + 0.12, CY - 0.075), (CX + 0.20, CY - 0.1), (CX + 0.12, CY - 0.11)],
                       True, 0.5)]
    return []


# ---- features ----

EYE_NEAR = (CX + 0.02, CY + 0.035)
EYE_FAR = (CX + 0.165, CY + 0.035)


def eyes(s, look, expression):
    rx, ry = EYES[look.design]
    brow = BROW[look.design]
    for k, (ex, ey) in enumerate((EYE_NEAR, EYE_FAR)):
        w = rx * (1 if k == 0 else 0.82)
        h = ry
        if expression == "Shocked":
            w, h = w * 1.22, h * 1.22
        top = ey + h
        if expression == "Happy":
            s.line("M%s %s Q%s %s %s %s" % (ex - w, ey - 0.01, ex, ey + h * 1.2, ex + w, ey - 0.01), INK, LINE * 1.3)
        elif expression == "Dead":
            for sx in (-1, 1):
                s.line("M%s %s L%s %s" % (ex - w * 0.8, ey + sx * h * 0.8, ex + w * 0.8, ey - sx * h * 0.8), INK,
                       LINE * 1.3)
        else:
            eye = ellipse(ex, ey, w, h)
            cid = s.clip(eye)
            s.path(eye, WHITE)
            pr = w * (0.32 if expression == "Shocked" else 0.5)
            px = ex + w * 0.25
            inner = ['<path d="%s" fill="%s"/>' % (circle(px, ey - h * 0.1, pr), INK),
                     '<path d="%s" fill="#ffffff"/>' % circle(px - pr * 0.35, ey + pr * 0.2, pr * 0.3)]
            if expression == "Smug":
                inner.append('<path d="%s" fill="%s"/>' % (rect(ex - w - 0.01, ey + 0.005, ex + w + 0.01, ey + h + 0.01),
                                                          look.skin))
                top = ey + 0.01
            if expression == "Angry":
                slope = 1 if k == 0 else -1
                inner.append('<path d="%s" fill="%s"/>' % (poly([(ex - w - 0.01, ey + h * (0.2 + 0.5 * slope)),
                                                                  (ex + w + 0.01, ey + h * (0.2 - 0.5 * slope)),
                                                                  (ex + w + 0.01, ey + h + 0.02),
                                                                  (ex - w - 0.01, ey + h + 0.02)]), look.skin))
                top = ey + h * 0.6
            s.clipped(cid, inner)
            s.path(eye, "none", INK, LINE)
            if expression in ("Smug", "Angry"):  # the lid's edge, tilted when angry
                tilt = 0.5 * h * (1 if k == 0 else -1) if expression == "Angry" else 0
                s.line("M%s %s L%s %s" % (ex - w, top + tilt - 0.008, ex + w, top - tilt - 0.008), INK, LINE * 1.2)
            if look.female and expression != "Shocked":
                s.line("M%s %s L%s %s" % (ex + w * 0.7, ey + h * 0.7, ex + w * 1.15, ey + h * 1.05), INK, LINE * 0.8)
        # brows
        by = ey + ry + 0.035
        if expression == "Shocked":
            s.line("M%s %s Q%s %s %s %s" % (ex - w, by + 0.02, ex, by + 0.06, ex + w, by + 0.025), look.hair, brow)
        elif expression == "Angry":
            slope = 1 if k == 0 else -1
            s.line("M%s %s L%s %s" % (ex - w, by + 0.02 * slope, ex + w, by - 0.025 * slope), look.hair, brow * 1.15)
        elif expression == "Smug" and k == 1:
            s.line("M%s %s Q%s %s %s %s" % (ex - w, by + 0.01, ex, by + 0.045, ex + w, by + 0.02), look.hair, brow)
        elif expression == "Dead":
            s.line("M%s %s L%s %s" % (ex - w, by - 0.01, ex + w, by - 0.01), look.hair, brow * 0.9)
        else:
            s.line("M%s %s Q%s %s %s %s" % (ex - w, by - 0.005, ex, by + 0.012, ex + w, by - 0.002), look.hair, brow)


def mouth(s, look, expression):
    w = MOUTH[look.design] / 2
    mx, my = CX + 0.115, CY - 0.145
    if expression == "Normal":
        s.line("M%s %s Q%s %s %s %s" % (mx - w, my + 0.01, mx, my - 0.035, mx + w, my + 0.018), INK, LINE * 1.1)
    elif expression == "Happy":
        d = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (mx - w - 0.01, my + 0.02, mx + w + 0.01, my + 0.03,
                                                             mx + w * 0.7, my - 0.1, mx, my - 0.095, mx - w * 0.8,
                                                             my - 0.08, mx - w - 0.01, my + 0.02)
        cid = s.clip(d)
        s.path(d, "#5a1f26")
        s.clipped(cid, ['<path d="%s" fill="#ffffff"/>' % rect(mx - w - 0.02, my - 0.005, mx + w + 0.02, my + 0.04),
                        '<path d="%s" fill="#e0607a"/>' % ellipse(mx, my - 0.095, w * 0.6, 0.035)])
        s.path(d, "none", INK, LINE)
        for cx in (EYE_NEAR[0] - 0.04, EYE_FAR[0] + 0.05):
            s.add('<path d="%s" fill="#e86a6a" opacity="0.3"/>' % ellipse(cx, CY - 0.06, 0.045, 0.025))
    elif expression == "Smug":
        s.line("M%s %s Q%s %s %s %s" % (mx - w * 0.8, my - 0.005, mx + 0.01, my - 0.025, mx + w + 0.01, my + 0.04),
               INK, LINE * 1.1)
    elif expression == "Shocked":
        d = ellipse(mx, my - 0.03, 0.035, 0.05)
        s.path(d, "#5a1f26", INK, LINE)
    elif expression == "Angry":
        d = rrect(mx - w, my - 0.05, mx + w, my + 0.01, 0.02)
        s.path(d, "#ffffff", INK, LINE)
        s.line("M%s %s L%s %s" % (mx - w, my - 0.02, mx + w, my - 0.02), INK, LINE * 0.7)
        for x in (mx - w / 3, mx + w / 3):
            s.line("M%s %s L%s %s" % (x, my - 0.05, x, my + 0.01), INK, LINE * 0.7)
    else:  # Dead
        s.line("M%s %s Q%s %s %s %s Q%s %s %s %s" % (mx - w, my, mx - w / 2, my + 0.025, mx, my, mx + w / 2, my - 0.025,
                                                   mx + w, my), INK, LINE * 1.1)
        tongue = smooth([(mx + 0.0, my - 0.005), (mx + 0.055, my - 0.005), (mx + 0.05, my - 0.06),
                         (mx + 0.025, my - 0.075), (mx + 0.002, my - 0.05)], True, 0.5)
        s.path(tongue, "#e0607a", INK, LINE * 0.8)
    if look.female and expression in ("Normal", "Smug"):
        s.line("M%s %s L%s %s" % (mx - w * 0.5, CY - 0.153, mx + w * 0.5, CY - 0.15), look.lips, LINE * 0.9)


def face_shapes(look):
    """The silhouette of a face: what its outline follows."""
    d = look.design
    return (hair_back(look) + [head_path(d), neck(), ear(look), nose(look)] + hair_front(look) + beard_shapes(look))


def neck():
    return rrect(CX - 0.075, -0.035, CX + 0.085, CY - 0.12, 0.03)


def ear(look):
    return ellipse(CX - 0.155, CY - 0.01, 0.05, 0.065)


def nose(look):
    x, y = on_head(look.design, 352, -0.01)
    return ellipse(x, y, 0.048 if look.design in (2, 6) else 0.04, 0.042)


def face_sprite(look, expression):
    s = Sprite("%s_%s" % (look.code, expression), FACE_BOX)
    for d in hair_back(look):
        s.path(d, look.hair)
    s.shaded(neck(), look.shade, mix(look.shade, "#000000", 0.15))
    head = head_path(look.design)
    light = '<path d="%s" fill="%s" opacity="0.55"/>' % (ellipse(CX - 0.1, CY + 0.16, 0.09, 0.06), look.light)
    cid = s.shaded(head, look.skin, look.shade, light, 0.045)
    if look.beard == "stubble":
        s.clipped(cid, ['<path d="%s" fill="%s" opacity="0.25"/>' % (
            smooth(arc(look.design, 220, 350, 0.02, 8) + [(CX + 0.2, CY - 0.06), (CX - 0.1, CY - 0.02)], True, 0.5),
            look.hair)])
    s.path(ear(look), mix(look.skin, look.shade, 0.3), INK, LINE * 0.8)
    s.line("M%s %s Q%s %s %s %s" % (CX - 0.14, CY + 0.03, CX - 0.18, CY - 0.01, CX - 0.145, CY - 0.045), INK,
           LINE * 0.8)
    for d in hair_front(look):
        s.path(d, look.hair)
    hair_details(s, look)
    s.path(nose(look), look.skin)
    nx, ny = on_head(look.design, 352, -0.01)
    s.line("M%s %s Q%s %s %s %s" % (nx - 0.02, ny + 0.035, nx - 0.045, ny, nx - 0.015, ny - 0.035), INK, LINE * 0.9)
    if look.freckles:
        for fx, fy in ((0.06, -0.05), (0.09, -0.035), (0.12, -0.055), (0.2, -0.04), (0.23, -0.055)):
            s.path(circle(CX + fx, CY + fy, 0.007), mix(look.skin, "#5a3020", 0.5))
    eyes(s, look, expression)
    for d in beard_shapes(look):
        s.path(d, look.hair)
    mouth(s, look, expression)
    return s


def face_outline(look, expression):
    s = Sprite("%s_%s" % (look.code, expression), FACE_BOX)
    return s.silhouette(face_shapes(look), FACE_OUTLINE)


# ---- headwear (own colours; pivot at the neck like the faces) ----

HEADWEAR_BOX = FACE_BOX
DOME_R = 0.335  # covers the tallest head shape


def dome(bottom, grow=0.0):
    pts = [(CX + (DOME_R + grow) * math.cos(math.radians(a)), CY + 0.01 + (DOME_R + grow) * math.sin(math.radians(a)))
           for a in range(0, 181, 15)]
    return smooth(pts + [(CX - DOME_R - grow, bottom - grow), (CX + DOME_R + grow, bottom - grow)], True, 0.35)


def band(y0, y1, tilt=0.03):
    return smooth([(CX - 0.335, y0 - tilt), (CX + 0.0, y0 + 0.005), (CX + 0.325, y0 + tilt), (CX + 0.325, y1 + tilt),
                   (CX + 0.0, y1 + 0.005), (CX - 0.335, y1 - tilt)], True, 0.3)


def headwear_shapes(n):
    if n == 1:  # headband
        return [band(CY + 0.14, CY + 0.215)]
    if n == 2:  # beanie with a cuff and a pompom
        return [dome(CY + 0.1), band(CY + 0.09, CY + 0.19, 0.0), circle(CX - 0.2, CY + 0.33, 0.075)]
    if n == 3:  # cap with the brim forward
        return [dome(CY + 0.13), smooth([(CX + 0.12, CY + 0.17), (CX + 0.46, CY + 0.14), (CX + 0.48, CY + 0.105),
                                         (CX + 0.2, CY + 0.11)], True, 0.4)]
    if n == 4:  # bandana tied at the back
        return [dome(CY + 0.12), ribbon([(CX - 0.30, CY + 0.16), (CX - 0.40, CY + 0.10), (CX - 0.43, CY + 0.02)],
                                        [0.07, 0.06, 0.03]),
                ribbon([(CX - 0.30, CY + 0.16), (CX - 0.38, CY + 0.2), (CX - 0.44, CY + 0.16)], [0.06, 0.05, 0.025]),
                circle(CX - 0.31, CY + 0.155, 0.04)]
    # 5: visor, a band and a brim
    return [band(CY + 0.13, CY + 0.2), smooth([(CX + 0.14, CY + 0.19), (CX + 0.47, CY + 0.16), (CX + 0.48, CY + 0.125),
                                               (CX + 0.2, CY + 0.13)], True, 0.4)]


HEADWEAR = {
    1: ("Headband", ["#c8302c", "#f4f4f6"]),
    2: ("Beanie", ["#2f4a8a", "#4466b0", "#f4f4f6"]),
    3: ("Cap", ["#2e8a57", "#226a43"]),
    4: ("Bandana", ["#f08a24", "#c86e18", "#c86e18", "#f08a24"]),
    5: ("Visor", ["#f4f4f6", "#2aa39a"]),
}


def headwear_sprite(n):
    title, colours = HEADWEAR[n]
    s = Sprite("Headwear%d_%s" % (n, title), HEADWEAR_BOX)
    for d, colour in zip(headwear_shapes(n), colours):
        s.shaded(d, colour, mix(colour, "#000000", 0.22), stroke=None)
        s.path(d, "none", INK, LINE * 0.8)
    if n == 1:
        cid = s.clip(headwear_shapes(1)[0])
        s.clipped(cid, ['<path d="%s" fill="#f4f4f6"/>' % band(CY + 0.17, CY + 0.185)])
    if n == 3:
        s.path(circle(CX - 0.02, CY + 0.345, 0.022), "#226a43", INK, LINE * 0.7)
        s.line("M%s %s Q%s %s %s %s" % (CX - 0.02, CY + 0.33, CX + 0.1, CY + 0.25, CX + 0.14, CY + 0.14), INK, LINE * 0.7)
    if n == 4:
        cid = s.clip(headwear_shapes(4)[0])
        s.clipped(cid, ['<path d="%s" fill="#ffffff"/>' % circle(CX + x, CY + y, 0.016)
                        for x, y in ((-0.2, 0.3), (-0.05, 0.38), (0.1, 0.34), (0.22, 0.24), (-0.12, 0.2), (0.05, 0.22))])
    if n == 5:
        cid = s.clip(headwear_shapes(5)[0])
        s.clipped(cid, ['<path d="%s" fill="#2aa39a"/>' % band(CY + 0.155, CY + 0.17)])
    return s


def headwear_outline(n):
    title, _ = HEADWEAR[n]
    return Sprite("Outline%d_%s" % (n, title), HEADWEAR_BOX).silhouette(headwear_shapes(n), FACE_OUTLINE)


def build(sheets, players, per_sheet=14):
    for index, player in enumerate(players):
        look = Look(player)
        number = index // per_sheet + 1
        faces = sheets["Players%d" % number]
        outlines = sheets["Outlines%d" % number]
        for expression in EXPRESSIONS:
            faces.put(face_sprite(look, expression))
            outlines.put(face_outline(look, expression))
    headwear = sheets["Headwear"]
    for n in HEADWEAR:
        headwear.put(headwear_sprite(n))
        headwear.put(headwear_outline(n))
