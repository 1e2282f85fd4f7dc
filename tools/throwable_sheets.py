#!/usr/bin/env python3
"""Draws the throwables (held and thrown) and the dual guns: one XPM per picture, 10 pixels per
world unit, with the drawing helpers of tools/weapon_sheets.py.

    python3 tools/throwable_sheets.py            writes assets/sprites/throwables/*.xpm
    python3 tools/throwable_sheets.py --pivots   prints name, width, height, pivot x, pivot y

A thrown thing is drawn flying toward +x (a javelin's tip at +x), its pivot at its centre of
mass; the same picture is held in the fist. The dual guns lie with the barrel toward +x and
the grip as the pivot; their muzzle pixel is printed after the pivot. Coordinates are x from
the left and y from the bottom.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import weapon_sheets as ws  # noqa: E402

ws.PALETTE.update({
    "m": "#55606B",  # gunmetal
    "M": "#2B3138",  # dark gunmetal
    "n": "#8E8A80",  # stone
    "N": "#5F5B53",  # stone shade
    "j": "#B5874E",  # javelin shaft
    "t": "#56704A",  # olive (grenade)
    "T": "#33452B",
    "q": "#6FAF7A",  # bottle glass
    "Q": "#3F7A4D",
    "f": "#F6E7C8",  # rag
    "O": "#FFB347",  # flame outer
    "Y": "#FFF2A0",  # flame core
})
Pic = ws.Pic


def stone():
    p = Pic(8, 7)
    p.disk(4, 3, 2, "n")
    p.rect(2, 2, 5, 3, "n")
    p.rect(3, 1, 5, 1, "N")
    p.dot(3, 4, "w")
    p.outline()
    return p, 4, 3


def javelin():
    p = Pic(34, 5)
    p.rect(1, 2, 26, 2, "j")
    p.rect(1, 1, 3, 3, "B")  # tail grip
    p.rect(27, 1, 29, 3, "s")  # head
    p.rect(30, 2, 32, 2, "s")
    p.dot(28, 2, "w")
    p.outline()
    return p, 17, 2


def hatchet():
    p = Pic(20, 11)
    p.rect(1, 4, 15, 5, "b")
    p.rect(1, 4, 15, 4, "B")
    p.rect(13, 2, 17, 9, "s")  # blade
    p.rect(17, 3, 18, 8, "w")
    p.rect(13, 2, 13, 9, "S")
    p.outline()
    return p, 10, 5


def star():
    p = Pic(11, 11)
    for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        p.line(5, 5, 5 + 4 * dx, 5 + 4 * dy, "s")
        p.line(5 + dy, 5 - dx, 5 + 3 * dx, 5 + 3 * dy, "S")
    p.disk(5, 5, 1, "S")
    p.dot(5, 5, "k")
    p.outline()
    return p, 5, 5


def grenade():
    p = Pic(10, 11)
    p.disk(4, 4, 3, "t")
    p.rect(2, 2, 6, 2, "T")
    p.rect(3, 7, 5, 8, "m")  # cap
    p.rect(6, 8, 7, 8, "M")  # lever
    p.dot(7, 9, "y")         # pin ring
    p.dot(3, 5, "l")
    p.outline()
    return p, 4, 4


def molotov():
    p = Pic(9, 16)
    p.rect(2, 1, 6, 7, "q")
    p.rect(2, 1, 2, 7, "Q")
    p.rect(3, 8, 5, 10, "q")
    p.rect(3, 11, 5, 11, "f")  # rag
    p.rect(4, 12, 4, 13, "O")
    p.dot(4, 14, "Y")
    p.rect(3, 3, 5, 4, "f")    # label
    p.outline()
    return p, 4, 5


def fire_burst():
    p = Pic(21, 17)
    for cx, cy, r in ((6, 5, 4), (14, 5, 4), (10, 8, 6)):
        p.disk(cx, cy, r, "r")
    for cx, cy, r in ((7, 5, 3), (13, 5, 3), (10, 8, 4)):
        p.disk(cx, cy, r, "o")
    p.disk(10, 6, 2, "Y")
    for x, y in ((4, 12), (10, 15), (16, 12)):
        p.rect(x, y - 2, x, y, "O")
    return p, 10, 3


def m1911():
    p = Pic(15, 10)
    p.rect(2, 6, 13, 8, "m")
    p.rect(2, 8, 13, 8, "s")    # slide top
    p.rect(2, 6, 13, 6, "M")
    p.rect(3, 1, 5, 5, "B")     # grip
    p.rect(4, 2, 4, 4, "b")
    p.dot(7, 5, "k")            # trigger
    p.outline()
    return p, 4, 3, 14, 7


def m249():
    p = Pic(30, 13)
    p.rect(2, 6, 8, 8, "t")      # stock
    p.rect(2, 5, 3, 9, "T")
    p.rect(8, 6, 19, 9, "m")     # receiver
    p.rect(8, 6, 19, 6, "M")
    p.rect(19, 7, 27, 8, "M")    # barrel
    p.rect(27, 6, 28, 9, "M")
    p.rect(12, 2, 16, 5, "t")    # box magazine
    p.rect(12, 2, 16, 2, "T")
    p.rect(10, 3, 11, 5, "M")    # grip
    p.rect(21, 5, 21, 6, "M")    # bipod folded
    p.rect(13, 10, 17, 10, "M")  # carry handle
    p.outline()
    return p, 11, 4, 28, 7


PICTURES = {
    "stone": stone, "javelin": javelin, "hatchet": hatchet, "star": star, "grenade": grenade,
    "molotov": molotov, "fire_burst": fire_burst, "m1911": m1911, "m249": m249,
}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "throwables")
    os.makedirs(out, exist_ok=True)
    for name in sorted(PICTURES):
        drawn = PICTURES[name]()
        pic = drawn[0]
        if "--pivots" in sys.argv:
            print(name, pic.w, pic.h, *drawn[1:])
            continue
        with open(os.path.join(out, name + ".xpm"), "w") as f:
            f.write(pic.xpm(name))


if __name__ == "__main__":
    main()
