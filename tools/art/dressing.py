"""The court dressing: the crowd ("Crowd"), the moving props ("CourtProps") and the birds
("Birds"). Simple flat shapes at 100 pixels a unit: they stand far behind the play."""

import math

from svg import INK, LINE, Sprite, circle, ellipse, f, poly, rect, rrect

PPU = 100
SKINS = ["#f1c7a1", "#d9a47a", "#b57a52", "#8a5a3b", "#f5d6bd", "#6b432b", "#e8b98f", "#9c6a47"]
SHIRTS = ["#d94a3d", "#3b7dd8", "#f2c230", "#48a65a", "#8e58c2", "#f08a2c", "#2bb3b0", "#e2e2e2"]
HAIRS = ["#2a1d14", "#5a3a22", "#c9a15a", "#1b1b1b", "#8a2f1f", "#3d2b1f", "#d8d0c0", "#101010"]
# The crowd's groups: one spectator look each, in two frames per state.
GROUPS = 8


def spectator(name, skin, shirt, hair, cheering, frame, cap=None, scarf=None):
    s = Sprite(name, (-0.35, 0, 0.35, 1.0), PPU)
    bob = 0.03 * frame
    # Arms: down at the sides when sitting, up (and waving by frame) when cheering.
    if cheering:
        lean = 0.06 if frame else -0.02
        for side in (-1, 1):
            s.path(poly([(side * 0.16, 0.42 + bob), (side * (0.27 + lean), 0.92 + bob),
                         (side * (0.2 + lean), 0.95 + bob), (side * 0.08, 0.45 + bob)]), skin, INK, LINE)
    else:
        for side in (-1, 1):
            s.path(poly([(side * 0.17, 0.45), (side * 0.25, 0.12), (side * 0.18, 0.1), (side * 0.1, 0.42)]),
                   shirt, INK, LINE)
    s.path(rrect(-0.2, 0.0, 0.2, 0.5 + bob, 0.09), shirt, INK, LINE)
    if scarf:
        s.path(rect(-0.2, 0.4 + bob, 0.2, 0.47 + bob), scarf)
    s.path(circle(0, 0.64 + bob, 0.15), skin, INK, LINE)
    s.path(ellipse(0, 0.74 + bob, 0.15, 0.07), hair)
    if cap:
        s.path(rrect(-0.16, 0.74 + bob, 0.16, 0.82 + bob, 0.05), cap, INK, LINE)
        s.path(rect(0.0, 0.74 + bob, 0.24, 0.77 + bob), cap)
    # Eyes and a mouth, open wide when cheering.
    for side in (-1, 1):
        s.path(circle(side * 0.05, 0.66 + bob, 0.018), INK)
    if cheering:
        s.path(ellipse(0, 0.58 + bob, 0.04, 0.035), INK)
    else:
        s.line("M%s %s L%s %s" % (f(-0.04), f(0.58 + bob), f(0.04), f(0.58 + bob)))
    return s


def strip(name, cheering, frame):
    """A far stand as one strip: small heads and shoulders in rows, for SpriteCrowdRow."""
    s = Sprite(name, (-4, 0, 4, 0.8), PPU)
    s.path(rect(-4, 0, 4, 0.35), "#3a3f4d")
    for i in range(32):
        x = -3.88 + i * 0.25
        up = 0.05 if (cheering and (i + frame) % 2) else 0
        s.path(rrect(x - 0.1, 0.2, x + 0.1, 0.45 + up, 0.05), SHIRTS[(i * 3) % 8])
        s.path(circle(x, 0.55 + up, 0.08), SKINS[(i * 5) % 8])
        if cheering and (i + frame) % 3 == 0:
            s.path(rect(x + 0.08, 0.45 + up, x + 0.11, 0.72 + up), SKINS[(i * 5) % 8])
    return s


def banner():
    s = Sprite("Banner", (-3, -0.25, 3, 0.25), PPU)
    s.path(rect(-3, -0.25, 3, 0.25), "#1f4e9c")
    for i in range(6):
        x = -2.75 + i
        s.path(poly([(x - 0.25, -0.15), (x, 0.15), (x + 0.25, -0.15)]), "#f2c230")
    return s


