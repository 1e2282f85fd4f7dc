#!/usr/bin/env python3
"""Draws the bows, the crossbow, the magic staff, the bazooka, the magic book and what they
shoot, with the glow of a fighter under a spell: one XPM per picture, 10 pixels per world
unit, with the drawing helpers of tools/weapon_sheets.py.

    python3 tools/magic_sheets.py             writes assets/sprites/magic/*.xpm
    python3 tools/magic_sheets.py --pivots    prints name, width, height, pivot, muzzle pixel

Weapons lie with their shooting end toward +x and the fist's grip as the pivot; the muzzle
pixel is where the shots leave. Shots fly toward +x (the game mirrors a Right one).
Coordinates are x from the left and y from the bottom.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gun_sheets as gs  # noqa: E402
import weapon_sheets as ws  # noqa: E402

ws.PALETTE.update({
    "q": "#B04CFF",  # spell violet
    "Q": "#6A1FB0",  # deep violet
    "n": "#FF8CF0",  # spell pink
    "N": "#F4E2FF",  # spell white
    "f": "#EDE6D2",  # feather
    "F": "#B9AE92",
    "t": "#56704A",  # olive
    "T": "#33452B",
    "m": "#55606B",  # gunmetal
    "M": "#2B3138",
    "h": "#6B4A2A",  # wood
    "H": "#40291A",
    "j": "#2E5FA8",  # book cloth blue
    "J": "#1B3A6B",
    "i": "#F3EBD3",  # page
})
Pic = ws.Pic


def bow():
    p = Pic(11, 29)
    # Limbs bend back toward -x from the grip at the middle; the string runs straight.
    for y in range(1, 28):
        off = round(((y - 14) / 13.0) ** 2 * 6)
        p.dot(8 - off, y, "b")
        p.dot(9 - off, y, "B")
    p.line(2, 1, 2, 27, "w")
    p.rect(7, 12, 9, 16, "H")  # the grip wrap
    p.outline()
    return p, 8, 14, 10, 14


def crossbow():
    p = Pic(30, 21)
    p.rect(2, 8, 22, 10, "h")  # stock
    p.rect(2, 8, 22, 8, "H")
    p.rect(2, 6, 5, 10, "h")
    for y in range(1, 20):  # the prod across the front
        off = round(((y - 10) / 9.0) ** 2 * 3)
        p.dot(24 - off, y, "S")
        p.dot(25 - off, y, "s")
    p.line(21, 1, 21, 19, "w")  # string
    p.rect(9, 11, 26, 11, "B")  # the loaded bolt
    p.dot(27, 11, "S")
    p.rect(10, 4, 11, 7, "H")  # trigger grip
    p.outline()
    return p, 11, 5, 27, 11


def staff():
    p = Pic(44, 13)
    p.rect(1, 5, 34, 6, "h")
    p.rect(1, 5, 34, 5, "H")
    for x in (8, 16, 24):
        p.rect(x, 4, x, 7, "g")
    p.line(34, 6, 37, 10, "G")  # claws around the orb
    p.line(34, 5, 37, 1, "G")
    p.disk(38, 6, 3, "Q")
    p.disk(38, 6, 2, "q")
    p.dot(37, 7, "N")
    p.dot(39, 6, "n")
    p.outline()
    return p, 14, 5, 42, 6


def bazooka():
    p = Pic(42, 14)
    p.rect(2, 6, 38, 10, "M")
    p.rect(2, 6, 38, 6, "d")
    p.rect(8, 6, 10, 10, "y")  # warning stripes
    p.rect(30, 6, 32, 10, "y")
    p.rect(38, 5, 40, 11, "d")  # mouth
    p.rect(1, 5, 3, 11, "d")
    for x in (15, 25):
        for i, y in enumerate(range(5, 1, -1)):
            p.rect(x - i // 3, y, x - i // 3 + 2, y, "M")
    p.rect(18, 11, 23, 12, "t")
    p.dot(22, 12, "r")
    p.outline()
    return p, 16, 5, 40, 8


def book(open_):
    if not open_:
        p = Pic(14, 12)
        p.rect(1, 1, 12, 10, "j")
        p.rect(1, 1, 2, 10, "J")  # spine
        p.rect(11, 2, 12, 9, "i")  # page edges
        p.disk(7, 6, 2, "q")  # the sigil
        p.dot(7, 6, "N")
        p.outline()
        return p, 7, 6, 7, 6
    p = Pic(18, 11)
    p.rect(1, 1, 16, 3, "j")
    for x in range(2, 16):
        lift = 1 if x in (2, 15) else 2
        p.rect(x, 3, x, 3 + lift + (2 if 4 <= x <= 13 else 1), "i")
    p.rect(8, 2, 9, 7, "J")
    p.dot(5, 6, "q")
    p.dot(12, 6, "q")
    p.dot(9, 9, "n")
    p.dot(6, 9, "N")
    p.dot(12, 10, "N")
    p.outline()
    return p, 9, 4, 9, 9


def arrow(length=20):
    p = Pic(length + 2, 5)
    p.rect(3, 2, length - 2, 2, "b")
    p.rect(length - 2, 1, length - 1, 3, "S")  # head
    p.dot(length, 2, "s")
    p.rect(1, 1, 4, 1, "f")  # fletching
    p.rect(1, 3, 4, 3, "F")
    p.outline()
    return p, (length + 2) // 2, 2


def missile():
    p = Pic(16, 7)
    p.rect(3, 2, 12, 4, "m")
    p.rect(12, 2, 13, 4, "r")
    p.dot(14, 3, "R")
    p.rect(3, 1, 4, 5, "M")  # fins
    p.rect(0, 3, 2, 3, "o")
    p.dot(1, 2, "y")
    p.dot(1, 4, "o")
    p.outline()
    return p, 8, 3


def orb():
    p = Pic(9, 9)
    p.disk(4, 4, 3, "Q")
    p.disk(4, 4, 2, "q")
    p.dot(3, 5, "N")
    p.dot(5, 4, "n")
    return p, 4, 4


def burst():
    p = Pic(21, 21)
    for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
        p.line(10 - dx * 9, 10 - dy * 9, 10 + dx * 9, 10 + dy * 9, "q")
    p.disk(10, 10, 4, "Q")
    p.disk(10, 10, 3, "q")
    p.disk(10, 10, 1, "N")
    for cx, cy in ((4, 15), (16, 4), (15, 16), (5, 5)):
        p.dot(cx, cy, "n")
    return p, 10, 10


def glow():
    """The spell's aura: a ring of violet and pink sparks around a standing fighter."""
    import math
    p = Pic(41, 67)
    for i in range(64):
        a = i / 64.0 * 2 * math.pi
        x = round(20 + 17 * math.cos(a))
        y = round(33 + 30 * math.sin(a))
        p.dot(x, y, "q" if i % 2 else "n")
        if i % 4 == 0:
            p.dot(round(20 + 15 * math.cos(a)), round(33 + 27 * math.sin(a)), "Q")
    for cx, cy in ((9, 54), (31, 48), (6, 22), (34, 15), (20, 64), (20, 2)):
        p.dot(cx, cy, "N")
        p.dot(cx + 1, cy, "n")
        p.dot(cx - 1, cy, "n")
        p.dot(cx, cy + 1, "n")
        p.dot(cx, cy - 1, "n")
    return p, 20, 33


WEAPONS = {"bow": bow, "crossbow": crossbow, "staff": staff, "bazooka": bazooka,
           "book": lambda: book(False)}
SHOTS = {"book_open": lambda: book(True), "arrow": arrow, "bolt": lambda: arrow(15), "missile": missile,
         "orb": orb, "burst": burst, "glow": glow}


def main():
    gs.write_tables("magic", (WEAPONS, SHOTS))


if __name__ == "__main__":
    main()
