"""The item drawers' pieces (sheet "ItemDrawers") and the cards' pieces (sheet "Cards").

ItemDrawers: the flat jersey (shape behind, mask in front), its neck and arm rings, the shorts
and their leg and belt bands, the stand items sit on, the lock and the logo. The jersey and
shorts pieces share one 200 x 200 canvas, the drawer's own size, so every layer lines up when
stretched over the drawer; they are greys because the drawers tint them from the catalogue.

Cards: the card backs by rarity (Common, Rare, Elite, each with a "_Grey" twin for cards drawn
greyed out), the glows behind and over a card, the silhouette of an empty player slot, the
lock, the training bar's back, fill and level badge, and the advert and draft-ticket icons.

Pictures at 100 pixels per unit, drawn in pixels with y down (see world.Picture).
"""

from svg import INK, GREY_BASE, GREY_SHADE, mix
from world import Picture

D = 200  # the drawers' canvas
CARD_W, CARD_H = 240, 320
GOLD = "#ffd34d"

# Jersey outline on the drawer canvas: straps, arm holes down to the sides, a straight hem.
NECK_FRONT = (66, 134, 48)  # the front scoop: from x0 to x1 at the top, its curve's control depth
NECK_BACK = (66, 134, 24)   # the back, seen through the scoop, is cut higher
ARM_HOLES = ((50, 18, 52, 62), (150, 182, 148, 62))  # strap x, side x, control x, control y


def jersey_path(neck):
    x0, x1, depth = neck
    (ls, lside, lcx, cy), (rs, rside, rcx, _) = ARM_HOLES
    return ("M%d 8 Q100 %d %d 8 L%d 8 Q%d %d %d 74 L%d 192 L%d 192 L%d 74 Q%d %d %d 8 Z" %
            (x0, depth, x1, rs, rcx, cy, rside, rside - 1, lside + 1, lside, lcx, cy, ls))


def u_band(neck, inner, outer):
    """A band on the shirt along a scoop, from `inner` to `outer` pixels below its edge."""
    x0, x1, depth = neck
    return ("M%s 8 Q100 %s %s 8 L%s 8 Q100 %s %s 8 Z" %
            (x0 - inner, depth + 2 * inner, x1 + inner, x1 + outer, depth + 2 * outer, x0 - outer))


def arm_band(hole, inner, outer, left):
    """A band on the shirt along one arm hole, `inner` to `outer` pixels inside its edge."""
    strap, side, cx, cy = hole
    sgn = 1 if left else -1
    return ("M%s 8 Q%s %s %s 74 L%s %s Q%s %s %s 8 Z" %
            (strap + sgn * inner, cx + sgn * inner, cy + inner, side, side, 74 + outer - inner,
             cx + sgn * outer, cy + outer, strap + sgn * outer))


def drawer_piece(name, d, fill=GREY_BASE, shade=True):
    p = Picture(name, D, D)
    p.path(d, fill, INK, 4)
    if shade:  # lit from the top left: a darker right flank
        cid = p.uid("s")
        p.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        p.px('<rect x="128" y="0" width="72" height="200" fill="%s" opacity="0.45" clip-path="url(#%s)"/>' %
             (GREY_SHADE, cid))
    return p


def padlock(name, size, body="#c9ced8"):
    p = Picture(name, size, size)
    s = size / 64.0
    p.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (20 * s, 30 * s, 20 * s, 12 * s, 12 * s, 44 * s, 20 * s, 30 * s),
           "none", INK, 12 * s)
    p.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (20 * s, 30 * s, 20 * s, 12 * s, 12 * s, 44 * s, 20 * s, 30 * s),
           "none", "#e3e6ec", 6 * s)
    p.rect(10 * s, 28 * s, 44 * s, 32 * s, body, INK, 4 * s, 7 * s)
    p.rect(14 * s, 32 * s, 36 * s, 6 * s, "#ffffff", None, 0, 3 * s)
    p.circle(32 * s, 43 * s, 5 * s, INK)
    p.rect(30 * s, 44 * s, 4 * s, 9 * s, INK, None, 0, 2 * s)
    return p


def drawer_sprites():
    out = [drawer_piece("JerseyShape", jersey_path(NECK_BACK), GREY_SHADE, False),
           drawer_piece("JerseyMask", jersey_path(NECK_FRONT))]
    out.append(drawer_piece("RearRing", u_band(NECK_BACK, 0, 6), shade=False))
    out.append(drawer_piece("NeckInnerRing", u_band(NECK_FRONT, 0, 6), shade=False))
    out.append(drawer_piece("NeckOuterRing", u_band(NECK_FRONT, 6, 12), shade=False))
    for name, inner, outer in (("ArmInnerRing", 0, 6), ("ArmOuterRing", 6, 12)):
        d = arm_band(ARM_HOLES[0], inner, outer, True) + " " + arm_band(ARM_HOLES[1], inner, outer, False)
        out.append(drawer_piece(name, d, shade=False))

    # Shorts: waist across the top, two legs split in the middle.
    shorts = "M30 40 L170 40 L186 176 L110 184 L100 120 L90 184 L14 176 Z"
    out.append(drawer_piece("Shorts", shorts))
    out.append(drawer_piece("ShortsBeltTop", "M30 40 L170 40 L172 54 L28 54 Z", shade=False))
    out.append(drawer_piece("ShortsBeltLower", "M28 54 L172 54 L173 64 L27 64 Z", shade=False))
    out.append(drawer_piece("ShortsLegTop", "M32 64 L44 64 L34 176 L20 176 Z M156 64 L168 64 L180 176 L166 176 Z",
                            shade=False))
    out.append(drawer_piece("ShortsLegLower",
                            "M17 160 L93 166 L90 184 L14 176 Z M107 166 L183 160 L186 176 L110 184 Z", shade=False))

    base = Picture("Base", 200, 60)
    base.ellipse(100, 34, 92, 22, INK)
    base.ellipse(100, 28, 92, 22, "#5a6384", INK, 4)
    base.ellipse(94, 24, 70, 12, "#7a84a6")
    out.append(base)
    out.append(padlock("Lock", 64))

    logo = Picture("Logo", 48, 48)
    logo.circle(24, 24, 21, GREY_BASE, INK, 3)
    logo.path("M33 15 Q24 9 16 15 Q12 21 22 24 Q33 27 30 33 Q24 39 14 33", "none", INK, 5)
    out.append(logo)
    return out