def crowd(sheet):
    for g in range(GROUPS):
        for cheering in (False, True):
            for frame in (0, 1):
                name = "Fan%d_%s%d" % (g + 1, "Cheer" if cheering else "Sit", frame)
                sheet.put(spectator(name, SKINS[g], SHIRTS[g], HAIRS[g], cheering, frame,
                                    cap=SHIRTS[(g + 3) % 8] if g % 3 == 0 else None))
    uniques = [("Mascot", "#f5e04a", "#e23d28", "#f5e04a", "#e23d28"), ("Superfan", "#f1c7a1", "#1b1b1b", "#c9a15a", "#f2c230")]
    for name, skin, shirt, hair, scarf in uniques:
        for cheering in (False, True):
            sheet.put(spectator("%s_%s0" % (name, "Cheer" if cheering else "Sit"), skin, shirt, hair, cheering, 0,
                                cap=shirt, scarf=scarf))
    for cheering in (False, True):
        for frame in (0, 1):
            sheet.put(strip("FarStand_%s%d" % ("Cheer" if cheering else "Sit", frame), cheering, frame))
    sheet.put(banner())


def cloud(n):
    s = Sprite("Cloud%d" % n, (-1.6, -0.5, 1.6, 0.8), PPU)
    puffs = [[(-0.9, 0, 0.5), (0, 0.2, 0.6), (0.9, 0, 0.45)], [(-1, 0, 0.4), (-0.3, 0.25, 0.5), (0.5, 0.1, 0.55),
                                                              (1.1, -0.05, 0.35)],
             [(-0.5, 0, 0.45), (0.4, 0.1, 0.5)]][n - 1]
    for x, y, r in puffs:
        s.path(circle(x, y, r), "#ffffff")
    s.path(rect(-1.4, -0.45, 1.4, 0), "#ffffff")
    return s


def car_body(n):
    colours = ["#d94a3d", "#3b7dd8", "#f2c230"]
    s = Sprite("CarBody%d" % n, (-1.3, 0, 1.3, 1.1), PPU)
    c = colours[n - 1]
    if n == 3:  # a van
        s.path(rrect(-1.2, 0.15, 1.2, 1.0, 0.12), c, INK, LINE)
        s.path(rrect(0.55, 0.55, 1.1, 0.9, 0.05), "#bfe3f2", INK, LINE)
    else:
        s.path(rrect(-1.2, 0.15, 1.2, 0.55, 0.12), c, INK, LINE)
        s.path(poly([(-0.7, 0.55), (-0.4, 0.95), (0.5, 0.95), (0.85, 0.55)]), c, INK, LINE)
        s.path(poly([(-0.55, 0.58), (-0.35, 0.88), (0.05, 0.88), (0.05, 0.58)]), "#bfe3f2")
        s.path(poly([(0.12, 0.58), (0.12, 0.88), (0.45, 0.88), (0.7, 0.58)]), "#bfe3f2")
    s.path(rect(1.05, 0.3, 1.2, 0.42), "#fff6b0")
    return s


def wheel():
    s = Sprite("Wheel", (-0.25, -0.25, 0.25, 0.25), PPU)
    s.path(circle(0, 0, 0.24), "#222222")
    s.path(circle(0, 0, 0.11), "#bbbbbb")
    s.path(rect(-0.02, -0.11, 0.02, 0.11), "#888888")
    return s


def trailer():
    s = Sprite("Trailer", (-1.0, 0, 1.0, 0.9), PPU)
    s.path(rrect(-0.9, 0.15, 0.9, 0.85, 0.06), "#8a8f99", INK, LINE)
    s.path(rect(0.9, 0.2, 1.0, 0.26), INK)
    return s


