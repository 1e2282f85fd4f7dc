#!/usr/bin/env python3
"""Draws the fighting creatures: the wolf, the sabre-tooth, the dragon, the eagle and the two toilets, one XPM per piece
and side, 10 pixels per world unit, and the dragon's fire and the bite's flash.

    python3 tools/creature_sheets.py       writes assets/sprites/creatures/*.xpm

Every creature faces right (toward larger x); a Right creature's art is mirrored by the
game. The pivots and the places of the pieces are those of src/pets/creature_templates.cpp.
The side shows in the collar, the back cloth and the dragon's wings: green for Left, red
for Right. Coordinates are x from the left and y from the bottom. The output is
deterministic.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from mount_sheets import Canvas, crop, paste  # noqa: E402  (one pixel canvas for every sheet)

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "creatures")

BASE = {
    "k": "#1A1A1E",  # outline
    "w": "#F4F4F0",  # fang, claw
    "e": "#F4D03F",  # eye
    "E": "#101014",  # pupil
    "r": "#7A1A1A",  # mouth
}
SIDES = {
    "left": {"c": "#3FAE49", "C": "#23702B"},
    "right": {"c": "#D23A30", "C": "#8A1E18"},
}
CREATURES = {
    "wolf": {"h": "#7C7C86", "H": "#55555E", "l": "#B4B4BC", "a": "#3A3A42"},
    "saber": {"h": "#D08A3A", "H": "#9A5E22", "l": "#F0D2A0", "a": "#3A2414"},
    "dragon": {"h": "#4E6A48", "H": "#34482F", "l": "#A8B070", "a": "#22301E"},
    "eagle": {"h": "#6A4A2A", "H": "#4A321C", "l": "#F0ECE0", "a": "#E0A020"},
}
FIRE = {"1": "#FFF4B0", "2": "#FFD040", "3": "#FF9020", "4": "#E04010", "5": "#902008"}


# ---- The wolf

def wolf_body():
    c = Canvas(56, 26)
    c.ellipse(28, 13, 27, 11, "h")
    c.ellipse(44, 15, 11, 10, "h")  # chest
    c.shade_below(6, "h", "H")
    c.poly([(14, 24), (36, 24), (38, 14), (12, 14)], "c")  # back cloth
    c.rect(12, 14, 38, 16, "C")
    c.rect(46, 6, 50, 24, "c")  # collar
    c.outline()
    return c


def wolf_head():
    c = Canvas(28, 22)
    c.ellipse(10, 10, 9, 8, "h")
    c.poly([(12, 4), (27, 6), (27, 11), (14, 14)], "h")  # snout
    c.poly([(4, 14), (6, 21), (10, 15)], "H")  # ear
    c.poly([(10, 15), (13, 21), (15, 14)], "h")
    c.rect(25, 9, 28, 12, "a")  # nose
    c.rect(14, 5, 26, 6, "r")  # mouth line
    for x in (17, 21, 24):
        c.set(x, 6, "w")
    c.set(13, 12, "e")
    c.set(14, 12, "E")
    c.outline()
    return c


def leg(w, h, shade, paw):
    c = Canvas(w, h)
    c.rect(2, 3, w - 2, h - 1, shade)
    c.ellipse(w / 2, h - 4, w / 2 - 0.5, 4, shade)
    c.rect(1, 0, w, 3, paw)
    c.set(w - 1, 0, "w")
    c.outline()
    return c


def wolf_tail():
    c = Canvas(22, 12)
    c.poly([(21, 8), (21, 4), (8, 1), (1, 5), (6, 10)], "h")
    c.poly([(1, 5), (6, 10), (4, 6)], "l")
    c.outline()
    return c


# ---- The sabre-tooth

def saber_body():
    c = Canvas(64, 30)
    c.ellipse(32, 15, 31, 13, "h")
    c.ellipse(50, 17, 13, 12, "h")
    c.shade_below(8, "h", "H")
    for x in range(10, 54, 8):  # stripes
        c.poly([(x, 27), (x + 3, 27), (x + 1, 17), (x - 1, 17)], "a")
    c.poly([(18, 28), (40, 28), (42, 18), (16, 18)], "c")
    c.rect(16, 18, 42, 20, "C")
    c.rect(54, 8, 58, 28, "c")
    c.ellipse(44, 6, 12, 4, "l")  # belly
    c.outline()
    return c


def saber_head():
    c = Canvas(30, 26)
    c.ellipse(12, 13, 11, 10, "h")
    c.poly([(14, 6), (29, 9), (29, 15), (16, 18)], "h")
    c.poly([(4, 19), (6, 25), (11, 21)], "h")  # ear
    c.rect(26, 12, 29, 15, "a")
    c.poly([(18, 8), (21, 8), (20, 0), (19, 0)], "w")  # the two sabres
    c.poly([(23, 8), (26, 8), (25, 1), (24, 1)], "w")
    c.rect(16, 8, 28, 9, "r")
    for x in (6, 10):
        c.poly([(x, 22), (x + 2, 22), (x + 1, 16)], "a")
    c.set(16, 16, "e")
    c.set(17, 16, "E")
    c.outline()
    return c


def saber_tail():
    c = Canvas(26, 10)
    c.poly([(25, 7), (25, 4), (4, 2), (1, 4), (4, 7)], "h")
    c.rect(1, 2, 6, 7, "a")
    c.outline()
    return c


# ---- The dragon

def dragon_body():
    c = Canvas(92, 46)
    c.ellipse(46, 22, 44, 19, "h")
    c.ellipse(70, 24, 18, 17, "h")
    c.shade_below(10, "h", "H")
    c.ellipse(54, 10, 30, 6, "l")  # belly scales
    for x in range(30, 80, 6):
        c.set(x, 9, "H")
    for x in range(12, 84, 8):  # spines along the back
        y = 40 if 20 < x < 76 else 36
        c.poly([(x, y - 2), (x + 6, y - 2), (x + 3, y + 5)], "a")
    c.rect(72, 14, 76, 40, "c")  # harness
    c.rect(30, 34, 60, 38, "C")
    c.outline()
    return c


def dragon_head():
    # the neck rises from its pivot at the bottom left; the head looks right
    c = Canvas(54, 50)
    c.poly([(0, 4), (14, 0), (30, 30), (20, 38)], "h")  # neck
    c.ellipse(30, 34, 12, 10, "h")
    c.poly([(30, 26), (53, 30), (53, 38), (34, 44)], "h")  # long jaw
    c.poly([(22, 40), (16, 49), (28, 42)], "a")  # horns
    c.poly([(28, 43), (26, 50), (33, 44)], "a")
    c.rect(34, 29, 52, 31, "r")
    for x in (38, 43, 48):
        c.set(x, 31, "w")
    c.rect(50, 35, 53, 37, "a")  # nostril
    c.set(32, 38, "e")
    c.set(33, 38, "E")
    c.outline()
    return c


def dragon_wing(far):
    # a bat's wing from its root at the bottom, swept up and back (to the left)
    c = Canvas(66, 58)
    membrane = "C" if far else "c"
    c.poly([(36, 0), (44, 0), (64, 54), (50, 46), (34, 52), (22, 42), (2, 44), (22, 16)], membrane)
    for tip in ((64, 54), (34, 52), (2, 44)):  # the fingers
        for t in range(0, 40):
            c.set(int(40 + (tip[0] - 40) * t / 40), int(2 + (tip[1] - 2) * t / 40), "a")
    c.outline()
    return c


def dragon_tail():
    c = Canvas(58, 24)
    c.poly([(57, 18), (57, 8), (14, 6), (2, 12), (14, 14)], "h")
    c.poly([(2, 12), (0, 22), (10, 14)], "a")  # the barb
    c.poly([(2, 12), (0, 2), (10, 10)], "a")
    c.outline()
    return c


# ---- The eagle: body, white head with its hooked beak, two wings, tail, talons

def eagle_body():
    c = Canvas(44, 20)
    c.ellipse(22, 10, 21, 8, "h")
    c.shade_below(5, "h", "H")
    c.rect(14, 14, 30, 18, "c")  # the side's band
    c.outline()
    return c


def eagle_head():
    c = Canvas(20, 18)
    c.ellipse(8, 9, 8, 7, "l")
    c.poly([(14, 12), (20, 10), (19, 5), (16, 6), (14, 7)], "a")  # the hooked beak
    c.set(11, 11, "E")
    c.outline()
    return c


def eagle_wing(far):
    # from its root at the bottom, spread up and back; the long feathers in the side's shade
    c = Canvas(50, 40)
    c.poly([(26, 0), (34, 0), (46, 20), (30, 38), (4, 36), (16, 14)], "H" if far else "h")
    for n in range(5):
        x = 6 + n * 7
        c.poly([(x, 36), (x + 6, 38), (x + 8, 30), (x + 2, 28)], "C" if far else "c")
    c.outline()
    return c


def eagle_tail():
    c = Canvas(18, 12)
    c.poly([(17, 8), (17, 4), (0, 0), (0, 11)], "l")
    c.outline()
    return c


def eagle_talons():
    c = Canvas(12, 12)
    c.rect(4, 4, 8, 12, "a")
    for x in (1, 5, 9):
        c.rect(x, 0, x + 2, 5, "k")
    c.outline()
    return c


# ---- The toilets: the bowl with its face and the tank with the side's lid; the gun barrels

TOILET = {"h": "#ECECF0", "H": "#B8BCC8", "l": "#FFFFFF", "a": "#5A5A62"}


def toilet_body(barrels):
    c = Canvas(44, 56)
    c.rect(26, 20, 42, 54, "h")  # the tank behind
    c.rect(26, 20, 30, 54, "H")
    c.rect(24, 50, 44, 56, "c")  # the lid, the side's colour
    c.poly([(2, 24), (34, 24), (30, 8), (6, 8)], "h")  # the bowl
    c.rect(10, 0, 26, 8, "H")  # the foot
    c.ellipse(18, 26, 17, 4, "l")  # the seat's rim
    c.rect(4, 26, 32, 28, "c")
    # the face on the bowl: angry eyes and a grin
    for x in (10, 20):
        c.rect(x, 16, x + 4, 20, "E")
        c.set(x + 1, 19, "w")
    c.poly([(8, 21), (14, 19), (14, 20)], "E")
    c.poly([(24, 21), (18, 19), (18, 20)], "E")
    c.rect(10, 11, 24, 13, "r")
    for x in (12, 16, 20):
        c.set(x, 12, "w")
    for n in range(barrels):  # the barrels out of the tank's front
        y = 32 + n * 7
        c.rect(34, y, 44, y + 3, "a")
    c.outline()
    return c


# ---- The breath and the bite

def fire():
    c = Canvas(200, 60)
    rings = (("5", 1.0), ("4", 0.82), ("3", 0.62), ("2", 0.42), ("1", 0.22))
    for colour, f in rings:
        pts = []
        for i in range(0, 41):
            x = 200 * i / 40
            half = (4 + 26 * math.sqrt(i / 40)) * f
            wobble = 2.5 * math.sin(i * 1.7) * f
            pts.append((x, 30 + half + wobble))
        for i in range(40, -1, -1):
            x = 200 * i / 40
            half = (4 + 26 * math.sqrt(i / 40)) * f
            wobble = 2.5 * math.cos(i * 1.3) * f
            pts.append((x, 30 - half + wobble))
        c.poly(pts, colour)
    return c


def bite():
    c = Canvas(40, 30)
    for r, colour in ((13, "2"), (10, "1")):
        for a in range(-70, 71, 2):
            x = int(14 + r * math.cos(math.radians(a)))
            y = int(15 + r * math.sin(math.radians(a)))
            c.set(x, y, colour)
            c.set(x + 1, y, colour)
    for y in (6, 15, 24):
        c.rect(26, y, 36, y + 2, "1")
    return c


# The places of the pieces (world units from the feet, pivots as in creature_templates.cpp),
# for the catalogue picture.
SHAPES = {
    "wolf": {"body": (0.0, 2.2), "head": ((2.4, 0.6), (0.15, 0.35)), "legs": (1.8, -1.8, -0.6),
             "tail": ((-2.6, 0.6), (0.95, 0.6)), "wings": None},
    "saber": {"body": (0.0, 2.6), "head": ((2.8, 0.7), (0.15, 0.35)), "legs": (2.0, -2.0, -0.7),
              "tail": ((-3.0, 0.8), (0.95, 0.6)), "wings": None},
    "eagle": {"body": (0.0, 0.0), "head": ((1.9, 0.4), (0.1, 0.3)), "legs": None,
              "tail": ((-2.1, 0.1), (0.95, 0.5)), "wings": (-0.2, 0.3)},
    "dragon": {"body": (0.0, 4.0), "head": ((3.6, 0.4), (0.05, 0.05)), "legs": (2.8, -2.8, -1.2),
               "tail": ((-4.2, 0.2), (0.95, 0.6)), "wings": (-0.4, 1.4)},
}
LEG_PIVOT = (0.5, 0.9)
WING_PIVOT = (0.5, 0.02)


def portrait(stem, parts):
    s = SHAPES[stem]
    c = Canvas(220, 160)
    ox, oy = 110, 10

    def put(part, at, pivot):
        src = parts[part]
        paste(c, src, int(round(ox + at[0] * 10 - pivot[0] * src.w)), int(round(oy + at[1] * 10 - pivot[1] * src.h)))

    bx, by = s["body"]
    front, back, drop = s["legs"] or (0.0, 0.0, 0.0)
    if s["wings"]:
        put("wing_far", (bx + s["wings"][0] + 0.8, by + s["wings"][1]), WING_PIVOT)
    for x in (front, back) if s["legs"] else ():
        put("leg_far", (bx + x - 0.6, by + drop), LEG_PIVOT)
    (tx, ty), tp = s["tail"]
    put("tail", (bx + tx, by + ty), tp)
    put("body", (bx, by), (0.5, 0.5))
    (hx, hy), hp = s["head"]
    put("head", (bx + hx, by + hy), hp)
    for x in (front, back) if s["legs"] else ():
        put("leg", (bx + x, by + drop), LEG_PIVOT)
    if "talons" in parts:
        put("talons", (bx + 0.4, by - 0.6), (0.5, 1.0))
    if s["wings"]:
        put("wing", (bx + s["wings"][0], by + s["wings"][1]), WING_PIVOT)
    return crop(c)


def pieces():
    yield "wolf", "body", wolf_body()
    yield "wolf", "head", wolf_head()
    yield "wolf", "leg", leg(8, 18, "h", "H")
    yield "wolf", "leg_far", leg(8, 18, "H", "a")
    yield "wolf", "tail", wolf_tail()
    yield "saber", "body", saber_body()
    yield "saber", "head", saber_head()
    yield "saber", "leg", leg(10, 22, "h", "H")
    yield "saber", "leg_far", leg(10, 22, "H", "a")
    yield "saber", "tail", saber_tail()
    yield "eagle", "body", eagle_body()
    yield "eagle", "head", eagle_head()
    yield "eagle", "wing", eagle_wing(False)
    yield "eagle", "wing_far", eagle_wing(True)
    yield "eagle", "tail", eagle_tail()
    yield "eagle", "talons", eagle_talons()
    yield "dragon", "body", dragon_body()
    yield "dragon", "head", dragon_head()
    yield "dragon", "leg", leg(16, 30, "h", "H")
    yield "dragon", "leg_far", leg(16, 30, "H", "a")
    yield "dragon", "tail", dragon_tail()
    yield "dragon", "wing", dragon_wing(False)
    yield "dragon", "wing_far", dragon_wing(True)


def write(name, canvas, palette):
    with open(os.path.join(OUT, name + ".xpm"), "w") as f:
        f.write(canvas.xpm(name, palette))


def main():
    os.makedirs(OUT, exist_ok=True)
    made = list(pieces())
    for stem in SHAPES:
        parts = {part: canvas for s, part, canvas in made if s == stem}
        made.append((stem, "icon", portrait(stem, parts)))
    for side, colours in SIDES.items():
        for stem, part, canvas in made:
            palette = dict(BASE)
            palette.update(CREATURES[stem])
            palette.update(colours)
            write("%s_%s_%s" % (stem, part, side), canvas, palette)
    for side, colours in SIDES.items():
        for stem, barrels in (("toilet1", 1), ("toilet3", 3)):
            palette = dict(BASE)
            palette.update(TOILET)
            palette.update(colours)
            body = toilet_body(barrels)
            write("%s_body_%s" % (stem, side), body, palette)
            write("%s_icon_%s" % (stem, side), body, palette)
    write("dragon_fire", fire(), FIRE)
    write("bite", bite(), FIRE)


if __name__ == "__main__":
    main()
