#!/usr/bin/env python3
"""Writes each court's dressing, content/Courts/<ShortCode>.json, and the parts they place
(content/Courts/Parts/): the crowd's stands, clouds, passing cars or a train, an arena
scoreboard and the birds. Run by hand after changing a dressing, and commit what it writes.

Everything stands behind the court (depth z > 0) or off its floor, on the "CourtBackground"
sorting layer above the backdrop: nothing here is a body the players or the ball touch.
Python 3 standard library only.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "content", "Courts")
FLOOR_TOP = -3.5
LAYER = "CourtBackground"
FANS = 8


def obj(name, pos=None, components=None, children=None, scale=None, active=None, rotation=None):
    o = {"name": name, "transform": {}}
    if pos is not None:
        o["transform"]["pos"] = pos
    if scale is not None:
        o["transform"]["scale"] = scale
    if rotation is not None:
        o["transform"]["rotation"] = rotation
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingLayerName": LAYER, "sortingOrder": order}
    c.update(extra)
    return c


def stand(name, x, z, rows, seats, spacing=0.62, row_rise=0.55, order=20):
    """One block of seats: rows rising away from the court, nearer rows drawn in front."""
    children = []
    for r in range(rows):
        for s in range(seats):
            sx = (s - (seats - 1) / 2) * spacing + (0.31 if r % 2 else 0)
            children.append(obj("Seat%d_%d" % (r, s), [round(sx, 3), round(r * row_rise, 3), round(r * 0.4, 3)],
                                [sprite("Crowd#Fan1_Sit0", order - r), {"type": "CrowdRenderer"}]))
    bench = obj("Bench", [0, -0.15, 0], [sprite("CourtProps#Scoreboard", order - rows - 1,
                                                 color="#3a3f4dff")],
                scale=[seats * spacing / 4.8 + 0.2, 0.12, 1])
    return obj(name, [x, FLOOR_TOP + 0.2, z], [{"type": "SpriteCrowdController", "active": True,
                                                 "drawOnStart": True}], [bench] + children)


def crowd(blocks, far=False, banner=False):
    sources = [obj(n) for n in ("Ambience", "Incidents", "Cheers", "Boos", "Applause", "Laughter")]
    for s in sources:
        # The ambience plays from the start; the others fade in when they react.
        s["components"] = [{"type": "AudioSource", "volume": 0.4 if s["name"] == "Ambience" else 0}]
    children = sources + blocks
    if far:
        for i, x in enumerate((-8, 0, 8)):
            children.append(obj("FarStand%d" % i, [x, FLOOR_TOP + 2.6, 9], [
                sprite("Crowd#FarStand_Sit0", 5),
                {"type": "SpriteCrowdRow", "normal": ["Crowd#FarStand_Sit0", "Crowd#FarStand_Sit1"],
                 "cheering": ["Crowd#FarStand_Cheer0", "Crowd#FarStand_Cheer1"]}]))
    if banner:
        children.append(obj("Banner", [0, FLOOR_TOP + 1.6, 7.5], [sprite("Crowd#Banner", 8),
                                                                  {"type": "ScrollingTexture", "scrollSpeed": 0.5}],
                            scale=[4, 1, 1]))
    refs = {n.lower(): n for n in ("Ambience", "Incidents", "Cheers", "Boos", "Applause", "Laughter")}
    return obj("Crowd", [0, 0, 0], [{"type": "CrowdController", "crowdModel": "Data/Crowd/CrowdModel",
                                     "minTimeBetweenIncidents": 6, "maxTimeBetweenIncidents": 14,
                                     "refs": refs}], children)


def clouds(y, z, count, speed):
    return obj("Clouds", [0, y, z], [{"type": "CloudController", "CloudArea": [26, 2.5], "NumClouds": count,
                                      "cloudSpeed": speed, "templates": {"CloudPrefab": "Courts/Parts/Cloud"}}])


def cars(z):
    children = []
    for n in (1, 2, 3):
        children.append(obj("Car%d" % n, [0, FLOOR_TOP + 0.1, z], [{
            "type": "InGameCar", "useScreenShake": n == 3, "chanceToHaveTrailer": 30 if n != 3 else 0,
            "refs": {"vehicleBody": "Body", "trailerPosition": "Hitch", "wheelTransforms": ["WheelBack", "WheelFront"]}}],
            [obj("Body", [0, 0.15, 0], [sprite("CourtProps#CarBody%d" % n, 12)]),
             obj("WheelBack", [-0.75, 0.2, 0], [sprite("CourtProps#Wheel", 13)]),
             obj("WheelFront", [0.75, 0.2, 0], [sprite("CourtProps#Wheel", 13)]),
             obj("Hitch", [-2.2, 0, 0])], scale=[1.4, 1.4, 1]))
    children.append(obj("Trailer", [0, 0, 0], [sprite("CourtProps#Trailer", 12)]))
    children.append(obj("StartLeft", [-30, FLOOR_TOP + 0.1, z]))
    children.append(obj("StartRight", [30, FLOOR_TOP + 0.1, z]))
    return obj("Cars", [0, 0, 0], [{"type": "InGameObjectCars", "carPassDelayMin": 4, "carPassDelayMax": 16,
                                    "refs": {"carPrefabs": ["Car1", "Car2", "Car3"], "trailer": "Trailer",
                                             "startPositionLeft": "StartLeft", "startPositionRight": "StartRight"}}],
               children)


def train(z, y):
    wagons = [obj("Wagon%d" % i, [-4.4 * (i + 1), 0, 0], [sprite("CourtProps#Wagon", 12)]) for i in range(3)]
    return obj("Railway", [0, 0, 0], [{"type": "InGameObjectTrain", "trainTimeToComplete": 2.5,
                                       "cameraShakeIntensity": 0.15, "trainPassDelayMin": 6, "trainPassDelayMax": 18,
                                       "faceTravelDirection": True,
                                       "refs": {"trainCar": "Train", "followingCars": ["Train/Wagon0", "Train/Wagon1",
                                                                                       "Train/Wagon2"]}}],
               [obj("Train", [36, y, z], [sprite("CourtProps#Train", 12)], wagons)])


def scoreboard(y, z):
    def label(name, pos, size):
        return obj(name, pos, [{"type": "TextMesh", "text": "00", "fontSize": 64, "characterSize": size,
                                "anchor": "MiddleCenter", "alignment": "Center", "color": "#F2C230",
                                "sortingLayerName": LAYER, "sortingOrder": 31}])
    return obj("ArenaScoreboard", [0, y, z], [{"type": "InGameObjectScoreboard", "refs": {
        "leftScoreTmp": "LeftScore", "rightScoreTmp": "RightScore", "timerTmp": "Timer",
        "leftTeamNameTmp": "LeftName", "rightTeamNameTmp": "RightName"}}, sprite("CourtProps#Scoreboard", 30)],
        [label("LeftScore", [-1.3, -0.3, 0], 1.6), label("RightScore", [1.3, -0.3, 0], 1.6),
         label("Timer", [0, 0.78, 0], 0.6), label("LeftName", [-1.3, 0.72, 0], 0.5),
         label("RightName", [1.3, 0.72, 0], 0.5)])


def ceiling(spots):
    return obj("Ceiling", [0, 0, 0], [{"type": "CeilingController", "thereAreSpotLightOnLevel": spots}])


def birds(x, z, width, length):
    return obj("Birds%s" % ("Left" if x < 0 else "Right"), [x, FLOOR_TOP, z], [{
        "type": "InGameBirdArea", "areaWidth": width, "areaLength": length, "maxBirds": 3, "startBirdCount": 3,
        "birdSquishSprites": ["Birds#Splat1", "Birds#Splat2", "Birds#Splat3"],
        "birdSquishClips": ["BirdSquish1", "BirdSquish2"],
        "templates": {"birdPrefab": "Courts/Parts/Bird"},
        "refs": {"birdSquishAudioSource": "Squish", "featherParticles": "Feathers"}}],
        [obj("Squish", components=[{"type": "AudioSource", "volume": 0.8}]),
         obj("Feathers", components=[{"type": "ParticleSystem", "sprite": "Birds#Feather",
                                      "sortingLayerName": LAYER, "sortingOrder": 40,
                                      "main": {"loop": False, "playOnAwake": False, "startLifetime": [0.6, 1.2],
                                               "startSpeed": [1, 3], "startSize": [0.5, 1], "gravityModifier": 0.3,
                                               "simulationSpace": "World", "maxParticles": 60},
                                      "emission": {"rateOverTime": 0},
                                      "shape": {"shapeType": "Sphere", "radius": 0.2}}])])


def stands(z, seats, rows):
    half = seats * 0.62 / 2 + 0.5
    return [stand("StandLeft", -half, z, rows, seats), stand("StandRight", half, z, rows, seats)]


# Birds stand on the floor strip behind the court (z 1.5 and more): never where the ball and
# the players are, so a seeded match plays the same dressed or not.
COURTS = {
    "Harbourside": [crowd(stands(5.5, 14, 3)), clouds(6, 11, 5, 0.4), cars(8), birds(-9, 2.0, 3, 1),
                    birds(10, 2.2, 2, 0.8)],
    "Brickworks": [crowd(stands(5.5, 14, 3), banner=True), train(9, FLOOR_TOP + 0.1), birds(8, 2.0, 3, 1)],
    "Skyline": [crowd(stands(5.5, 12, 2)), clouds(5, 11, 7, 0.6), birds(-8, 2.0, 4, 1)],
    "Canyon": [crowd(stands(5.5, 14, 3)), clouds(7, 11, 4, 0.3), cars(8)],
    "Glacier": [crowd(stands(5.5, 16, 4), far=True, banner=True), scoreboard(6.2, 6), ceiling(True)],
    "Palisade": [crowd(stands(5.5, 16, 4), far=True), scoreboard(6.2, 6), ceiling(False), birds(-10, 2.0, 0.4, 0.4)],
}

PARTS = {
    "Cloud": obj("Cloud", components=[sprite("CourtProps#Cloud1", 2, color="#FFFFFFE0")], scale=[1.6, 1.6, 1]),
    "Bird": obj("Bird", components=[{"type": "InGameBird", "refs": {"graphics": "Graphics"}},
                                    {"type": "BirdDestructionHelper", "refs": {"myBird": ""}}],
                children=[obj("Graphics", [0, 0, 0], [sprite("Birds#Bird_Idle", 35)], scale=[1.2, 1.2, 1])]),
}


def rebase(o, path=""):
    """Refs are written relative to the object holding them; the loader reads them from the
    file's root, so each gets its object's path in front."""
    for c in o.get("components", []):
        for key, value in c.get("refs", {}).items():
            join = (lambda v: "/".join(p for p in (path, v) if p))
            c["refs"][key] = [join(v) for v in value] if isinstance(value, list) else join(value)
    for child in o.get("children", []):
        rebase(child, "/".join(p for p in (path, child["name"]) if p))
    return o


def write(path, name, root):
    rebase(root)
    with open(path, "w", encoding="utf-8") as out:
        json.dump({"name": name, "root": root}, out, indent=1)
        out.write("\n")


def main():
    os.makedirs(os.path.join(OUT, "Parts"), exist_ok=True)
    for name, root in PARTS.items():
        write(os.path.join(OUT, "Parts", name + ".json"), name, root)
    for code, parts in COURTS.items():
        write(os.path.join(OUT, code + ".json"), code + "Dressing", obj(code + "Dressing", [0, 0, 0], children=parts))
    print("%d court dressings, %d parts" % (len(COURTS), len(PARTS)))


if __name__ == "__main__":
    main()
