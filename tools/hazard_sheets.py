#!/usr/bin/env python3
"""Draws the mines and traps and what they leave: one XPM per picture, 10 pixels per world
unit, with the drawing helpers of tools/weapon_sheets.py.

    python3 tools/hazard_sheets.py             writes assets/sprites/hazards/*.xpm
    python3 tools/hazard_sheets.py --pivots    prints name, width, height

A mine and a trap lie on the ground, their pivot at the middle of the picture. The land
mine's lamp is the side's colour; the blast is a burst of fire over a dust cloud.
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


BODIES = {}
for side, (c, d) in ms.SIDES.items():
    BODIES["landmine_" + side] = (lambda c=c, d=d: (landmine(c, d),))

PARTS = {"trap_open": lambda: (trap(False),), "trap_shut": lambda: (trap(True),), "blast": lambda: (blast(),)}


def main():
    gs.write_tables("hazards", (BODIES, PARTS))


if __name__ == "__main__":
    main()
