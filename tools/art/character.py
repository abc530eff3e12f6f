"""The character's body and kit parts ("Characters", "Tails", "CharacterHands" sheets).

Units are the rig's local units (docs/players.md). Every sprite's pivot is the joint its object
sits on: shoulders for arms, hips for legs and shorts, the pelvis, the torso's centre for the
jersey layers, the ankle for boots, the hand's centre for hands. Tintable parts are grey.
"""

from svg import (INK, LINE, WHITE, Sprite, ellipse, circle, rrect, rect, poly, smooth, outline_width, GREY_BASE,
                 GREY_SHADE)
from shapes import Profile, ribbon, star_points, u_shape, v_shape

OUTLINE_SIZES = (11, 4, 5, 6)  # "11_" in matches; 4, 5, 6 in menus by height

# ---- limbs ----

ARM1 = Profile([(0.05, 0.062, -0.062), (-0.02, 0.075, -0.075), (-0.12, 0.070, -0.068), (-0.22, 0.062, -0.060),
                (-0.32, 0.057, -0.055), (-0.43, 0.048, -0.048)], top=0.078, bottom=-0.475)
ARM2 = Profile([(0.06, 0.080, -0.080), (-0.02, 0.098, -0.095), (-0.10, 0.100, -0.088), (-0.20, 0.084, -0.078),
                (-0.32, 0.074, -0.070), (-0.43, 0.062, -0.062)], top=0.09, bottom=-0.48)
LEG1 = Profile([(0.06, 0.085, -0.085), (0.0, 0.088, -0.085), (-0.09, 0.080, -0.078), (-0.18, 0.066, -0.064),
                (-0.25, 0.068, -0.060), (-0.33, 0.052, -0.050), (-0.38, 0.046, -0.046)], top=0.09, bottom=-0.415)
LEG2 = Profile([(0.06, 0.108, -0.106), (0.0, 0.110, -0.106), (-0.09, 0.100, -0.097), (-0.18, 0.083, -0.080),
                (-0.25, 0.086, -0.076), (-0.33, 0.066, -0.063), (-0.38, 0.058, -0.058)], top=0.10, bottom=-0.42)
ARM_BOX = (-0.17, -0.56, 0.17, 0.16)
LEG_BOX = (-0.18, -0.50, 0.18, 0.16)

SHORTS = Profile([(0.05, 0.140, -0.130), (-0.05, 0.146, -0.136), (-0.15, 0.152, -0.142), (-0.225, 0.157, -0.147)],
                 top=0.06, bottom=-0.235)
SHORTS_BOX = (-0.22, -0.29, 0.22, 0.12)
PELVIS = rrect(-0.31, -0.13, 0.31, 0.08, 0.09)
PELVIS_BOX = (-0.4, -0.22, 0.4, 0.16)
BELT = rrect(-0.32, -0.03, 0.32, 0.03, 0.03)


def limb_sprite(name, profile, box, details):
    s = Sprite(name, box)
    cid = s.grey(profile.path(), highlight=ellipse(-0.03, -0.02, 0.025, 0.12))
    for d in details:
        s.clipped(cid, ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.55"/>'
                        % (d, INK, LINE)])
    return s


def outline_sprite(name, shapes, box, size):
    return Sprite(name, box).silhouette(shapes, outline_width(size))


# ---- jerseys: one base per body type ----

JERSEYS = {
    # name: silhouette points, clockwise from the back strap
    "JerseyNormal": [(-0.21, 0.33), (-0.06, 0.355), (0.13, 0.355), (0.25, 0.32), (0.305, 0.20), (0.315, 0.0),
                     (0.312, -0.20), (0.325, -0.33), (0.0, -0.355), (-0.325, -0.33), (-0.312, -0.20), (-0.315, 0.0),
                     (-0.30, 0.20)],
    "JerseyOldSchool": [(-0.20, 0.35), (-0.05, 0.375), (0.12, 0.375), (0.23, 0.34), (0.285, 0.22), (0.29, 0.02),
                        (0.27, -0.18), (0.29, -0.35), (0.0, -0.37), (-0.29, -0.35), (-0.27, -0.18), (-0.29, 0.02),
                        (-0.28, 0.22)],
    "JerseyLarge": [(-0.25, 0.35), (-0.07, 0.375), (0.15, 0.375), (0.29, 0.34), (0.36, 0.22), (0.385, 0.02),
                    (0.40, -0.14), (0.385, -0.34), (0.0, -0.365), (-0.37, -0.34), (-0.37, -0.16), (-0.375, 0.02),
                    (-0.355, 0.22)],
    "JerseyFemale": [(-0.19, 0.315), (-0.05, 0.335), (0.12, 0.335), (0.22, 0.30), (0.275, 0.19), (0.29, 0.07),
                     (0.255, -0.10), (0.28, -0.31), (0.0, -0.33), (-0.28, -0.31), (-0.25, -0.10), (-0.275, 0.07),
                     (-0.27, 0.19)],
}
JERSEY_BOX = (-0.48, -0.46, 0.48, 0.46)
BUST_JERSEY, BUST_OUTLINE = "JerseyNormal", 5


