#!/usr/bin/env python3
"""Draws the mines and traps and what they leave: one XPM per picture, 10 pixels per world
unit, with the drawing helpers of tools/weapon_sheets.py.

    python3 tools/hazard_sheets.py             writes assets/sprites/hazards/*.xpm
    python3 tools/hazard_sheets.py --pivots    prints name, width, height

A mine and a trap lie on the ground, their pivot at the middle of the picture. The land
mine's lamp is the side's colour; the blast is a burst of fire over a dust cloud. The
claymore stands on its legs, its curved face to the right (the Right one is drawn flipped),
its armed lamp a separate picture that its clip blinks; its spray of sparks fans out to the
right from the middle of its left edge. The drone's zap is an arc under its belly.
Coordinates are x from the left and y from the bottom.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gun_sheets as gs  # noqa: E402
import machine_sheets as ms  # noqa: E402
import weapon_sheets as ws  # noqa: E402

Pic = ws.Pic


def landmine(c, d):
    p = Pic(14, 5)
    p.rect(1, 0, 12, 2, "M")     # the casing
    p.rect(2, 2, 11, 3, "m")
    p.rect(5, 3, 8, 4, "e")      # the pressure plate
    p.dot(3, 1, c)               # the armed lamp
    p.dot(10, 1, d)
    p.outline()
    return p


def trap(shut):
    p = Pic(16, 9)
    p.rect(5, 0, 10, 1, "M")     # the spring base
    p.rect(7, 1, 8, 2, "m")
    teeth = "e"
    if shut:
        # Both jaws up and closed over the middle.
        for x0 in (3, 9):
            p.rect(x0, 2, x0 + 3, 7, "M")
        for y in (3, 5, 7):
            p.dot(7, y, teeth)
            p.dot(8, y - 1, teeth)
    else:
        # Both jaws laid flat, teeth up.
        p.rect(0, 1, 6, 2, "M")
        p.rect(9, 1, 15, 2, "M")
        for x in (1, 3, 5, 10, 12, 14):
            p.dot(x, 3, teeth)
    p.outline()
    return p


def blast():
    p = Pic(24, 22)
    for cx, cy, r in ((7, 6, 5), (17, 6, 5), (12, 9, 6)):
        p.disk(cx, cy, r, "u")
    p.disk(12, 12, 7, "o")
    for cx, cy, r in ((9, 14, 3), (15, 15, 3), (12, 11, 3)):
        p.disk(cx, cy, r, "y")
    p.dot(12, 12, "w")
    p.outline()
    return p


def claymore(c, d):
    p = Pic(16, 12)
    for x0, x1 in ((3, 1), (5, 7), (10, 8), (12, 14)):
        p.line(x0, 3, x1, 0, "M")  # the splayed legs
    p.rect(3, 4, 12, 9, "m")     # the case, its ends bent back
    p.rect(2, 5, 2, 8, "m")
    p.rect(13, 5, 13, 8, "M")    # the curved face
    p.rect(4, 6, 11, 7, c)       # the side's band
    p.rect(4, 5, 11, 5, d)
    p.rect(7, 10, 8, 10, "M")    # the cap the lamp sits on
    p.outline()
    return p


def lamp():
    p = Pic(4, 4)
    p.rect(1, 1, 2, 2, "p")
    p.dot(1, 2, "w")
    p.outline()
    return p


def sparks():
    p = Pic(48, 25)
    # Streaks fanning out to the right, bright at the root, dying to orange at their tips.
    for dy, length in ((-11, 34), (-7, 42), (-3, 46), (0, 47), (3, 45), (7, 40), (11, 32), (-9, 26), (9, 28)):
        p.line(1, 12, length, 12 + dy, "o")
        p.line(1, 12, length * 2 // 3, 12 + dy * 2 // 3, "y")
        p.line(1, 12, length // 3, 12 + dy // 3, "w")
    for x, y in ((38, 17), (44, 9), (30, 4), (35, 21), (46, 13), (25, 19)):
        p.dot(x, y, "y")
    return p


def zap():
    p = Pic(26, 7)
    # Two crackling arcs across the belly, blue over a white core.
    for arc, colour in (((0, 3), (4, 5), (8, 1), (12, 4), (16, 2), (20, 5), (25, 3)), "c"), \
                       (((0, 3), (5, 2), (9, 5), (13, 2), (17, 4), (21, 1), (25, 3)), "E"):
        for (x0, y0), (x1, y1) in zip(arc, arc[1:]):
            p.line(x0, y0, x1, y1, colour)
    return p


BODIES = {}
for side, (c, d) in ms.SIDES.items():
    BODIES["landmine_" + side] = (lambda c=c, d=d: (landmine(c, d),))
    BODIES["claymore_" + side] = (lambda c=c, d=d: (claymore(c, d),))

PARTS = {"trap_open": lambda: (trap(False),), "trap_shut": lambda: (trap(True),), "blast": lambda: (blast(),),
         "lamp": lambda: (lamp(),), "sparks": lambda: (sparks(),), "zap": lambda: (zap(),)}


def main():
    gs.write_tables("hazards", (BODIES, PARTS))


if __name__ == "__main__":
    main()