def train_car(name, colour, engine):
    s = Sprite(name, (-2.2, 0, 2.2, 1.8), PPU)
    s.path(rrect(-2.1, 0.3, 2.1, 1.6, 0.15), colour, INK, LINE)
    for i in range(4 if not engine else 2):
        x = -1.6 + i * 1.05
        s.path(rrect(x, 0.95, x + 0.7, 1.4, 0.05), "#bfe3f2", INK, LINE)
    if engine:
        s.path(poly([(1.0, 0.95), (2.1, 0.95), (2.1, 1.4), (1.2, 1.4)]), "#bfe3f2", INK, LINE)
    for x in (-1.5, -1.0, 1.0, 1.5):
        s.path(circle(x, 0.25, 0.2), "#222222")
    return s


def scoreboard():
    s = Sprite("Scoreboard", (-2.4, -1.1, 2.4, 1.1), PPU)
    s.path(rrect(-2.4, -1.1, 2.4, 1.1, 0.12), "#1c1f26", INK, LINE)
    s.path(rrect(-2.2, -0.9, -0.4, 0.5, 0.06), "#0c0d10")
    s.path(rrect(0.4, -0.9, 2.2, 0.5, 0.06), "#0c0d10")
    s.path(rrect(-0.6, 0.55, 0.6, 1.0, 0.05), "#0c0d10")
    return s


def props(sheet):
    for n in (1, 2, 3):
        sheet.put(cloud(n))
        sheet.put(car_body(n))
    sheet.put(wheel())
    sheet.put(trailer())
    sheet.put(train_car("Train", "#c23b2e", True))
    sheet.put(train_car("Wagon", "#4a6fa5", False))
    sheet.put(scoreboard())


def bird(name, pose, frame=0):
    s = Sprite(name, (-0.3, 0, 0.3, 0.45), PPU)
    body, wing, beak = "#7a7f8c", "#5d616c", "#f0a030"
    head_y = 0.27 if pose != "peck" else 0.12
    head_x = 0.12 if pose != "peck" else 0.2
    if pose != "fly":
        for x in (-0.03, 0.04):
            step = 0.03 * frame if pose == "walk" else 0
            s.line("M%s 0.12 L%s 0.0" % (f(x), f(x + step)), beak, 0.02)
    s.path(ellipse(0, 0.17, 0.16, 0.09), body, INK, LINE)
    s.path(circle(head_x, head_y, 0.07), body, INK, LINE)
    s.path(poly([(head_x + 0.06, head_y), (head_x + 0.14, head_y - 0.02), (head_x + 0.06, head_y - 0.03)]), beak)
    s.path(circle(head_x + 0.02, head_y + 0.02, 0.012), INK)
    if pose == "fly":
        up = 0.2 if frame == 0 else -0.05
        s.path(poly([(-0.08, 0.2), (0.0, 0.2 + up + 0.05), (0.08, 0.2)]), wing, INK, LINE)
    else:
        s.path(ellipse(-0.03, 0.18, 0.09, 0.05), wing)
    return s


def splat(n):
    s = Sprite("Splat%d" % n, (-0.3, -0.3, 0.3, 0.3), PPU)
    s.path(circle(0, 0, 0.14), "#b23a48")
    for i in range(3 + n):
        a = i * 2 * math.pi / (3 + n) + n
        s.path(circle(0.19 * math.cos(a), 0.19 * math.sin(a), 0.05), "#b23a48")
    return s


def feather():
    s = Sprite("Feather", (-0.08, -0.15, 0.08, 0.15), PPU)
    s.path(ellipse(0, 0, 0.06, 0.14), "#d9dce3", INK, LINE)
    s.line("M0 -0.15 L0 0.12", "#9aa0ab", 0.01)
    return s


def birds(sheet):
    sheet.put(bird("Bird_Idle", "idle"))
    sheet.put(bird("Bird_Peck", "peck"))
    sheet.put(bird("Bird_Walk0", "walk", 0))
    sheet.put(bird("Bird_Walk1", "walk", 1))
    sheet.put(bird("Bird_Fly0", "fly", 0))
    sheet.put(bird("Bird_Fly1", "fly", 1))
    for n in (1, 2, 3):
        sheet.put(splat(n))
    sheet.put(feather())


def build(sheets):
    crowd(sheets["Crowd"])
    props(sheets["CourtProps"])
    birds(sheets["Birds"])