HEM_LIFT = 0.055  # how much shorter than the drawn lists the shirts are cut


def jersey_points(name):
    return [(x, y + HEM_LIFT * min(1.0, max(0.0, -y / 0.33))) for x, y in JERSEYS[name]]


def jersey_path(name):
    return smooth(jersey_points(name), True, 0.45)


def jersey_sprite(name, sprite_name=None):
    s = Sprite(sprite_name or name, JERSEY_BOX)
    d = jersey_path(name)
    cid = s.grey(d, highlight=ellipse(-0.16, 0.14, 0.07, 0.12))
    hem = min(y for x, y in jersey_points(name))
    folds = ["M-0.10 %s Q-0.04 %s 0.02 %s" % (hem + 0.07, hem + 0.1, hem + 0.06),
             "M0.12 %s Q0.17 %s 0.22 %s" % (hem + 0.12, hem + 0.09, hem + 0.13),
             "M-0.3 %s Q0 %s 0.32 %s" % (hem + 0.035, hem + 0.0, hem + 0.035)]
    s.clipped(cid, ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.45"/>'
                    % (fd, INK, LINE) for fd in folds])
    return s


# ---- neck and arm openings: skin, inner ring, outer ring (pivot at the opening's top centre) ----

RING = 0.022


def opening(kind, grow=0.0):
    if kind == 1:
        return u_shape(0.19, 0.095, 0.0, grow)
    if kind == 2:
        return v_shape(0.17, 0.12, grow)
    return u_shape(0.24, 0.075, 1.0, grow)


def ring_sprite(name, kind, inner, outer):
    s = Sprite(name, (-0.2, -0.22, 0.2, 0.06))
    d = opening(kind, outer) + " " + opening(kind, inner)
    s.add('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, GREY_BASE))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.6"/>' % (opening(kind, outer), INK,
                                                                                       LINE * 0.8))
    return s


def skin_sprite(name, kind):
    s = Sprite(name, (-0.2, -0.22, 0.2, 0.06))
    d = opening(kind)
    s.shaded(d, GREY_BASE, GREY_SHADE, shift=0.012)
    return s


# ---- jersey overlays and badges (the "Jerseys" sheet; overlays are cut to the jersey's mask) ----

OVERLAY_BOX = (-0.46, -0.46, 0.46, 0.46)


def overlay_shapes(n):
    if n == 1:  # a stripe down the front side
        return [rect(0.07, -0.46, 0.13, 0.46)]
    if n == 2:  # two bands
        return [rect(-0.46, 0.04, 0.46, 0.10), rect(-0.46, -0.17, 0.46, -0.13)]
    if n == 3:  # a sash from the back shoulder to the front hip
        return [poly([(-0.46, 0.40), (-0.34, 0.46), (0.46, -0.34), (0.34, -0.46)])]
    if n == 4:  # pinstripes
        return [rect(x - 0.008, -0.46, x + 0.008, 0.46) for x in [i * 0.07 - 0.42 for i in range(13)]]
    if n == 5:  # a yoke over the shoulders
        return [smooth([(-0.46, 0.46), (0.46, 0.46), (0.46, 0.16), (0.2, 0.12), (0.0, 0.2), (-0.2, 0.12),
                        (-0.46, 0.16)], True, 0.3)]
    # 6: chevrons
    out = []
    for k in range(3):
        y = 0.12 - k * 0.13
        out.append(poly([(-0.46, y + 0.14), (0.0, y), (0.46, y + 0.14), (0.46, y + 0.08), (0.0, y - 0.06),
                         (-0.46, y + 0.08)]))
    return out


