#!/usr/bin/env python3
"""Draws the melee weapons, special heads and bombs: one XPM per picture, 10 pixels per world
unit (one pixel is 0.1 world units, as on the fighter sheets).

    python3 tools/weapon_sheets.py             writes assets/sprites/weapons/*.xpm
    python3 tools/weapon_sheets.py --pivots    prints name, width, height and grip pixel

Weapons are drawn standing up, the grip (where the fist holds them) low on the handle; the
game turns them as the fighter holds them. Coordinates here are x from the left and y from
the bottom, as in the game's textures. The output is deterministic.
"""
import os
import sys

PALETTE = {
    ".": None,
    "k": "#1A1A1E",  # outline
    "s": "#C9D1D9",  # steel
    "S": "#8C96A0",  # steel shade
    "w": "#F4F7FA",  # shine
    "b": "#8A5A2B",  # wood
    "B": "#5C3A1A",  # dark wood
    "g": "#E0B040",  # gold
    "G": "#9C7420",  # dark gold
    "r": "#C8322C",  # red
    "R": "#7A1A18",  # dark red
    "o": "#F08A24",  # orange
    "c": "#7FE6FF",  # ice / glow blue
    "C": "#2C8CD8",  # deep blue
    "p": "#FF6A6A",  # glow red
    "d": "#3A3A44",  # dark metal
    "y": "#FFE45C",  # yellow
    "L": "#3FA34D",  # Left side green
    "l": "#86D66F",
    "X": "#C8403A",  # Right side red
    "x": "#F08A70",
}


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [["."] * w for _ in range(h)]  # px[y][x], y from the bottom

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.dot(x, y, c)

    def disk(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                    self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def outline(self):
        """Dark rim around every drawn pixel, so pictures read on any ground."""
        add = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != ".":
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.w and 0 <= ny < self.h and self.px[ny][nx] not in (".", "k"):
                        add.append((x, y))
                        break
        for x, y in add:
            self.px[y][x] = "k"

    def xpm(self, name):
        used = sorted({c for row in self.px for c in row})
        lines = ["/* XPM */", "static char *%s[] = {" % name, '"%d %d %d 1",' % (self.w, self.h, len(used))]
        for c in used:
            lines.append('"%s c %s",' % (c, PALETTE[c] or "None"))
        for y in range(self.h - 1, -1, -1):
            lines.append('"%s",' % "".join(self.px[y]))
        lines[-1] = lines[-1].rstrip(",")
        lines.append("};")
        return "\n".join(lines) + "\n"


# Each drawing returns (picture, grip x, grip y); the picture is padded by one pixel for the rim.

def handle(p, x, y0, y1, c="b", d="B"):
    p.rect(x, y0, x + 1, y1, c)
    p.rect(x + 1, y0, x + 1, y1, d)


def sword(blade="s", shade="S", guard="g", length=22, width=3, grip="B", grip_shade="k"):
    p = Pic(width + 8, length + 12)
    cx = p.w // 2
    handle(p, cx - 1, 2, 7, grip, grip_shade)
    p.rect(cx - 1, 1, cx, 1, guard)  # pommel
    p.rect(cx - 4, 8, cx + 3, 9, guard)  # guard
    p.rect(cx - width // 2, 10, cx - width // 2 + width - 1, 10 + length - 3, blade)
    p.rect(cx - width // 2 + width - 1, 10, cx - width // 2 + width - 1, 10 + length - 3, shade)
    for i in range(width // 2 + 1):  # point
        p.rect(cx - width // 2 + i, 10 + length - 2 + i, cx - width // 2 + width - 1 - i, 10 + length - 2 + i, blade)
    p.outline()
    return p, cx, 4


def woon():
    p, x, y = sword("b", "B", "B", 20, 4)
    return p, x, y


def arbiter():
    p = Pic(14, 40)
    cx = 7
    handle(p, cx - 1, 2, 8, "R", "k")
    p.rect(cx - 1, 1, cx, 1, "g")
    p.rect(cx - 6, 9, cx + 5, 10, "g")
    p.rect(cx - 6, 11, cx - 5, 12, "G")
    p.rect(cx + 4, 11, cx + 5, 12, "G")
    p.rect(cx - 2, 11, cx + 2, 34, "s")
    p.rect(cx + 2, 11, cx + 2, 34, "S")
    p.rect(cx, 12, cx, 32, "g")  # fuller
    p.rect(cx - 1, 35, cx + 1, 36, "s")
    p.dot(cx, 37, "s")
    p.outline()
    return p, cx, 5


def axe():
    p = Pic(14, 30)
    handle(p, 4, 1, 26, "b", "B")
    p.rect(6, 18, 9, 25, "S")  # cheek
    p.rect(9, 16, 11, 27, "s")  # broad bit
    p.rect(12, 17, 12, 26, "w")  # edge
    p.rect(2, 22, 3, 24, "S")  # butt
    p.outline()
    return p, 5, 4


def cerberus():
    p = Pic(13, 42)
    handle(p, 5, 1, 28, "d", "k")
    p.rect(2, 28, 10, 29, "g")
    for x in (2, 6, 10):  # three prongs
        p.rect(x, 30, x, 37, "s")
        p.dot(x, 38, "w")
    p.rect(5, 30, 7, 36, "S")
    p.rect(6, 30, 6, 39, "s")
    p.outline()
    return p, 6, 6


def chain_sword():
    p, x, y = sword("s", "S", "d", 22, 4)
    for yy in range(11, 31, 2):  # teeth along both edges
        p.dot(x - 3, yy, "r")
        p.dot(x + 2, yy, "r")
    p.outline()
    return p, x, y


def chain_saw():
    p = Pic(12, 36)
    p.rect(1, 1, 10, 11, "o")  # motor
    p.rect(2, 2, 9, 4, "d")
    p.rect(3, 8, 8, 10, "y")
    p.rect(3, 12, 8, 31, "S")  # bar
    p.rect(4, 12, 7, 30, "s")
    for yy in range(12, 32, 2):
        p.dot(2, yy, "d")
        p.dot(9, yy, "d")
    p.disk(5, 31, 2, "S")
    p.outline()
    return p, 5, 6


def hammer():
    p = Pic(14, 32)
    handle(p, 6, 1, 22, "b", "B")
    p.rect(1, 22, 12, 29, "d")
    p.rect(2, 23, 11, 28, "S")
    p.rect(2, 28, 11, 28, "s")
    p.outline()
    return p, 7, 4


def knife():
    p = Pic(7, 16)
    handle(p, 2, 1, 5, "d", "k")
    p.rect(1, 6, 5, 6, "S")
    p.rect(2, 7, 4, 12, "s")
    p.rect(4, 7, 4, 12, "w")
    p.rect(3, 13, 4, 13, "s")
    p.dot(3, 14, "s")
    p.outline()
    return p, 3, 3


def light(glow, core):
    p = Pic(8, 36)
    p.rect(3, 1, 4, 9, "S")  # hilt
    p.rect(3, 3, 4, 3, "d")
    p.rect(3, 6, 4, 6, "d")
    p.rect(2, 9, 5, 9, "d")
    p.rect(2, 10, 5, 33, glow)
    p.rect(3, 10, 4, 34, core)
    p.outline()
    return p, 3, 4


def mace():
    p = Pic(15, 28)
    handle(p, 6, 1, 16, "b", "B")
    p.disk(7, 21, 4, "d")
    p.disk(7, 21, 3, "S")
    for dx, dy in ((0, 5), (0, -5), (5, 0), (-5, 0), (4, 4), (-4, 4), (4, -4), (-4, -4)):
        p.dot(7 + dx, 21 + dy, "s")
    p.dot(6, 22, "w")
    p.outline()
    return p, 7, 4


def pike():
    p = Pic(9, 48)
    handle(p, 3, 1, 38, "b", "B")
    p.rect(2, 38, 6, 39, "d")
    p.rect(3, 40, 5, 43, "s")
    p.rect(5, 40, 5, 43, "S")
    p.dot(4, 44, "s")
    p.dot(4, 45, "w")
    p.outline()
    return p, 4, 10


def power_pan():
    p = Pic(16, 28)
    handle(p, 7, 1, 12, "d", "k")
    p.disk(8, 19, 6, "d")
    p.disk(8, 19, 5, "S")
    p.disk(7, 20, 2, "s")
    p.outline()
    return p, 8, 4


def scissors():
    p = Pic(12, 24)
    p.disk(3, 4, 2, "r")
    p.disk(8, 4, 2, "r")
    p.dot(3, 4, ".")
    p.dot(8, 4, ".")
    p.line(4, 7, 7, 20, "s")
    p.line(5, 7, 8, 20, "S")
    p.line(7, 7, 4, 20, "s")
    p.line(6, 7, 3, 20, "w")
    p.dot(5, 11, "d")
    p.outline()
    return p, 5, 4


def shovel():
    p = Pic(11, 36)
    handle(p, 4, 4, 24, "b", "B")
    p.rect(2, 1, 8, 2, "B")  # D-grip
    p.rect(2, 1, 2, 4, "B")
    p.rect(8, 1, 8, 4, "B")
    p.rect(2, 25, 8, 31, "S")
    p.rect(3, 25, 7, 32, "s")
    p.rect(4, 33, 6, 33, "s")
    p.outline()
    return p, 5, 8


def stormbreaker():
    p = Pic(18, 34)
    handle(p, 7, 1, 28, "B", "k")
    p.rect(6, 1, 9, 2, "g")
    p.rect(5, 21, 11, 27, "d")  # head block
    p.rect(11, 18, 14, 30, "s")  # axe bit
    p.rect(15, 19, 15, 29, "w")
    p.rect(2, 22, 5, 26, "S")  # hammer face
    p.rect(6, 24, 10, 24, "c")  # glowing seam
    p.outline()
    return p, 8, 5


def dual_sword():
    p = Pic(22, 30)
    p.line(3, 3, 18, 26, "s")
    p.line(4, 3, 19, 26, "S")
    p.line(18, 3, 3, 26, "s")
    p.line(17, 3, 2, 26, "S")
    p.rect(2, 1, 5, 4, "b")
    p.rect(16, 1, 19, 4, "b")
    p.rect(1, 5, 6, 6, "g")
    p.rect(15, 5, 20, 6, "g")
    p.outline()
    return p, 10, 5


def ruyi():
    p = Pic(8, 50)
    p.rect(3, 3, 4, 45, "r")
    p.rect(4, 3, 4, 45, "R")
    p.rect(2, 1, 5, 4, "g")
    p.rect(2, 44, 5, 47, "g")
    p.rect(3, 2, 4, 2, "G")
    p.rect(3, 46, 4, 46, "G")
    p.outline()
    return p, 3, 24


def polearm(head):
    p = Pic(14, 46)
    handle(p, 6, 1, 36, "b", "B")
    if head == 1:  # halberd: axe blade and spike
        p.rect(7, 30, 11, 37, "s")
        p.rect(12, 31, 12, 36, "w")
        p.rect(3, 32, 5, 34, "S")
        p.rect(6, 37, 7, 43, "s")
        p.dot(6, 44, "w")
    else:  # glaive: long curved blade
        for i in range(12):
            p.rect(6 + i // 4, 33 + i, 8 + i // 4, 33 + i, "s")
        p.dot(9, 45, "w")
        p.rect(4, 32, 10, 32, "g")
    p.outline()
    return p, 7, 10


def ice():
    p = Pic(12, 34)
    handle(p, 5, 2, 7, "C", "k")
    p.rect(5, 1, 6, 1, "c")
    p.rect(2, 8, 9, 9, "C")
    p.rect(4, 10, 7, 27, "c")
    p.rect(7, 10, 7, 27, "C")
    p.rect(5, 12, 5, 26, "w")
    p.rect(3, 14, 3, 16, "c")
    p.rect(8, 19, 8, 21, "c")
    p.rect(5, 28, 6, 30, "c")
    p.dot(5, 31, "w")
    p.outline()
    return p, 5, 4


def yamato():
    p = Pic(10, 38)
    handle(p, 3, 1, 9, "d", "k")
    for yy in (2, 5, 8):
        p.dot(3, yy, "C")
    p.rect(2, 10, 6, 10, "g")  # tsuba
    for i in range(24):  # slightly curved thin blade
        x = 3 + i // 10
        p.rect(x, 11 + i, x + 1, 11 + i, "s")
        p.dot(x + 1, 11 + i, "w")
    p.dot(6, 35, "s")
    p.outline()
    return p, 4, 5


def blade():
    p = Pic(16, 26)
    for side, x0 in ((0, 2), (1, 9)):
        p.rect(x0, 1, x0 + 3, 5, "d")  # wrist band
        p.rect(x0 + 1, 6, x0 + 2, 21, "s")
        p.rect(x0 + 2, 6, x0 + 2, 21, "w" if side else "S")
        p.dot(x0 + 1, 22, "s")
    p.outline()
    return p, 7, 3


def blade_piece(mirror):
    p = Pic(7, 22)
    p.rect(1, 1, 5, 4, "d")
    p.rect(2, 5, 4, 18, "s")
    p.rect(4 if not mirror else 2, 5, 4 if not mirror else 2, 18, "w")
    p.dot(3, 19, "s")
    p.dot(3, 20, "s")
    p.outline()
    return p, 3, 2


def head(kind, side):
    main, light_ = ("L", "l") if side == "left" else ("X", "x")
    if kind == "xmen":  # helmet with a visor slit
        p = Pic(18, 16)
        p.rect(2, 2, 15, 12, "d")
        p.rect(4, 12, 13, 13, "d")
        p.rect(3, 6, 15, 8, "p")
        p.rect(11, 7, 15, 7, "y")
        p.rect(2, 2, 15, 3, main)
        p.rect(6, 12, 11, 12, light_)
    elif kind == "camera":  # box camera with a lens facing forward
        p = Pic(18, 14)
        p.rect(1, 1, 12, 10, "d")
        p.rect(3, 10, 6, 12, "d")
        p.disk(13, 6, 3, "S")
        p.disk(13, 6, 1, "C")
        p.rect(2, 2, 11, 3, main)
        p.dot(10, 9, "r")
    else:  # speaker: cone in a cabinet
        p = Pic(16, 18)
        p.rect(1, 1, 14, 16, "B")
        p.disk(8, 7, 4, "d")
        p.disk(8, 7, 2, "S")
        p.disk(8, 13, 2, "d")
        p.rect(2, 1, 13, 2, main)
        p.rect(2, 15, 13, 15, light_)
    p.outline()
    return p, p.w // 2, p.h // 2


def bomb(side, worn):
    main = "L" if side == "left" else "X"
    p = Pic(14, 16) if not worn else Pic(12, 14)
    r = 5 if not worn else 4
    cx, cy = p.w // 2 - 1, r + 1
    p.disk(cx, cy, r, "d")
    p.dot(cx - 2, cy + 2, "S")
    p.rect(cx - 1, cy + r, cx + 1, cy + r + 1, "S")
    p.line(cx + 1, cy + r + 2, cx + 3, cy + r + 4, "B")
    p.dot(cx + 4, cy + r + 5, "y")
    p.dot(cx + 4, cy + r + 4, "o")
    p.rect(cx - r + 1, cy - 1, cx + r - 1, cy, main)
    p.outline()
    return p, cx, cy


PICTURES = {
    "woon": woon, "arbiter": arbiter, "axe": axe, "cerberus": cerberus,
    "chain_sword": chain_sword, "chain_saw": chain_saw, "hammer": hammer, "knife": knife,
    "light_blue": lambda: light("C", "c"), "light_red": lambda: light("r", "p"), "mace": mace,
    "pike": pike, "power_pan": power_pan, "scissors": scissors, "shovel": shovel,
    "stormbreaker": stormbreaker, "sword": sword, "dual_sword": dual_sword, "ruyi": ruyi,
    "pollase": lambda: polearm(1), "ice": ice, "pollase2": lambda: polearm(2), "yamato": yamato,
    "blade": blade,
    # one of the twin swords as held: the steel blade, gold guard and wooden grip of the pair
    "held_woon": lambda: sword("s", "S", "g", 18, 3, "b", "B"), "held_staff": ruyi,
    "held_blade_left": lambda: blade_piece(True), "held_blade_right": lambda: blade_piece(False),
}
for _side in ("left", "right"):
    for _kind in ("xmen", "camera", "speaker"):
        PICTURES["head_%s_%s" % (_kind, _side)] = (lambda k, s: lambda: head(k, s))(_kind, _side)
    PICTURES["bomb_%s" % _side] = (lambda s: lambda: bomb(s, False))(_side)
    PICTURES["bomb_body_%s" % _side] = (lambda s: lambda: bomb(s, True))(_side)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "weapons")
    os.makedirs(out, exist_ok=True)
    for name in sorted(PICTURES):
        pic, gx, gy = PICTURES[name]()
        if "--pivots" in sys.argv:
            print('{"%s", %d, %d, %d, %d},' % (name, pic.w, pic.h, gx, gy))
            continue
        with open(os.path.join(out, name + ".xpm"), "w") as f:
            f.write(pic.xpm(name))


if __name__ == "__main__":
    main()
