#!/usr/bin/env python3
"""Draws the war machines and what they launch: one XPM per picture, 10 pixels per world
unit, with the drawing helpers of tools/weapon_sheets.py.

    python3 tools/machine_sheets.py             writes assets/sprites/machines/*.xpm
    python3 tools/machine_sheets.py --pivots    prints name, width, height

Every machine faces +x (the game mirrors a Right one) and comes twice: <name>_L in the Left
side's green, <name>_R in the Right side's red. Its pivot is the picture's centre.
Projectiles point toward +x. Coordinates are x from the left and y from the bottom.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gun_sheets as gs  # noqa: E402
import weapon_sheets as ws  # noqa: E402

ws.PALETTE.update({
    "h": "#7A5230",  # timber
    "H": "#4A3019",
    "m": "#5E6A73",  # gunmetal
    "M": "#333B42",
    "e": "#8F9AA3",  # light metal
    "t": "#7D7D78",  # stone
    "T": "#55554F",
    "u": "#9A9A9A",  # smoke
    "U": "#C8C8C8",
    "n": "#FFD94A",  # lamp
    "z": "#2A2A2A",  # tyre
})
Pic = ws.Pic

SIDES = {"L": ("L", "l"), "R": ("X", "x")}


def wheel_spokes(p, cx, cy, r):
    p.disk(cx, cy, r, "z")
    p.disk(cx, cy, r - 2, "h")
    p.line(cx - r + 2, cy, cx + r - 2, cy, "H")
    p.line(cx, cy - r + 2, cx, cy + r - 2, "H")
    p.dot(cx, cy, "e")


def wheel():
    p = Pic(13, 13)
    wheel_spokes(p, 6, 6, 6)
    return p


def road_wheel():
    p = Pic(9, 9)
    p.disk(4, 4, 4, "z")
    p.disk(4, 4, 2, "m")
    p.dot(4, 4, "e")
    return p


def ballista(c, d):
    p = Pic(40, 22)
    p.rect(4, 3, 34, 6, "h")   # the cart bed
    p.rect(4, 3, 34, 3, "H")
    p.rect(8, 7, 30, 9, "h")   # the stock
    p.rect(8, 7, 30, 7, "H")
    p.rect(26, 7, 28, 19, "H")  # the bow's uprights
    for y in range(10, 21):     # the bow arms, bent back
        off = round(((y - 15) / 5.0) ** 2 * 3)
        p.dot(28 - off, y, "e")
    p.rect(4, 5, 10, 6, c)     # side colours on the bed and the stock's end
    p.rect(8, 8, 12, 9, d)
    p.outline()
    return p


def bolt():
    p = Pic(22, 5)
    p.rect(1, 2, 17, 2, "h")
    p.rect(17, 1, 19, 3, "s")
    p.dot(20, 2, "s")
    p.rect(1, 1, 4, 1, "w")
    p.rect(1, 3, 4, 3, "w")
    p.outline()
    return p


def trebuchet(c, d):
    p = Pic(40, 52)
    p.rect(2, 3, 37, 6, "h")    # the base
    p.rect(2, 3, 37, 3, "H")
    p.line(6, 6, 19, 40, "h")   # the A-frame
    p.line(7, 6, 20, 40, "H")
    p.line(33, 6, 20, 40, "h")
    p.line(32, 6, 19, 40, "H")
    p.rect(17, 38, 22, 42, "m")  # the axle
    p.rect(10, 10, 29, 12, c)   # the cross-beam in side colours
    p.rect(12, 13, 27, 13, d)
    p.outline()
    return p


def trebuchet_arm(c, d):
    # The throwing arm lies along +x from its axle (the pivot, at the left end's counterweight).
    p = Pic(36, 9)
    p.rect(0, 2, 8, 7, "m")     # the counterweight box
    p.rect(1, 3, 7, 6, c)
    p.rect(8, 4, 34, 5, "h")
    p.rect(8, 4, 34, 4, "H")
    p.rect(32, 3, 35, 6, d)     # the sling's cup
    p.outline()
    return p


def stone():
    p = Pic(9, 9)
    p.disk(4, 4, 3, "t")
    p.disk(3, 5, 1, "e")
    p.dot(5, 3, "T")
    p.outline()
    return p


def canon(c, d):
    p = Pic(38, 20)
    p.rect(10, 9, 36, 13, "M")  # the barrel
    p.rect(10, 12, 36, 12, "m")
    p.rect(33, 8, 36, 14, "m")  # the muzzle ring
    p.disk(9, 11, 4, "M")       # the breech
    p.rect(3, 3, 22, 8, "h")    # the carriage
    p.rect(3, 3, 22, 3, "H")
    p.rect(5, 5, 14, 7, c)
    p.rect(16, 6, 20, 7, d)
    p.outline()
    return p


def shell():
    p = Pic(9, 5)
    p.rect(1, 1, 5, 3, "m")
    p.rect(6, 1, 6, 3, "e")
    p.dot(7, 2, "e")
    p.rect(1, 1, 1, 3, "g")
    p.outline()
    return p


def hwacha(c, d):
    p = Pic(40, 28)
    p.rect(3, 3, 33, 6, "h")    # the cart
    p.rect(3, 3, 33, 3, "H")
    p.rect(6, 7, 8, 14, "H")    # the rack's legs
    p.rect(26, 7, 28, 10, "H")
    p.line(4, 14, 32, 22, "h")  # the rack, tilted up toward the front
    p.line(4, 15, 32, 23, "h")
    p.line(4, 16, 32, 24, "H")
    p.rect(8, 4, 16, 6, c)
    p.rect(18, 5, 22, 6, d)
    p.outline()
    return p


def fire_arrow():
    p = Pic(18, 5)
    p.rect(1, 2, 13, 2, "b")
    p.rect(9, 1, 12, 3, "r")    # the powder tube
    p.rect(14, 2, 15, 2, "s")
    p.dot(16, 2, "s")
    p.dot(1, 1, "w")
    p.dot(1, 3, "w")
    p.outline()
    return p


def tank(c, d, big):
    w, h = (66, 34) if big else (54, 26)
    p = Pic(w, h)
    hull_top = 12 if big else 10
    p.rect(3, 3, w - 4, hull_top, "M")  # tracks and hull
    p.rect(3, 3, w - 4, 5, "z")
    p.rect(5, hull_top - 3, w - 6, hull_top, c)
    p.rect(5, hull_top - 1, w - 6, hull_top - 1, d)
    tx0, tx1 = (14, 42) if big else (12, 34)
    ty1 = hull_top + (11 if big else 8)
    p.rect(tx0, hull_top + 1, tx1, ty1, c)  # the turret
    p.rect(tx0 + 2, ty1 - 1, tx1 - 2, ty1 - 1, d)
    p.rect(tx0 + 3, hull_top + 2, tx0 + 6, hull_top + 4, "M")  # the hatch
    by = hull_top + (5 if big else 4)
    p.rect(tx1, by, w - 2, by + 2, "m")     # the barrel
    if big:
        p.rect(tx1, by + 4, w - 2, by + 6, "m")  # twin barrels
        p.rect(tx0 + 10, ty1 + 1, tx0 + 14, ty1 + 3, "n")  # the sensor lamp
    p.outline()
    return p


def drone(c, d):
    p = Pic(34, 14)
    p.rect(10, 4, 24, 8, "m")   # the body
    p.rect(12, 7, 22, 8, c)
    p.rect(14, 2, 20, 3, d)     # the strike pod
    p.rect(2, 9, 32, 9, "M")    # the arms
    for x in (3, 31):
        p.rect(x - 3, 11, x + 3, 11, "e")  # the rotors
        p.rect(x, 10, x, 10, "M")
    p.dot(23, 6, "n")           # the camera eye, forward
    p.outline()
    return p


def robot(c, d):
    p = Pic(26, 30)
    p.rect(6, 4, 19, 20, "m")   # the torso
    p.rect(8, 6, 17, 18, c)
    p.rect(9, 15, 16, 16, d)
    p.rect(9, 21, 16, 27, "e")  # the head
    p.rect(13, 23, 15, 25, "n")  # the eye, forward
    p.rect(20, 10, 24, 12, "M")  # the arm cannon
    p.rect(2, 8, 5, 16, "M")     # the back pack
    p.outline()
    return p


def robot_leg():
    # Hangs down from its hip (the pivot, at the top middle).
    p = Pic(7, 14)
    p.rect(2, 3, 4, 12, "M")
    p.rect(1, 1, 6, 3, "m")     # the foot, toes forward
    p.outline()
    return p


def smoke():
    p = Pic(21, 19)
    for cx, cy, r in ((6, 6, 5), (14, 7, 5), (10, 12, 6)):
        p.disk(cx, cy, r, "u")
    for cx, cy, r in ((8, 9, 2), (12, 13, 2)):
        p.disk(cx, cy, r, "U")
    p.outline()
    return p


def sided(draw, *extra):
    def one(side):
        c, d = SIDES[side]
        return lambda: (draw(c, d, *extra),)
    return one


BODIES = {}
for stem, draw, extra in (("ballista", ballista, ()), ("trebuchet", trebuchet, ()), ("arm", trebuchet_arm, ()),
                          ("canon", canon, ()), ("hwacha", hwacha, ()), ("panzer", tank, (False,)),
                          ("terminator", tank, (True,)), ("drone", drone, ()), ("robot", robot, ())):
    for side in SIDES:
        BODIES["%s_%s" % (stem, side)] = sided(draw, *extra)(side)

PARTS = {"wheel": lambda: (wheel(),), "road_wheel": lambda: (road_wheel(),), "bolt": lambda: (bolt(),),
         "stone": lambda: (stone(),), "shell": lambda: (shell(),), "fire_arrow": lambda: (fire_arrow(),),
         "robot_leg": lambda: (robot_leg(),), "smoke": lambda: (smoke(),)}


def main():
    gs.write_tables("machines", (BODIES, PARTS))


if __name__ == "__main__":
    main()
