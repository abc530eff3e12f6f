"""The opponent search and the rematch scene (sheet "PreMatch"): the bet boxes and the pot, the
VS badge, the speech bubble, the sweeping bands, the name panels, the win and lose panels, the
trophy and the cancel button.

Boxes and panels are drawn for nine-slicing (corners inside a 24-pixel border).
"""

from mode_menu import GOLD, icon_tournament
from svg import INK
from world import Picture, star_points

def bet_box(name, face):
    p = Picture(name, 160, 96)
    p.rect(4, 10, 152, 82, INK, None, r=18)
    p.rect(4, 4, 152, 80, face, INK, 5, r=18)
    p.rect(14, 12, 132, 22, "#ffffff", None, r=10)
    return p


def pot():
    p = Picture("Pot", 160, 160)
    p.ellipse(80, 118, 64, 30, "#3a2a1a", INK, 5)
    p.path("M20 70 Q20 140 80 142 Q140 140 140 70 Z", fill="#8a5a2b", stroke=INK, width=6)
    for x, y in ((58, 58), (84, 50), (104, 62), (70, 44)):
        p.circle(x, y, 16, GOLD, INK, 4)
    p.ellipse(80, 70, 62, 14, "#5b3a1c", INK, 5)
    return p


def vs_badge():
    p = Picture("VS", 192, 160)
    p.poly(star_points(96, 80, 78, 50, 10), "#e23b3b", INK, 6)
    p.path("M50 50 L72 112 L94 50 M142 56 Q110 44 112 70 Q114 90 138 92 Q150 112 112 108",
           stroke="#ffffff", width=12)
    return p


def speech_bubble():
    p = Picture("SpeechBubble", 192, 128)
    p.path("M24 8 H168 Q184 8 184 24 V80 Q184 96 168 96 H70 L40 122 L46 96 H24 Q8 96 8 80 V24 Q8 8 24 8 Z",
           fill="#ffffff", stroke=INK, width=5)
    return p


def band(name, colour):
    p = Picture(name, 256, 64)
    p.poly([(32, 0), (256, 0), (224, 64), (0, 64)], colour, None)
    return p


def name_panel(name, face):
    p = Picture(name, 96, 96)
    p.rect(4, 8, 88, 84, INK, None, r=16)
    p.rect(4, 4, 88, 82, face, INK, 5, r=16)
    return p


def result_panel(name, face, light):
    p = Picture(name, 256, 96)
    p.rect(4, 10, 248, 82, INK, None, r=24)
    p.rect(4, 4, 248, 80, face, INK, 6, r=24)
    p.rect(16, 12, 224, 24, light, None, r=12)
    return p


def cancel_button():
    p = Picture("CancelButton", 96, 96)
    p.rect(4, 10, 88, 82, INK, None, r=20)
    p.rect(4, 4, 88, 80, "#d83a3a", INK, 5, r=20)
    p.rect(12, 10, 72, 24, "#ffb0a6", None, r=12)
    return p


def build(sheets):
    sheet = sheets["PreMatch"]
    for s in (bet_box("BetBoxUser", "#2f7de1"), bet_box("BetBoxOpponent", "#e23b3b"), pot(), vs_badge(),
              speech_bubble(), band("BandBlue", "#2f7de1"), band("BandGreen", "#2fae5b"),
              name_panel("PanelUser", "#23408e"), name_panel("PanelOpponent", "#8e2330"),
              result_panel("WinPanel", "#2fae5b", "#a6f0bf"), result_panel("LosePanel", "#d83a3a", "#ffb0a6"),
              icon_tournament("Trophy"), cancel_button()):
        sheet.put(s)