def body_overlay_shapes(n):
    if n == 1:  # a band along the hem
        return [rect(-0.46, -0.46, 0.46, -0.26)]
    if n == 2:  # a panel down the back side
        return [smooth([(-0.46, 0.46), (-0.20, 0.46), (-0.17, 0.1), (-0.21, -0.46), (-0.46, -0.46)], True, 0.3)]
    if n == 3:  # the front half in the second colour
        return [poly([(0.04, 0.46), (0.46, 0.46), (0.46, -0.46), (0.10, -0.46)])]
    # 4: piping near the edges
    return [rect(-0.46, 0.25, 0.46, 0.275), rect(0.255, -0.46, 0.275, 0.46), rect(-0.275, -0.46, -0.255, 0.46)]


def grey_pattern(name, shapes, box=OVERLAY_BOX):
    s = Sprite(name, box)
    for d in shapes:
        s.path(d, GREY_BASE)
    # The lower right of every pattern takes the light's shade, as the jersey under it does.
    cid = s.clip(" ".join(shapes))
    s.clipped(cid, ['<path d="%s" fill="%s" opacity="0.18"/>' % (smooth([(0.2, 0.46), (0.46, 0.46), (0.46, -0.46),
                                                                          (-0.2, -0.46)], True, 0.3), INK)])
    return s


def badge_sprite(name, n):
    s = Sprite(name, (-0.07, -0.07, 0.07, 0.07))
    if n == 1:  # a gold star
        s.path(circle(0, 0, 0.06), "#2f4a8a", INK, LINE * 0.7)
        s.path(poly(star_points(0, 0, 0.055, 0.024)), "#f2c14e", INK, LINE * 0.6)
    elif n == 2:  # a red and white shield
        shield = smooth([(-0.05, 0.055), (0.05, 0.055), (0.05, 0.0), (0.0, -0.06), (-0.05, 0.0)], True, 0.3)
        s.path(shield, "#e8e8ee", INK, LINE * 0.7)
        cid = s.clip(shield)
        s.clipped(cid, ['<path d="%s" fill="#c8302c"/>' % rect(-0.06, -0.07, 0.0, 0.07)])
        s.path(shield, "none", INK, LINE * 0.7)
    else:  # a crown on a ribbon
        s.path(rrect(-0.06, -0.04, 0.06, 0.0, 0.01), "#2e8a57", INK, LINE * 0.6)
        s.path(poly([(-0.045, -0.01), (-0.05, 0.05), (-0.022, 0.02), (0.0, 0.06), (0.022, 0.02), (0.05, 0.05),
                     (0.045, -0.01)]), "#f2c14e", INK, LINE * 0.6)
    return s


# ---- sleeves, socks and accessories ----

SLEEVES = {  # name: (top, bottom, colours: base, shade, trim)
    "ArmOverlay1": (0.0, -0.43, "#34323d", "#22212a", "#55535f"),
    "ArmOverlay2": (-0.03, -0.30, "#f4f4f6", "#cfd3da", "#2f5aa8"),
    "ArmOverlay3": (0.07, -0.15, "#c8302c", "#9c2220", "#f4f4f6"),
}


def sleeve_sprite(name, top, bottom, base, shade, trim):
    s = Sprite(name, ARM_BOX)
    d = ARM2.band(top, bottom, 0.006, 10)
    s.shaded(d, base, shade)
    cid = s.clip(d)
    s.clipped(cid, ['<path d="%s" fill="%s"/>' % (rect(-0.2, top - 0.035, 0.2, top), trim),
                    '<path d="%s" fill="%s"/>' % (rect(-0.2, bottom, 0.2, bottom + 0.025), trim)])
    if name == "ArmOverlay3":
        s.clipped(cid, ['<path d="%s" fill="%s"/>' % (rect(-0.2, y, 0.2, y + 0.025), trim) for y in (-0.06, 0.0)])
    s.path(d, "none", INK, LINE)
    return s


def accessory_band(profile, bands, box, name, grow=0.01):
    s = Sprite(name, box)
    for top, bottom in bands:
        d = profile.band(top, bottom, grow, 4)
        s.grey(d, stroke=INK)
    return s


ARM_ACCESSORIES = {
    "ArmAccessories1": [(-0.34, -0.41)],                  # wristband
    "ArmAccessories2": [(-0.19, -0.25)],                  # elbow band
    "ArmAccessories3": [(-0.05, -0.075), (-0.095, -0.12)],  # two bicep bands
    "ArmAccessories4": [(-0.25, -0.41)],                  # forearm sleeve
}
LEG_ACCESSORIES = {
    "LegAccessories1": None,                              # knee pad (drawn below)
    "LegAccessories2": [(-0.27, -0.33)],                  # ankle brace
    "LegAccessories3": [(-0.225, -0.25)],                 # band under the knee
    "LegAccessories4": [(-0.20, -0.23), (-0.26, -0.29)],  # two calf bands
}


