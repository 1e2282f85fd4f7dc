#!/usr/bin/env python3
"""Draws the held guns, their bullets and their effects: one XPM per picture, 10 pixels per
world unit, as the melee weapons (tools/weapon_sheets.py, whose drawing helpers it uses).

    python3 tools/gun_sheets.py             writes assets/sprites/guns/*.xpm
    python3 tools/gun_sheets.py --pivots    prints name, width, height, grip pixel, muzzle pixel

Guns are drawn lying with the barrel toward +x and the grip (where the fist holds them) as the
pivot; the muzzle pixel is where the shots leave. Bullets are drawn flying toward +x; the game
mirrors a Right bullet. Coordinates are x from the left and y from the bottom.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import weapon_sheets as ws  # noqa: E402

ws.PALETTE.update({
    "m": "#55606B",  # gunmetal
    "M": "#2B3138",  # dark gunmetal
    "h": "#6B4A2A",  # stock wood
    "H": "#40291A",
    "O": "#FFB347",  # flame outer
    "Y": "#FFF2A0",  # flame core
    "e": "#9CF6FF",  # electric
    "E": "#E8FFFF",
    "v": "#B58CFF",  # sonic
    "V": "#7D4DDB",
    "u": "#8F8474",  # dust
    "U": "#C2B8A6",
    "t": "#56704A",  # olive
    "T": "#33452B",
})
Pic = ws.Pic


def body(p, x0, x1, y0, y1, c="m", shade="M"):
    p.rect(x0, y0, x1, y1, c)
    p.rect(x0, y0, x1, y0, shade)


def grip(p, x, y0, y1, c="M"):
    for i, y in enumerate(range(y1, y0 - 1, -1)):
        p.rect(x - i // 3, y, x - i // 3 + 2, y, c)


def pistol(revolver=False):
    p = Pic(16, 11)
    body(p, 2, 13, 6, 8)
    p.rect(11 if not revolver else 12, 7, 14, 7, "M")  # barrel
    if revolver:
        p.rect(6, 5, 9, 8, "S")
        p.rect(7, 6, 8, 7, "s")
    grip(p, 4, 1, 5, "h" if revolver else "M")
    p.dot(6, 4, "k")
    p.outline()
    return p, 5, 3, 14, 7


def long_gun(length, stock="h", mag=None, scope=False, drum=False, bar="m"):
    p = Pic(length + 4, 14)
    body(p, 2, 10, 6, 8, stock, "H")  # stock
    p.rect(2, 5, 4, 9, stock)
    body(p, 10, length - 8, 6, 9, bar, "M")  # receiver
    p.rect(length - 8, 7, length + 1, 8, "M")  # barrel
    p.rect(length + 1, 6, length + 2, 9, "M")  # muzzle
    grip(p, 13, 2, 5, "M")
    if mag:
        p.rect(17, 2, 19, 5, mag)
    if drum:
        p.disk(19, 4, 2, "M")
    if scope:
        p.rect(14, 10, 22, 11, "M")
        p.dot(22, 11, "C")
    p.outline()
    return p, 14, 5, length + 2, 7


def rocket():
    p = Pic(40, 14)
    p.rect(2, 6, 36, 10, "t")
    p.rect(2, 6, 36, 6, "T")
    p.rect(36, 5, 38, 11, "T")  # tube mouth
    p.rect(1, 5, 3, 11, "T")
    grip(p, 14, 2, 5, "M")
    grip(p, 24, 2, 5, "M")
    p.rect(18, 11, 22, 12, "M")  # sight
    p.outline()
    return p, 15, 5, 38, 8


def flamer():
    p = Pic(34, 15)
    body(p, 2, 24, 6, 9, "r", "R")
    p.disk(9, 4, 3, "o")  # tank
    p.rect(24, 7, 31, 8, "M")
    p.rect(30, 6, 32, 9, "d")
    grip(p, 15, 2, 5, "M")
    p.dot(31, 10, "o")
    p.outline()
    return p, 16, 5, 32, 8


def sonic():
    p = Pic(30, 15)
    body(p, 2, 20, 6, 9, "V", "M")
    for i, x in enumerate((21, 24, 27)):
        p.rect(x, 5 - i, x + 1, 10 + i, "v")
    grip(p, 11, 2, 5, "M")
    p.outline()
    return p, 12, 5, 28, 8


def tesla():
    p = Pic(30, 15)
    body(p, 2, 20, 6, 9, "d", "M")
    p.rect(20, 7, 24, 8, "g")
    p.disk(26, 7, 2, "C")
    p.dot(26, 7, "E")
    for x in (6, 10, 14):
        p.rect(x, 10, x, 11, "g")
        p.dot(x, 12, "e")
    grip(p, 11, 2, 5, "M")
    p.outline()
    return p, 12, 5, 28, 7


def xm25():
    p = Pic(32, 15)
    body(p, 2, 24, 5, 9, "t", "T")
    p.rect(24, 6, 29, 8, "M")
    p.rect(10, 10, 18, 11, "M")  # sight block
    p.dot(17, 11, "p")
    p.rect(14, 2, 17, 4, "T")  # magazine
    grip(p, 11, 2, 4, "M")
    p.outline()
    return p, 12, 4, 29, 7


# ---- Bullets, jet and effects: (picture, centre x, centre y); muzzle columns unused.

def tracer(length, core, glow):
    p = Pic(length + 2, 5)
    p.rect(1, 2, length, 2, core)
    p.rect(2, 1, length - 1, 3, glow)
    p.rect(1, 2, length, 2, core)
    return p, (length + 2) // 2, 2


def pellet():
    p = Pic(5, 5)
    p.disk(2, 2, 1, "S")
    p.dot(2, 2, "w")
    return p, 2, 2


def rocket_shell(big):
    n = 14 if big else 9
    p = Pic(n + 4, 7)
    p.rect(3, 2, n, 4, "t")
    p.rect(n, 2, n + 2, 4, "r")
    p.dot(n + 3, 3, "R")
    p.rect(0, 3, 2, 3, "o")
    p.dot(1, 2, "Y")
    p.dot(1, 4, "O")
    p.outline()
    return p, (n + 4) // 2, 3


def sonic_ring():
    p = Pic(9, 15)
    for y in range(15):
        dx = round(((y - 7) / 7.0) ** 2 * 3)
        p.dot(2 + dx, y, "v")
        p.dot(3 + dx, y, "V")
        if 2 < y < 12:
            p.dot(5 + dx, y, "v")
    return p, 4, 7


def bolt():
    p = Pic(14, 9)
    pts = [(0, 4), (3, 6), (5, 2), (8, 7), (10, 3), (13, 5)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        p.line(x0, y0, x1, y1, "E")
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        p.line(x0, y0 + 1, x1, y1 + 1, "e")
    return p, 7, 4


def jet():
    p = Pic(40, 15)
    for x in range(40):
        half = 1 + x * 6 // 39
        wob = (x * 7) % 3 - 1
        cy = 7 + (wob if x > 6 else 0)
        p.rect(x, cy - half, x, cy + half, "o")
        if half > 1:
            p.rect(x, cy - half + 1, x, cy + half - 1, "O")
        if half > 2 and x < 30:
            p.rect(x, cy - 1, x, cy + 1, "Y")
    return p, 0, 7


def flash():
    p = Pic(9, 9)
    for dx, dy in ((1, 0), (0, 1), (0, -1), (1, 1), (1, -1)):
        p.line(4, 4, 4 + dx * 4, 4 + dy * 4, "y")
    p.disk(4, 4, 1, "Y")
    return p, 4, 4


def dust():
    p = Pic(11, 9)
    for cx, cy, r in ((3, 3, 2), (7, 3, 2), (5, 5, 2)):
        p.disk(cx, cy, r, "u")
    p.disk(5, 4, 1, "U")
    return p, 5, 2


def explosion():
    p = Pic(25, 25)
    p.disk(12, 12, 11, "r")
    p.disk(12, 12, 9, "o")
    p.disk(12, 12, 6, "O")
    p.disk(12, 12, 3, "Y")
    for cx, cy in ((4, 5), (20, 6), (6, 20), (19, 19)):
        p.disk(cx, cy, 2, "d")
    return p, 12, 12


def electric():
    p = Pic(13, 13)
    pts = [(1, 6), (4, 9), (6, 3), (8, 10), (11, 5)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        p.line(x0, y0, x1, y1, "e")
    for (x0, y0), (x1, y1) in ((2, 2), (5, 4)), ((7, 11), (10, 8)), ((9, 2), (12, 1)):
        p.line(x0, y0, x1, y1, "E")
    return p, 6, 6


GUNS = {
    "pistol": lambda: pistol(False), "revolver": lambda: pistol(True),
    "machine": lambda: long_gun(30, "h", mag="M", drum=False),
    "rifle": lambda: long_gun(32, "h", mag="M"),
    "sniper": lambda: long_gun(40, "M", scope=True, bar="d"),
    "shotgun": lambda: long_gun(30, "h", bar="d"),
    "shotgun_auto": lambda: long_gun(28, "M", drum=True, bar="d"),
    "rocket": rocket, "flamer": flamer, "sonic": sonic, "tesla": tesla, "xm25": xm25,
}
SHOTS = {
    "bullet": lambda: tracer(6, "Y", "y"), "bullet_long": lambda: tracer(9, "E", "y"), "pellet": pellet,
    "rocket_shell": lambda: rocket_shell(True), "grenade_shell": lambda: rocket_shell(False),
    "sonic_ring": sonic_ring, "bolt": bolt, "jet": jet, "flash": flash, "dust": dust,
    "explosion": explosion, "electric": electric,
}


def write_tables(folder, tables):
    """Writes every picture of `tables` to assets/sprites/<folder>/<name>.xpm, or with
    --pivots prints each one's name, size and pixels instead."""
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", folder)
    os.makedirs(out, exist_ok=True)
    for table in tables:
        for name in sorted(table):
            drawn = table[name]()
            pic = drawn[0]
            if "--pivots" in sys.argv:
                print(name, pic.w, pic.h, *drawn[1:])
                continue
            with open(os.path.join(out, name + ".xpm"), "w") as f:
                f.write(pic.xpm(name))


def main():
    write_tables("guns", (GUNS, SHOTS))


if __name__ == "__main__":
    main()
