#!/usr/bin/env python3
"""Writes the game's art: the SVG sources of every sprite sheet under content/art/<Sheet>/.

Run by hand after changing the art or the catalogue's look numbers, and commit what it writes:

    python3 tools/art/generate_art.py

It reads the catalogue (content/Data/Catalogue) and the country list (content/Data/Countries.json)
so that every sprite name the look numbers need exists, and replaces the SVG files of the sheets
it draws (other sheets, such as Samples, are left alone). The build bakes the sheets.
Python 3 standard library only.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cards  # noqa: E402
import character  # noqa: E402
import dressing  # noqa: E402
import faces  # noqa: E402
import items  # noqa: E402
import menu_ui  # noqa: E402
import mode_menu  # noqa: E402
import mini_games  # noqa: E402
import pre_match  # noqa: E402
import widgets  # noqa: E402
import transition  # noqa: E402
import world  # noqa: E402
from svg import Sheet  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "content", "art")
DATA = os.path.join(ROOT, "content", "Data")
FACES_PER_SHEET = 14  # players per "Players<n>" / "Outlines<n>" sheet


def read(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return json.load(f)


def main():
    catalogue = {kind: read("Catalogue/%s.json" % kind)
                 for kind in ("Players", "Boots", "Emblems", "Courts", "Packs", "Tournaments")}
    countries = read("Countries.json")["Countries"]
    sheets = {}  # every sheet drawn, by name
    for name in ("Characters", "Tails", "CharacterHands", "Jerseys", "Headwear", "Boots"):
        sheets[name] = Sheet(ART, name, ppu=200)
    faces_needed = (len(catalogue["Players"]) + FACES_PER_SHEET - 1) // FACES_PER_SHEET
    for n in range(1, faces_needed + 1):
        sheets["Players%d" % n] = Sheet(ART, "Players%d" % n, ppu=200)
        sheets["Outlines%d" % n] = Sheet(ART, "Outlines%d" % n, ppu=200)
    for name in ("Emblems", "Basketballs", "Pants", "Flags", "Levels", "LevelEmblems", "Baskets", "Packs",
                 "Currency", "Tournaments", "MatchControls", "MenuUI",
                 "Widgets", "Transition", "ItemDrawers", "Cards", "ModeMenu", "MiniGames", "PreMatch"):
        sheets[name] = Sheet(ART, name)
    for name in ("Crowd", "CourtProps", "Birds"):
        sheets[name] = Sheet(ART, name, ppu=dressing.PPU)

    character.build(sheets)
    faces.build(sheets, catalogue["Players"], FACES_PER_SHEET)
    items.build(sheets, catalogue)
    world.build(sheets, catalogue, countries)
    menu_ui.build(sheets)
    widgets.build(sheets)
    transition.build(sheets)
    cards.build(sheets)
    mode_menu.build(sheets)
    mini_games.build(sheets)
    pre_match.build(sheets)
    dressing.build(sheets)

    # Numbered face sheets beyond the ones written would be read after them: remove them.
    n = faces_needed + 1
    while os.path.isdir(os.path.join(ART, "Players%d" % n)) or os.path.isdir(os.path.join(ART, "Outlines%d" % n)):
        for stem in ("Players", "Outlines"):
            Sheet(ART, "%s%d" % (stem, n)).write()
            path = os.path.join(ART, "%s%d" % (stem, n))
            if os.path.isdir(path) and not os.listdir(path):
                os.rmdir(path)
        n += 1

    total = 0
    for name, sheet in sorted(sheets.items()):
        sheet.write()
        total += len(sheet.sprites)
        print("%-16s %4d sprites" % (name, len(sheet.sprites)))
    print("%d sprites in %d sheets" % (total, len(sheets)))


if __name__ == "__main__":
    main()