def knee_pad(name):
    s = Sprite(name, LEG_BOX)
    d = rrect(-0.095, -0.235, 0.11, -0.115, 0.05)
    s.grey(d, highlight=ellipse(-0.03, -0.15, 0.04, 0.02), stroke=INK)
    s.line("M-0.06 -0.175 Q0.01 -0.19 0.08 -0.175")
    return s


def sock_sprite():
    s = Sprite("Sock2", LEG_BOX)
    d = LEG2.band(-0.295, -0.415, 0.008, 8)
    s.shaded(d, "#f7f7f9", "#d3d6dd")
    cid = s.clip(d)
    s.clipped(cid, ['<path d="%s" fill="#c8302c"/>' % rect(-0.2, -0.318, 0.2, -0.306),
                    '<path d="%s" fill="#2f5aa8"/>' % rect(-0.2, -0.337, 0.2, -0.325)])
    s.path(d, "none", INK, LINE)
    return s


LEG_SLEEVES = {  # inside the leg's mask, so they are drawn wide
    "LegOverlay1": [("#35333f", rect(-0.2, -0.215, 0.2, 0.12)), ("#56545f", rect(-0.2, -0.215, 0.2, -0.195))],
    "LegOverlay2": [("#f4f4f6", rect(-0.2, -0.40, 0.2, -0.02)), ("#2f5aa8", rect(-0.2, -0.05, 0.2, -0.02))],
    "LegOverlay3": [("#34323d", rect(-0.2, -0.37, 0.2, -0.19)), ("#f2c14e", rect(-0.2, -0.225, 0.2, -0.21)),
                    ("#f2c14e", rect(-0.2, -0.26, 0.2, -0.245))],
}


def leg_sleeve_sprite(name, parts):
    s = Sprite(name, LEG_BOX)
    for colour, d in parts:
        s.path(d, colour)
    # the leg's own light: shade on the front side
    s.add('<path d="%s" fill="%s" opacity="0.22"/>' % (rect(0.035, -0.45, 0.2, 0.12), INK))
    return s


# ---- shorts, pelvis, belt ----

def shorts_sprite():
    s = Sprite("Shorts1", SHORTS_BOX)
    d = SHORTS.path()
    cid = s.grey(d, highlight=ellipse(-0.06, -0.02, 0.03, 0.09))
    s.clipped(cid, ['<path d="M0.11 0.04 L0.125 -0.2" fill="none" stroke="%s" stroke-width="%s" opacity="0.5"/>'
                    % (INK, LINE),
                    '<path d="M-0.05 -0.12 Q0.0 -0.15 0.04 -0.19" fill="none" stroke="%s" stroke-width="%s" '
                    'opacity="0.35"/>' % (INK, LINE)])
    return s


def pelvis_sprite():
    s = Sprite("Pelvis1", PELVIS_BOX)
    s.grey(PELVIS, highlight=ellipse(-0.15, 0.02, 0.07, 0.04))
    return s


def belt_sprite():
    s = Sprite("Belt1", (-0.36, -0.06, 0.36, 0.06))
    s.grey(BELT)
    return s


# ---- tails (pivot at the tail's root on the pelvis) ----

TAILS = {
    # cat: thin, curling up behind
    1: ([(0.02, 0.0), (-0.10, -0.03), (-0.20, 0.0), (-0.26, 0.10), (-0.25, 0.21), (-0.19, 0.28)],
        [0.07, 0.06, 0.055, 0.05, 0.045, 0.04]),
    # lizard: thick and low, tapering to a point
    2: ([(0.03, 0.0), (-0.10, -0.06), (-0.22, -0.10), (-0.33, -0.10), (-0.42, -0.06)],
        [0.15, 0.12, 0.085, 0.05, 0.012]),
    # fox: bushy, rising
    3: ([(0.02, 0.0), (-0.08, 0.0), (-0.18, 0.04), (-0.27, 0.12), (-0.31, 0.22)],
        [0.06, 0.13, 0.17, 0.15, 0.07]),
}
TAIL_BOX = (-0.52, -0.24, 0.1, 0.38)


def tail_shapes(n):
    centre, widths = TAILS[n]
    return [ribbon(centre, widths)]