# ---- cards ----

RARITIES = {  # name: face, edge, stripe
    "Common": ("#7f8fa8", "#c4cedb", "#93a2b9"),
    "Rare": ("#3563c9", "#8fb4ff", "#4a78de"),
    "Elite": ("#d99a1c", "#ffe38a", "#e8ae33"),
}


def grey(colour):
    v = round(int(colour[1:3], 16) * 0.299 + int(colour[3:5], 16) * 0.587 + int(colour[5:7], 16) * 0.114)
    return mix("#%02x%02x%02x" % (v, v, v), "#808080", 0.35)


def card_back(name, face, edge, stripe):
    p = Picture(name, CARD_W, CARD_H)
    cid = p.clip_rounded(22)
    p.rect(2, 2, CARD_W - 4, CARD_H - 4, face, INK, 4, 22)
    p.px('<g clip-path="url(#%s)">' % cid)
    for k in range(-2, 6):  # slanted stripes across the face
        x = k * 70
        p.poly([(x, CARD_H), (x + 34, CARD_H), (x + 34 + 160, 0), (x + 160, 0)], stripe)
    p.rect(0, 0, CARD_W, 70, "#ffffff", None, 0, 0).parts[-1] = p.parts[-1].replace("/>", ' fill-opacity="0.18"/>')
    p.px("</g>")
    p.rect(12, 12, CARD_W - 24, CARD_H - 24, "none", edge, 5, 14)
    p.rect(2, 2, CARD_W - 4, CARD_H - 4, "none", INK, 4, 22)
    return p


def card_sprites():
    out = []
    for name, (face, edge, stripe) in RARITIES.items():
        out.append(card_back(name, face, edge, stripe))
        out.append(card_back(name + "_Grey", grey(face), grey(edge), grey(stripe)))

    back = Picture("GlowBack", 300, 380)
    back.px('<defs><radialGradient id="gb" r="0.5"><stop offset="0.55" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>')
    back.ellipse(150, 190, 150, 190, "url(#gb)")
    out.append(back)
    front = Picture("GlowFront", 200, 120)
    front.px('<defs><linearGradient id="gf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
             'stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>')
    front.ellipse(100, 40, 100, 80, "url(#gf)")
    out.append(front)

    sil = Picture("Silhouette", 150, 150)
    sil.path("M14 150 Q16 104 52 96 L98 96 Q134 104 136 150 Z", "#ffffff")
    sil.ellipse(75, 56, 34, 40, "#ffffff")
    out.append(sil)
    out.append(padlock("Lock", 70, GOLD))

    bar = Picture("TrainingBar", 200, 22)
    bar.rect(1, 1, 198, 20, "#11131d", INK, 2, 10)
    out.append(bar)
    fill = Picture("TrainingFill", 200, 22)
    fill.rect(1, 1, 198, 20, "#ececec", None, 0, 10)
    fill.rect(8, 4, 184, 5, "#ffffff", None, 0, 3)
    out.append(fill)
    level = Picture("TrainingLevel", 32, 32)
    level.poly([(16, 2), (29, 9), (29, 23), (16, 30), (3, 23), (3, 9)], "#ececec", INK, 3)
    out.append(level)

    ad = Picture("Advert", 96, 96)
    ad.rect(8, 16, 80, 60, "#2f7fd8", INK, 5, 12)
    ad.rect(16, 24, 64, 44, "#1f2a44", None, 0, 6)
    ad.poly([(40, 34), (62, 46), (40, 58)], "#ffffff", INK, 3)
    ad.rect(36, 78, 24, 10, INK, None, 0, 3)
    out.append(ad)
    ticket = Picture("DraftTicket", 112, 72)
    ticket.path("M6 8 H106 V26 A10 10 0 0 0 106 46 V64 H6 V46 A10 10 0 0 0 6 26 Z", GOLD, INK, 4)
    ticket.path("M78 12 V60", "none", INK, 3, 'stroke-dasharray="6 5"')
    ticket.poly([(40, 22), (44, 32), (55, 33), (47, 40), (49, 51), (40, 45), (31, 51), (33, 40), (25, 33), (36, 32)],
                "#ffffff", INK, 3)
    out.append(ticket)
    return out


def build(sheets):
    for s in drawer_sprites():
        sheets["ItemDrawers"].put(s)
    for s in card_sprites():
        sheets["Cards"].put(s)
