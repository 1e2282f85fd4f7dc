#!/usr/bin/env python3
"""Draws the mounts: the horse, the camel, the elephant and the motorbike, one XPM per piece
and side, 10 pixels per world unit (one pixel is 0.1 world units, as on the fighter sheets).

    python3 tools/mount_sheets.py          writes assets/sprites/mounts/*.xpm

Every animal faces left (toward smaller x); the game mirrors it to face right. Each piece is
drawn with its pivot at the centre of the picture except the legs, the neck and the tail,
whose pivot is where they hang from (see src/pets/mount_templates.cpp). The side shows in
the saddle cloth, the harness and the motorbike's paint: green for Left, red for Right.
Coordinates are x from the left and y from the bottom. The output is deterministic.
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "mounts")

BASE = {
    "k": "#1A1A1E",  # outline
    "w": "#F4F4F0",  # white
    "e": "#101014",  # eye
    "t": "#3A2A1E",  # hoof / tusk shade
    "T": "#F2EAD0",  # tusk ivory
    "m": "#5A5A62",  # metal dark
    "M": "#A8B0B8",  # metal
    "n": "#D8DEE4",  # chrome
    "y": "#F4D03F",  # light
    "d": "#2A2A30",  # tyre
    "D": "#45454D",  # tyre shade
}
SIDES = {
    "left": {"c": "#3FAE49", "C": "#23702B", "g": "#E0B040"},
    "right": {"c": "#D23A30", "C": "#8A1E18", "g": "#E0B040"},
}
ANIMALS = {
    "horse": {"h": "#8A5A2B", "H": "#5C3A1A", "l": "#B07A44", "a": "#2A1A10"},
    "camel": {"h": "#C8A060", "H": "#94703C", "l": "#E0C080", "a": "#6A4A24"},
    "ele": {"h": "#8C96A0", "H": "#5E6670", "l": "#AEB6BE", "a": "#4A525A"},
    "ducati": {"h": "#3A3A42", "H": "#24242A", "l": "#5A5A64", "a": "#101014"},
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [["." for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[self.h - 1 - y][x] = c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[self.h - 1 - y][x]
        return "."

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.set(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(math.floor(xs[i] + 0.5)), int(math.floor(xs[i + 1] + 0.5))):
                    self.set(x, y, c)

    def shade_below(self, y_limit, light, dark):
        """Pixels of colour `light` below y_limit become `dark` (a belly shadow)."""
        for y in range(0, y_limit):
            for x in range(self.w):
                if self.get(x, y) == light:
                    self.set(x, y, dark)

    def outline(self):
        edge = []
        for y in range(self.h):
            for x in range(self.w):
                if self.get(x, y) != ".":
                    continue
                if any(self.get(x + dx, y + dy) not in (".", "k") for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    edge.append((x, y))
        for x, y in edge:
            self.set(x, y, "k")

    def xpm(self, name, palette):
        used = sorted({c for row in self.px for c in row if c != "."})
        lines = ["/* XPM */", "static char *%s[] = {" % name.replace("-", "_"),
                 '"%d %d %d 1",' % (self.w, self.h, len(used) + 1), '". c None",']
        for c in used:
            lines.append('"%s c %s",' % (c, palette[c]))
        rows = ['"%s"' % "".join(r) for r in self.px]
        lines.append(",\n".join(rows))
        lines.append("};")
        return "\n".join(lines) + "\n"


# ---- The horse and the camel share one skeleton: body, neck (with the head), four legs, tail.

def horse_body(camel):
    c = Canvas(84, 40)
    c.ellipse(42, 20, 40, 15, "h")
    c.shade_below(11, "h", "H")
    # saddle cloth under the seat (the seat is the picture's centre, a little up)
    c.poly([(30, 34), (54, 34), (58, 14), (26, 14)], "c")
    c.rect(26, 14, 58, 16, "g")
    c.rect(38, 34, 46, 37, "C")
    if camel:
        c.ellipse(22, 28, 10, 11, "h")  # the two humps, before and behind the seat
        c.ellipse(63, 27, 9, 10, "h")
    c.outline()
    return c


def horse_neck(camel):
    # pivot at the bottom right (where the neck meets the body); the head looks left
    c = Canvas(40, 46)
    if camel:
        c.poly([(30, 2), (39, 8), (26, 34), (18, 36), (16, 28)], "h")
        c.ellipse(12, 34, 11, 6, "h")
    else:
        c.poly([(24, 2), (39, 8), (30, 30), (20, 38), (14, 30)], "h")  # a thick, arched neck
        c.poly([(20, 38), (4, 30), (2, 24), (8, 22), (18, 28)], "h")  # the long head
        c.ellipse(16, 34, 6, 5, "h")
        c.poly([(18, 38), (21, 44), (24, 37)], "h")  # ear
        c.poly([(22, 39), (33, 26), (38, 12), (40, 14), (35, 30), (25, 41)], "a")  # mane
    c.ellipse(5, 25 if not camel else 32, 4, 3, "l")  # muzzle
    eye = (14, 33) if not camel else (13, 36)
    c.set(eye[0], eye[1], "e")
    c.set(eye[0] + 1, eye[1], "e")
    c.rect(8, 25, 20, 27, "C")  # bridle
    c.rect(30, 6, 36, 8, "g")
    c.outline()
    return c


def horse_leg(camel, far):
    c = Canvas(12, 40)
    shade = "H" if far else "h"
    c.rect(3, 6, 9, 38, shade)
    c.ellipse(6, 32, 5, 7, shade)
    if camel:
        c.ellipse(6, 3, 5, 3, "t")
    else:
        c.rect(2, 0, 10, 6, "t")
    c.outline()
    return c


def horse_tail(camel):
    c = Canvas(16, 30)
    if camel:
        c.poly([(8, 29), (11, 29), (9, 6), (7, 6)], "a")
        c.ellipse(8, 5, 3, 4, "a")
    else:
        c.poly([(4, 29), (10, 29), (14, 4), (8, 0), (2, 6)], "a")
    c.outline()
    return c


# ---- The elephant: body, head (with trunk, ear and tusk), four legs, tail.

def ele_body():
    c = Canvas(124, 64)
    c.ellipse(62, 32, 60, 30, "h")
    c.shade_below(14, "h", "H")
    c.poly([(44, 62), (80, 62), (86, 26), (38, 26)], "c")  # cloth
    c.rect(38, 26, 86, 29, "g")
    c.rect(58, 62, 66, 64, "C")
    for x in range(44, 82, 8):
        c.set(x, 28, "C")
    c.outline()
    return c


def ele_head():
    # pivot at the right middle (where the head meets the body); faces left
    c = Canvas(56, 64)
    c.ellipse(34, 40, 20, 20, "h")
    c.poly([(20, 30), (30, 32), (14, 2), (6, 4), (4, 12)], "h")  # trunk
    c.ellipse(42, 40, 12, 18, "l")  # ear
    c.ellipse(44, 40, 8, 13, "H")
    c.poly([(22, 26), (26, 24), (8, 14), (6, 16)], "T")  # tusk
    c.set(24, 46, "e")
    c.set(25, 46, "e")
    c.outline()
    return c


def ele_leg(far):
    c = Canvas(22, 36)
    shade = "H" if far else "h"
    c.rect(2, 4, 20, 36, shade)
    c.rect(1, 0, 21, 5, "l")
    for x in (4, 10, 16):
        c.rect(x, 0, x + 3, 2, "T")
    c.outline()
    return c


def ele_tail():
    c = Canvas(10, 30)
    c.poly([(4, 29), (7, 29), (6, 6), (4, 6)], "H")
    c.ellipse(5, 4, 3, 4, "a")
    c.outline()
    return c


# ---- The motorbike: frame with tank and seat, and a wheel.

def ducati_body():
    c = Canvas(96, 40)
    c.poly([(14, 20), (30, 34), (62, 34), (84, 22), (80, 14), (20, 12)], "c")  # fairing
    c.poly([(30, 34), (40, 40), (58, 40), (62, 34)], "C")  # tank
    c.rect(58, 30, 82, 34, "h")  # seat (the rider sits over it)
    c.poly([(8, 30), (16, 38), (22, 36), (16, 26)], "n")  # windscreen and bars
    c.rect(36, 10, 60, 18, "M")  # engine
    c.rect(40, 12, 56, 16, "m")
    c.poly([(60, 12), (92, 18), (92, 14), (62, 8)], "n")  # exhaust
    c.rect(10, 22, 14, 26, "y")  # headlight
    c.rect(18, 4, 22, 20, "m")  # fork
    c.rect(72, 6, 76, 16, "m")  # swing arm
    c.outline()
    return c


def ducati_wheel():
    c = Canvas(30, 30)
    c.ellipse(15, 15, 14, 14, "d")
    c.ellipse(15, 15, 10, 10, "D")
    c.ellipse(15, 15, 8, 8, "M")
    c.ellipse(15, 15, 3, 3, "m")
    for a in range(0, 360, 60):
        r = math.radians(a)
        for t in range(3, 9):
            c.set(int(15 + t * math.cos(r)), int(15 + t * math.sin(r)), "m")
    c.outline()
    return c


def paste(dst, src, x0, y0):
    for y in range(src.h):
        for x in range(src.w):
            c = src.get(x, y)
            if c != ".":
                dst.set(x0 + x, y0 + y, c)


# The catalogue picture of each mount: its pieces put together as the game stands them (the
# places of src/pets/mount_templates.cpp, world units from the seat; pivots as there).
ANIMAL_SHAPES = {
    "horse": {"front": "neck", "body": (0.0, -2.2), "front_at": (-3.0, 0.8), "front_pivot": (0.9, 0.08),
              "leg_front": (-2.6, -1.0), "leg_back": (2.6, -1.0), "tail_at": (3.9, 1.0)},
    "ele": {"front": "head", "body": (0.0, -3.4), "front_at": (-5.0, 0.9), "front_pivot": (0.9, 0.6),
            "leg_front": (-3.6, -2.2), "leg_back": (3.6, -2.2), "tail_at": (6.0, 1.2)},
}
ANIMAL_SHAPES["camel"] = ANIMAL_SHAPES["horse"]


def portrait(stem, parts):
    shape = ANIMAL_SHAPES[stem]
    w, h, ox, oy = 180, 120, 90, 100  # the seat at pixel (ox, oy)
    c = Canvas(w, h)
    bx, by = shape["body"]

    def put(part, at, pivot):
        src = parts[part]
        x = int(round(ox + at[0] * 10 - pivot[0] * src.w))
        y = int(round(oy + at[1] * 10 - pivot[1] * src.h))
        paste(c, src, x, y)

    leg_pivot = (0.5, 0.9)
    for key, far in (("leg_front", True), ("leg_back", True)):
        lx, ly = shape[key]
        put("leg_far", (bx + lx + 0.6, by + ly), leg_pivot)
    tx, ty = shape["tail_at"]
    put("tail", (bx + tx, by + ty), (0.5, 0.95))
    put("body", (bx, by), (0.5, 0.5))
    fx, fy = shape["front_at"]
    put(shape["front"], (bx + fx, by + fy), shape["front_pivot"])
    for key in ("leg_front", "leg_back"):
        lx, ly = shape[key]
        put("leg", (bx + lx, by + ly), leg_pivot)
    return crop(c)


def bike_portrait(parts):
    c = Canvas(110, 60)
    paste(c, parts["wheel"], 5 + 48 - 15 - 28, 2)
    paste(c, parts["wheel"], 5 + 48 - 15 + 26, 2)
    paste(c, parts["body"], 5, 16)
    return crop(c)


def crop(c):
    xs = [x for y in range(c.h) for x in range(c.w) if c.get(x, y) != "."]
    ys = [y for y in range(c.h) for x in range(c.w) if c.get(x, y) != "."]
    out = Canvas(max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
    paste(out, c, -min(xs), -min(ys))
    return out


def pieces():
    for camel in (False, True):
        stem = "camel" if camel else "horse"
        yield stem, "body", horse_body(camel)
        yield stem, "neck", horse_neck(camel)
        yield stem, "leg", horse_leg(camel, False)
        yield stem, "leg_far", horse_leg(camel, True)
        yield stem, "tail", horse_tail(camel)
    yield "ele", "body", ele_body()
    yield "ele", "head", ele_head()
    yield "ele", "leg", ele_leg(False)
    yield "ele", "leg_far", ele_leg(True)
    yield "ele", "tail", ele_tail()
    yield "ducati", "body", ducati_body()
    yield "ducati", "wheel", ducati_wheel()


def all_pieces():
    made = list(pieces())
    for stem in ("horse", "camel", "ele", "ducati"):
        parts = {part: canvas for s, part, canvas in made if s == stem}
        made.append((stem, "icon", bike_portrait(parts) if stem == "ducati" else portrait(stem, parts)))
    return made


def main():
    os.makedirs(OUT, exist_ok=True)
    for side, colours in SIDES.items():
        for stem, part, canvas in all_pieces():
            palette = dict(BASE)
            palette.update(ANIMALS[stem])
            palette.update(colours)
            name = "%s_%s_%s" % (stem, part, side)
            with open(os.path.join(OUT, name + ".xpm"), "w") as f:
                f.write(canvas.xpm(name, palette))


if __name__ == "__main__":
    main()