def tail_spikes(n):
    """The spikes along the top of a tail, one at every centre point but the tip."""
    centre, widths = TAILS[n]
    return [poly([(x - 0.03, y + w / 2 - 0.01), (x, y + w / 2 + 0.045), (x + 0.03, y + w / 2 - 0.01)])
            for (x, y), w in list(zip(centre, widths))[:-1]]


def tail_sprite(n):
    s = Sprite("Tail%d" % n, TAIL_BOX)
    d = tail_shapes(n)[0]
    cid = s.grey(d)
    centre, widths = TAILS[n]
    if n == 1:
        bands = []
        for (x, y), w in list(zip(centre, widths))[2:]:
            bands.append('<path d="%s" fill="%s"/>' % (circle(x, y, w * 0.35), GREY_SHADE))
        s.clipped(cid, bands)
    elif n == 2:
        for sp in tail_spikes(n):
            s.path(sp, GREY_SHADE, INK, LINE * 0.7)
        s.clipped(cid, ['<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.4"/>' %
                        (smooth(centre, False), INK, LINE)])
    else:
        x, y = centre[-1]
        s.clipped(cid, ['<path d="%s" fill="#ffffff"/>' % ellipse(x, y - 0.01, 0.08, 0.07)])
        s.clipped(cid, ['<path d="M-0.1 0.05 Q-0.16 0.08 -0.2 0.14" fill="none" stroke="%s" stroke-width="%s" '
                        'opacity="0.4"/>' % (INK, LINE)])
    return s


def tail_outline(n):
    shapes = tail_shapes(n)
    if n == 2:
        shapes += tail_spikes(n)
    return Sprite("Outline%d" % n, TAIL_BOX).silhouette(shapes, outline_width(8))


# ---- hands (pivot at the hand's centre, the wrist above it) ----

POSES = ("Closed", "Open", "Point", "Thumb")
HAND_BOX = (-0.18, -0.2, 0.18, 0.2)
WRIST = rrect(-0.045, -0.01, 0.045, 0.14, 0.02)


def hand_shapes(pose, front):
    m = 1 if front else -1  # the back hand shows its palm side: the thumb turns the other way
    fist = rrect(-0.068, -0.07, 0.072, 0.058, 0.045)
    shapes = [WRIST]
    if pose == "Closed":
        shapes += [fist, ellipse(0.062 * m, 0.0, 0.032, 0.04)]
    elif pose == "Open":
        palm = ellipse(0.0, -0.005, 0.068, 0.062)
        fingers = [ribbon([(x, -0.03), (x * 1.25, -0.12)], [0.034, 0.03]) for x in (-0.045, -0.015, 0.015, 0.045)]
        thumb = ribbon([(0.05 * m, 0.0), (0.11 * m, -0.04)], [0.04, 0.032])
        shapes += [palm] + fingers + [thumb]
    elif pose == "Point":
        finger = ribbon([(0.045 * m, -0.04), (0.05 * m, -0.15)], [0.036, 0.032])
        shapes += [fist, finger, ellipse(0.062 * m, 0.0, 0.03, 0.038)]
    else:  # Thumb
        thumb = ribbon([(0.06 * m, 0.0), (0.13 * m, 0.02)], [0.042, 0.034])
        shapes += [fist, thumb]
    return shapes


def hand_sprite(pose, front):
    name = "%s_%s" % (pose, "Front" if front else "Back")
    s = Sprite(name, HAND_BOX)
    shapes = hand_shapes(pose, front)
    for d in shapes:
        s.grey(d)
    m = 1 if front else -1
    if pose in ("Closed", "Point", "Thumb") and front:
        for x in (-0.035, -0.005, 0.025):
            s.line("M%s -0.045 L%s -0.02" % (x, x), INK, LINE * 0.7)
    if pose == "Open":
        s.line("M%s 0.0 Q0 -0.03 %s -0.01" % (-0.03 * m, 0.03 * m), INK, LINE * 0.6)
    return s


def hand_outline(pose, front, gameplay):
    name = "%s_%s_Outline%s" % (pose, "Front" if front else "Back", "_GP" if gameplay else "")
    shapes = hand_shapes(pose, front)
    if not gameplay:
        shapes = shapes[1:] + [rrect(-0.045, -0.01, 0.045, 0.06, 0.02)]  # the wrist joins the arm's own outline
    return Sprite(name, HAND_BOX).silhouette(shapes, outline_width(11 if gameplay else 5))


def arm_mask():
    # Where a match arm's outline may show: shoulder to wrist, leaving the hand to its "_GP" outline.
    s = Sprite("ArmMask", (-0.24, -0.42, 0.24, 0.26))
    s.path(rrect(-0.22, -0.40, 0.22, 0.24, 0.1), WHITE)
    return s


# ---- the shadow under a menu character ----

def shadow_sprite():
    s = Sprite("Shadow", (-0.42, -0.08, 0.42, 0.08))
    s.add('<path d="%s" fill="#ffffff" opacity="0.55"/>' % ellipse(0, 0, 0.4, 0.065))
    return s


# ---- the sheets ----

def build(sheets):
    chars = sheets["Characters"]
    tails = sheets["Tails"]
    hands = sheets["CharacterHands"]

    arm_details = ["M-0.055 -0.22 Q-0.04 -0.205 -0.02 -0.215"]
    chars.put(limb_sprite("Arm1", ARM1, ARM_BOX, arm_details))
    chars.put(limb_sprite("Arm2", ARM2, ARM_BOX, arm_details + ["M0.04 -0.02 Q0.075 -0.09 0.05 -0.15"]))
    knee = ["M-0.03 -0.175 Q0.0 -0.19 0.035 -0.175"]
    chars.put(limb_sprite("Leg1", LEG1, LEG_BOX, knee))
    chars.put(limb_sprite("Leg2", LEG2, LEG_BOX, knee))
    for name, spec in SLEEVES.items():
        chars.put(sleeve_sprite(name, *spec))
    for name, parts in LEG_SLEEVES.items():
        chars.put(leg_sleeve_sprite(name, parts))
    chars.put(sock_sprite())
    for name, bands in ARM_ACCESSORIES.items():
        chars.put(accessory_band(ARM2, bands, ARM_BOX, name))
    for name, bands in LEG_ACCESSORIES.items():
        chars.put(knee_pad(name) if bands is None else accessory_band(LEG2, bands, LEG_BOX, name))
    for kind in (1, 2, 3):
        chars.put(skin_sprite("Skin%d" % kind, kind))
        chars.put(ring_sprite("InnerRing%d" % kind, kind, 0.0, RING))
        chars.put(ring_sprite("OuterRing%d" % kind, kind, RING, 2 * RING))
    chars.put(pelvis_sprite())
    chars.put(shorts_sprite())
    chars.put(belt_sprite())
    for name in JERSEYS:
        chars.put(jersey_sprite(name))
    chars.put(shadow_sprite())
    # The face drawer's bust wears the plain shirt, outlined at the menus' middle size.
    chars.put(jersey_sprite(BUST_JERSEY, "Male1"))
    chars.put(outline_sprite("%d_Male1" % BUST_OUTLINE, [jersey_path(BUST_JERSEY)], JERSEY_BOX, BUST_OUTLINE))

    for size in OUTLINE_SIZES:
        p = "%d_" % size
        chars.put(outline_sprite(p + "Arm1", [ARM1.path()], ARM_BOX, size))
        chars.put(outline_sprite(p + "Arm2", [ARM2.path()], ARM_BOX, size))
        chars.put(outline_sprite(p + "Leg1", [LEG1.path()], LEG_BOX, size))
        chars.put(outline_sprite(p + "Leg2", [LEG2.path()], LEG_BOX, size))
        chars.put(outline_sprite(p + "Pelvis1", [PELVIS], PELVIS_BOX, size))
        chars.put(outline_sprite(p + "Shorts1", [SHORTS.path()], SHORTS_BOX, size))
        for name, bands in ARM_ACCESSORIES.items():
            chars.put(outline_sprite(p + name, [ARM2.band(t, b, 0.01, 4) for t, b in bands], ARM_BOX, size))
        for name in JERSEYS:
            chars.put(outline_sprite(p + name, [jersey_path(name)], JERSEY_BOX, size))

    jerseys = sheets["Jerseys"]
    for n in range(1, 7):
        jerseys.put(grey_pattern("JerseyOverlay%d" % n, overlay_shapes(n)))
    for n in range(1, 5):
        jerseys.put(grey_pattern("JerseyBodyOverlay%d" % n, body_overlay_shapes(n)))
    for n in range(1, 4):
        jerseys.put(badge_sprite("JerseyBadge%d" % n, n))

    for n in (1, 2, 3):
        tails.put(tail_sprite(n))
        tails.put(tail_outline(n))

    for pose in POSES:
        for front in (True, False):
            hands.put(hand_sprite(pose, front))
            hands.put(hand_outline(pose, front, False))
            hands.put(hand_outline(pose, front, True))
    hands.put(arm_mask())
