#!/usr/bin/env python3
"""Draws the fighter sheets: one XPM per body kind and side, 100 pixels per world unit.

    python3 tools/fighter_sheets.py            writes assets/sprites/fighters/*.xpm
    python3 tools/fighter_sheets.py --layout   prints the standing layout rows for fighter_art.cpp

The output is deterministic (no randomness, fixed palette order). Coordinates here are
sheet pixels with x from the left and y from the bottom, as in the game's textures.
Every piece sits where the game's wound painters expect it, so the piece boxes below are
built around those marks; pieces are kept apart by transparent rows and columns.
"""
import os
import sys

W, H = 112, 64  # sheet size in pixels (the leg overlays need 61 columns right of the foot)

SIDES = {
    # side colour ramp: light, base, dark, outline
    "left": dict(light="#86D66F", base="#3FA34D", dark="#24703A", line="#123A1C"),
    "right": dict(light="#F08A70", base="#C8403A", dark="#8A2424", line="#461010"),
}

# Piece boxes, inclusive: (x0, y0, x1, y1). Ragdoll and Bone share one geometry.
RAGDOLL_BOXES = {
    "Head": (0, 41, 15, 58),
    "Body1": (0, 28, 13, 39),
    "Body2": (0, 15, 13, 26),
    "Body3": (0, 0, 13, 13),
    "UpHand": (18, 22, 25, 39),
    "LowerHand": (18, 4, 25, 22),
    "UpLeg": (30, 26, 37, 53),
    "LowerLeg": (30, 5, 37, 24),
    "Leg": (30, 0, 90, 5),
}
ANDROID_BOXES = {
    "Head": (3, 41, 18, 57),
    "Body1": (3, 28, 18, 39),
    "Body2": (3, 15, 18, 26),
    "Body3": (3, 0, 18, 13),
    "UpHand": (22, 22, 29, 39),
    "LowerHand": (22, 4, 29, 20),
    "UpLeg": (34, 26, 41, 53),
    "LowerLeg": (34, 5, 41, 24),
    "Leg": (33, 0, 93, 5),
}
BAMBO_BOXES = {
    "Head": (20, 41, 32, 58),
    "Body1": (20, 28, 32, 39),
    "Body2": (20, 15, 32, 26),
    "Body3": (20, 0, 32, 13),
    "UpHand": (35, 22, 42, 39),
    "LowerHand": (35, 4, 42, 20),
    "UpLeg": (49, 26, 56, 53),
    "LowerLeg": (49, 5, 56, 24),
    "Leg": (46, 0, 106, 5),
}

# Standing placement: sheet pixel + offset = fighter pixel (root at the soles, x = 0 on the
# torso's centre line, facing right). Left limbs sit 1-2 px behind, right limbs in front.
# offsets per kind: (dx, dy) for each piece group; limbs get their own dx per side.
PLACEMENT = {
    "Ragdoll": dict(torso_dx=-7, head_dx=-7, arm_dx=(-23, -21), leg_dx=(-36, -32),
                    dy=dict(Head=33, Body1=36, Body2=37, Body3=38, UpHand=35, LowerHand=38,
                            UpLeg=-5, LowerLeg=-2, Leg=0)),
    "Android": dict(torso_dx=-11, head_dx=-11, arm_dx=(-27, -25), leg_dx=(-40, -36),
                    dy=dict(Head=37, Body1=39, Body2=40, Body3=41, UpHand=38, LowerHand=41,
                            UpLeg=-6, LowerLeg=-3, Leg=0)),
    "Bambo": dict(torso_dx=-26, head_dx=-26, arm_dx=(-40, -38), leg_dx=(-55, -51),
                  dy=dict(Head=37, Body1=39, Body2=40, Body3=41, UpHand=38, LowerHand=41,
                          UpLeg=-6, LowerLeg=-3, Leg=0)),
}
PLACEMENT["Bone"] = PLACEMENT["Ragdoll"]
BOXES = {"Ragdoll": RAGDOLL_BOXES, "Android": ANDROID_BOXES, "Bambo": BAMBO_BOXES, "Bone": RAGDOLL_BOXES}


class Sheet:
    def __init__(self):
        self.px = {}

    def set(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            if c is None:
                self.px.pop((x, y), None)
            else:
                self.px[(x, y)] = c

    def get(self, x, y):
        return self.px.get((x, y))

    def fill(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                self.set(x, y, c)

    def hline(self, x0, x1, y, c):
        self.fill(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.fill(x, y0, x, y1, c)

    def blob(self, x0, y0, x1, y1, c, cut=((1,), (1,), (1,), (1,))):
        """A filled box with its corners cut; cut lists, per corner (bl, br, tl, tr), how many
        pixels each row from the corner loses, outermost row first."""
        self.fill(x0, y0, x1, y1, c)
        bl, br, tl, tr = cut
        for i, n in enumerate(bl):
            for k in range(n):
                self.set(x0 + k, y0 + i, None)
        for i, n in enumerate(br):
            for k in range(n):
                self.set(x1 - k, y0 + i, None)
        for i, n in enumerate(tl):
            for k in range(n):
                self.set(x0 + k, y1 - i, None)
        for i, n in enumerate(tr):
            for k in range(n):
                self.set(x1 - k, y1 - i, None)

    def outline(self, box, line, keep=()):
        """Turns the edge pixels of the drawing inside `box` into the outline colour."""
        x0, y0, x1, y1 = box
        edge = []
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                c = self.get(x, y)
                if c is None or c in keep:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if not (x0 <= nx <= x1 and y0 <= ny <= y1) or self.get(nx, ny) is None:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.set(x, y, line)

    def outline_outside(self, box, line):
        """Rings the drawing inside `box` with the outline colour on its transparent neighbours
        (thin shapes such as bones keep their own colour)."""
        x0, y0, x1, y1 = box
        ring = []
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                if self.get(x, y) is not None:
                    continue
                if any(self.get(nx, ny) not in (None, line) and x0 <= nx <= x1 and y0 <= ny <= y1
                       for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))):
                    ring.append((x, y))
        for x, y in ring:
            self.set(x, y, line)

    def shade(self, box, base, light, dark, line):
        """Light from the back-left: the first base pixel of each row turns light, the last dark."""
        x0, y0, x1, y1 = box
        for y in range(y0, y1 + 1):
            row = [x for x in range(x0, x1 + 1) if self.get(x, y) == base]
            if len(row) >= 3:
                if self.get(row[0] - 1, y) == line:
                    self.set(row[0], y, light)
                if self.get(row[-1] + 1, y) == line:
                    self.set(row[-1], y, dark)

    def stitches(self, x0, x1, y, c, step=2, phase=0):
        for x in range(x0, x1 + 1):
            if (x - x0 + phase) % step == 0:
                self.set(x, y, c)

    def vstitches(self, x, y0, y1, c, step=2, phase=0):
        for y in range(y0, y1 + 1):
            if (y - y0 + phase) % step == 0:
                self.set(x, y, c)


def box_of(boxes, name):
    return boxes[name]


# ---------------------------------------------------------------- Ragdoll: cloth doll
def draw_ragdoll(s, side):
    b = RAGDOLL_BOXES
    k = SIDES[side]
    cloth, light, dark, line = k["base"], k["light"], k["dark"], k["line"]
    thread, button, shine = "#F2E8C8", "#1C1C22", "#8C8CA0"

    def part(box, art, cut):
        s.blob(*art, cloth, cut)
        s.outline(box, line)
        s.shade(box, cloth, light, dark, line)

    # head: round cloth head, button eyes facing right, stitched mouth, seam at the back
    part(b["Head"], (0, 41, 14, 57), ((4, 2, 1, 1), (4, 2, 1, 1), (4, 2, 1, 1), (4, 2, 1, 1)))
    for (x, y) in ((7, 49), (11, 49)):  # two 3x3 buttons, a thread cross in the middle
        s.fill(x, y, x + 2, y + 2, button)
        s.set(x + 1, y + 1, thread)
        s.set(x + 2, y + 2, shine)
    s.stitches(7, 12, 45, thread)          # mouth stitches
    s.stitches(8, 11, 44, dark, phase=1)
    s.vstitches(4, 43, 55, dark)           # sewn seam at the back of the head
    s.set(5, 52, light); s.set(5, 53, light)
    s.set(12, 46, light)                   # cheek
    # torso: three stitched cloth sections
    part(b["Body1"], (0, 28, 13, 39), ((1,), (1,), (3, 1), (3, 1)))
    part(b["Body2"], (0, 15, 13, 26), ((), (), (), ()))
    part(b["Body3"], (0, 0, 13, 13), ((2, 1), (2, 1), (), ()))
    for y in (28, 39, 15, 26, 13):         # seam stitches along the section edges
        s.stitches(2, 11, y, thread, phase=1)
    s.vstitches(10, 29, 38, thread)        # front seam
    s.vstitches(10, 16, 25, thread, phase=1)
    s.fill(2, 31, 6, 35, light)            # stitched patch on the chest
    for (x, y) in ((2, 31), (6, 31), (2, 35), (6, 35), (4, 33)):
        s.set(x, y, thread)
    s.fill(7, 20, 8, 21, button)           # belly button
    s.set(7, 21, shine)
    s.fill(1, 1, 12, 8, dark)              # shorts of darker cloth, hem stitched
    s.stitches(1, 12, 9, thread)
    s.vstitches(7, 1, 7, line, step=3)
    # arms: cloth tubes, stitched at the joints, mitten hands
    part(b["UpHand"], (19, 23, 24, 39), ((1,), (1,), (2, 1), (2, 1)))
    s.stitches(20, 23, 24, thread)
    s.vstitches(21, 26, 37, dark, step=3)
    part(b["LowerHand"], (19, 4, 24, 21), ((2, 1), (2, 1), (1,), (1,)))
    s.fill(20, 5, 23, 8, "#F2D6B0")        # mitten
    s.stitches(19, 24, 9, thread)
    s.stitches(20, 23, 20, thread, phase=1)
    # legs
    part(b["UpLeg"], (31, 26, 36, 52), ((1,), (1,), (2, 1), (2, 1)))
    s.stitches(32, 35, 27, thread)
    s.vstitches(33, 30, 50, dark, step=3)
    part(b["LowerLeg"], (31, 6, 36, 24), ((1,), (1,), (1,), (1,)))
    s.stitches(32, 35, 23, thread, phase=1)
    s.vstitches(34, 8, 21, dark, step=3)
    # foot overlay: a soft shoe, toe to the right, laces
    shoe = k["dark"]
    s.blob(31, 0, 40, 2, shoe, ((), (3, 1), (), (2,)))
    s.fill(31, 3, 36, 4, shoe)
    s.set(31, 4, None)
    s.outline(b["Leg"], line)
    s.stitches(33, 36, 3, thread)
    s.set(38, 1, light)


# ---------------------------------------------------------------- Android: metal robot
def draw_android(s, side):
    b = ANDROID_BOXES
    k = SIDES[side]
    metal, mlight, mdark, mline = "#B4BCC6", "#E2E8EE", "#7C8692", "#2C323A"
    joint, rivet = "#4E5660", "#F6F8FA"
    trim, tlight, tdark = k["base"], k["light"], k["dark"]

    def plate(box, art, cut):
        s.blob(*art, metal, cut)
        s.outline(box, mline)
        s.shade(box, metal, mlight, mdark, mline)

    # head: helmet with a glowing visor in the side colour, rivets, a side bolt and an antenna
    plate(b["Head"], (4, 41, 17, 55), ((2, 1), (2, 1), (3, 1), (3, 1)))
    s.fill(9, 47, 17, 51, mline)           # visor frame
    s.fill(10, 48, 16, 50, trim)
    s.hline(11, 16, 50, tlight)
    s.set(15, 49, "#FFFFFF")
    s.fill(6, 47, 7, 48, trim)             # side bolt
    s.set(6, 48, tlight)
    s.hline(5, 16, 44, mdark)              # jaw plate line
    for (x, y) in ((6, 53), (15, 53), (6, 43)):
        s.set(x, y, rivet)
    s.vline(8, 56, 57, mline)              # antenna
    s.set(8, 57, trim)
    # chest plate: side stripe, chest light, rivets
    plate(b["Body1"], (4, 28, 17, 39), ((1,), (1,), (2, 1), (2, 1)))
    s.fill(5, 34, 16, 35, trim)
    s.hline(5, 16, 35, tlight)
    s.fill(13, 30, 14, 31, tdark)
    s.set(13, 31, tlight)
    for (x, y) in ((5, 38), (16, 38), (5, 29), (16, 29)):
        s.set(x, y, rivet)
    s.hline(6, 15, 32, mdark)
    # belly: segmented plates
    plate(b["Body2"], (5, 15, 16, 26), ((), (), (), ()))
    for y in (18, 21, 24):
        s.hline(6, 15, y, joint)
    s.vline(10, 16, 25, mdark)
    s.fill(14, 16, 15, 17, trim)
    for (x, y) in ((6, 25), (15, 25)):
        s.set(x, y, rivet)
    # hips: belt in the side colour, rivets
    plate(b["Body3"], (4, 0, 17, 13), ((2, 1), (2, 1), (), ()))
    s.fill(5, 10, 16, 11, trim)
    s.hline(5, 16, 11, tlight)
    s.set(10, 10, rivet)
    s.vline(10, 2, 8, mdark)
    for (x, y) in ((6, 7), (15, 7)):
        s.set(x, y, rivet)
    # arms: shoulder pads in the side colour, forearm plates, grippers
    plate(b["UpHand"], (23, 22, 28, 39), ((1,), (1,), (2, 1), (2, 1)))
    s.blob(23, 33, 28, 39, trim, ((), (), (2, 1), (2, 1)))
    s.outline((23, 33, 28, 39), mline, keep=(metal, mlight, mdark))
    s.hline(24, 27, 37, tlight)
    s.set(25, 35, rivet)
    s.hline(24, 27, 23, joint)
    s.set(25, 28, rivet)
    plate(b["LowerHand"], (23, 5, 28, 20), ((1,), (1,), (1,), (1,)))
    s.hline(24, 27, 19, joint)
    s.fill(24, 9, 27, 10, trim)
    s.fill(23, 5, 28, 8, joint)            # gripper
    s.set(23, 5, None); s.set(28, 5, None); s.set(25, 5, None)
    s.set(26, 7, mdark)
    s.set(25, 15, rivet)
    # legs: thigh and shin plates, knee joints, side stripe on the thigh
    plate(b["UpLeg"], (35, 26, 40, 52), ((1,), (1,), (2, 1), (2, 1)))
    s.vline(39, 30, 49, trim)
    s.hline(36, 39, 28, joint)
    for (x, y) in ((36, 48), (36, 32)):
        s.set(x, y, rivet)
    plate(b["LowerLeg"], (35, 6, 40, 24), ((1,), (1,), (1,), (1,)))
    s.fill(36, 21, 39, 23, joint)          # knee cap
    s.set(37, 22, mlight)
    s.hline(36, 39, 9, mdark)
    for (x, y) in ((36, 18), (36, 12)):
        s.set(x, y, rivet)
    # foot overlay: a heavy boot with a side-coloured toe cap
    s.fill(34, 0, 49, 1, metal)
    s.fill(34, 2, 46, 2, metal)
    s.fill(34, 3, 41, 3, metal)
    s.set(49, 1, None)
    s.outline(b["Leg"], mline)
    s.fill(44, 1, 47, 1, trim)
    s.hline(35, 48, 0, joint)
    s.set(37, 2, rivet)


# ---------------------------------------------------------------- Bambo: bamboo figure
BAMBOO = {
    "left": dict(light="#E4F08A", base="#A8C83E", dark="#6E9024", node="#4C6A16", line="#2C3E0C"),
    "right": dict(light="#F4A88A", base="#C8583C", dark="#8E3424", node="#5E1E14", line="#3A1208"),
}


def draw_bambo(s, side):
    b = BAMBO_BOXES
    k = SIDES[side]
    bb = BAMBOO[side]
    stalk, light, dark, node, line = bb["base"], bb["light"], bb["dark"], bb["node"], bb["line"]
    band, blight = k["base"], k["light"]

    def cane(x0, x1, y0, y1, nodes, box, cut=((), (), (), ())):
        s.blob(x0, y0, x1, y1, stalk, cut)
        s.outline(box, line)
        s.shade(box, stalk, light, dark, line)
        for y in nodes:  # a node: dark ring with a bright lip above it
            for x in range(x0, x1 + 1):
                if s.get(x, y) is not None and s.get(x, y) != line:
                    s.set(x, y, node)
                if s.get(x, y + 1) not in (None, line):
                    s.set(x, y + 1, light)
            s.set(x0, y, line); s.set(x1, y, line)

    # head: a slant-cut stalk with its hollow top, a node, a face and a side headband
    hb = b["Head"]
    s.fill(21, 41, 31, 54, stalk)
    s.fill(21, 55, 28, 55, stalk)  # slant cut, high at the back; s.fill(21, 56, 25, 56, stalk); s.fill(21, 57, 23, 57, stalk)
    s.set(21, 41, None); s.set(31, 41, None)
    s.outline(hb, line)
    s.shade(hb, stalk, light, dark, line)
    s.fill(22, 54, 26, 54, "#F6F2C8"); s.fill(22, 55, 24, 55, "#F6F2C8")  # the pale cut face
    s.set(27, 54, bb["dark"])
    s.hline(22, 30, 43, node); s.hline(22, 30, 44, light)
    s.fill(22, 51, 30, 52, band); s.hline(22, 30, 52, blight)   # headband
    s.set(21, 50, band); s.set(20, 49, band); s.set(20, 48, band)  # its knot tails at the back
    s.fill(27, 47, 27, 48, line); s.fill(30, 47, 30, 48, line)      # eyes
    s.hline(28, 30, 45, dark)                                        # mouth
    # torso: three canes bound together, staggered nodes, a side sash
    for (box, nodes) in ((b["Body1"], ((31,), (36,), (33,))),
                         (b["Body2"], ((22,), (18,), (24,))),
                         (b["Body3"], ((6,), (9,), (4,)))):
        x0, y0, x1, y1 = box
        for (cx0, cx1), ns in zip(((20, 23), (24, 28), (29, 32)), nodes):
            cane(cx0, cx1, y0, y1, ns, (cx0, y0, cx1, y1))
    for i in range(12):                    # sash over the middle, high at the back
        y = 24 - i
        s.set(21 + i, y, band); s.set(21 + i, y - 1, band)
        s.set(21 + i, y + 1, blight) if i % 3 == 0 else None
    s.fill(20, 11, 32, 12, band); s.hline(20, 32, 12, blight)      # rope belt
    s.fill(20, 38, 32, 38, band)                                    # collar tie
    # arms and legs: single canes with nodes, side ties at wrists and ankles
    cane(37, 40, 22, 39, (26, 34), b["UpHand"], ((1,), (1,), (1,), (1,)))
    cane(37, 40, 5, 20, (15,), b["LowerHand"], ((1,), (1,), (1,), (1,)))
    s.fill(37, 9, 40, 10, band); s.hline(37, 40, 10, blight)
    s.fill(38, 5, 39, 6, "#F6F2C8")        # cut end of the hand cane
    cane(50, 55, 26, 52, (33, 44), b["UpLeg"], ((1,), (1,), (2, 1), (2, 1)))
    cane(50, 55, 6, 24, (14,), b["LowerLeg"], ((1,), (1,), (1,), (1,)))
    s.fill(50, 7, 55, 8, band); s.hline(50, 55, 8, blight)
    # foot overlay: a short cane lying down, toe to the right, node in the middle
    s.fill(47, 0, 60, 3, stalk)
    s.set(60, 3, None); s.set(47, 3, None)
    s.outline(b["Leg"], line)
    s.vline(53, 1, 2, node); s.vline(54, 1, 2, light)
    s.hline(48, 59, 2, light)
    s.vline(59, 1, 2, "#F6F2C8")


# ---------------------------------------------------------------- Bone: skeleton
BONE = {
    "left": dict(light="#FBF8EA", base="#E6DEC2", dark="#B4AC88", line="#3A3A26"),
    "right": dict(light="#FCF4EA", base="#EADCC4", dark="#BCA48C", line="#42302A"),
}


def draw_bone(s, side):
    b = RAGDOLL_BOXES
    k = SIDES[side]
    bb = BONE[side]
    bone, light, dark, line = bb["base"], bb["light"], bb["dark"], bb["line"]
    cloth, clight, cdark, cline = k["base"], k["light"], k["dark"], k["line"]
    hole = "#1A1614"

    def band(x0, y0, x1, y1):  # a strip of side-coloured cloth tied over the bones
        s.fill(x0, y0, x1, y1, cloth)
        s.hline(x0, x1, y1, clight)
        s.hline(x0, x1, y0, cdark)

    # skull facing right: cranium, glowing eye socket, nose hole, teeth, jaw
    hb = b["Head"]
    s.blob(1, 46, 14, 57, bone, ((3, 1), (1,), (4, 2, 1), (4, 2, 1)))
    s.fill(6, 42, 13, 46, bone)             # jaw
    s.set(6, 42, None); s.set(13, 42, None)
    s.outline(hb, line)
    s.shade(hb, bone, light, dark, line)
    s.fill(9, 49, 11, 52, hole)             # eye socket with the side's glow
    s.set(10, 50, cloth); s.set(10, 51, clight); s.set(9, 51, cloth)
    s.fill(13, 47, 13, 48, hole)            # nose
    s.hline(7, 12, 45, line)                # teeth
    s.stitches(8, 12, 44, line, phase=1)
    s.set(4, 54, dark); s.set(3, 53, dark); s.set(4, 52, dark)  # crack
    # ribcage: spine at the back, ribs curving to a breastbone at the front, a side scarf
    s.fill(2, 28, 3, 39, bone)
    for y in (35, 32, 29):
        s.hline(4, 10, y, bone)
        s.set(11, y + 1, bone)
    s.fill(11, 30, 12, 36, bone)
    s.outline_outside(b["Body1"], line)
    band(1, 37, 12, 39)                     # scarf
    s.vline(0, 33, 37, cloth); s.vline(1, 34, 36, cdark)
    # lower spine: vertebrae and one floating rib
    for y in (16, 19, 22, 25):
        s.fill(2, y, 4, y + 1, bone)
    s.hline(5, 9, 22, bone)
    s.outline_outside(b["Body2"], line)
    # pelvis with a side-coloured loincloth
    s.blob(1, 6, 12, 12, bone, ((1,), (1,), (2,), (2,)))
    s.fill(5, 8, 8, 10, None)               # the hip hole
    s.outline(b["Body3"], line)
    s.fill(2, 13, 3, 13, bone)              # spine end
    s.blob(3, 0, 11, 5, cloth, ((2, 1), (2, 1), (), ()))
    s.outline((3, 0, 11, 5), cline, keep=(bone, light, dark, line, hole))
    s.hline(4, 10, 5, clight)
    s.vline(7, 1, 4, cdark)

    def long_bone(x0, x1, y0, y1):
        cx = (x0 + x1) // 2
        s.fill(cx, y0 + 1, cx + 1, y1 - 1, bone)
        s.fill(x0 + 1, y1 - 1, x1 - 1, y1, bone); s.hline(x0, x1, y1 - 1, bone)
        s.fill(x0 + 1, y0, x1 - 1, y0 + 1, bone); s.hline(x0, x1, y0 + 1, bone)
        s.vline(cx + 1, y0 + 2, y1 - 2, dark)

    long_bone(19, 24, 24, 38)
    s.outline_outside(b["UpHand"], line)
    # forearm: two thin bones and a bony hand
    s.fill(20, 19, 23, 20, bone)
    s.vline(20, 11, 18, bone); s.vline(23, 11, 18, bone)
    s.fill(20, 9, 23, 10, bone)
    for x in (19, 21, 23):                  # fingers
        s.vline(x, 5, 8, bone)
    s.outline_outside(b["LowerHand"], line)
    band(20, 13, 23, 14)                    # wrist band
    long_bone(31, 36, 27, 51)
    s.outline_outside(b["UpLeg"], line)
    s.fill(32, 22, 35, 23, bone)
    s.vline(32, 9, 21, bone); s.vline(35, 9, 21, bone); s.vline(33, 9, 21, bone)
    s.fill(32, 7, 35, 8, bone)
    s.outline_outside(b["LowerLeg"], line)
    band(31, 16, 36, 17)                    # shin band
    # foot bones: heel and toes
    s.fill(32, 1, 34, 3, bone)
    s.hline(35, 39, 1, bone); s.hline(35, 38, 3, bone); s.set(39, 2, bone)
    s.outline_outside(b["Leg"], line)


DRAW = {"Ragdoll": draw_ragdoll, "Android": draw_android, "Bambo": draw_bambo, "Bone": draw_bone}


def write_xpm(path, sheet, name, note):
    colours = sorted(set(sheet.px.values()))
    keys = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    assert len(colours) <= len(keys)
    key = {c: keys[i] for i, c in enumerate(colours)}
    lines = ["/* XPM */", f"/* {note} */", f"static char *{name}[] = {{", f'"{W} {H} {len(colours) + 1} 1",',
             '". c None",']
    lines += [f'"{key[c]} c {c}",' for c in colours]
    rows = []
    for y in range(H - 1, -1, -1):  # XPM rows run top to bottom
        rows.append('"' + "".join(key.get(sheet.get(x, y), ".") if sheet.get(x, y) else "." for x in range(W)) + '"')
    lines += [r + "," for r in rows[:-1]] + [rows[-1], "};", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


NOTES = {
    "Ragdoll": "a stitched cloth doll with button eyes",
    "Android": "a metal robot with a visor, plates and rivets",
    "Bambo": "a figure of bamboo canes with nodes, tied with side-coloured bands",
    "Bone": "a skeleton with a side-coloured scarf, bands and loincloth",
}


def layout_rows(kind):
    """The standing layout of one kind: rect, restPosition and hinge anchor per piece."""
    boxes, p = BOXES[kind], PLACEMENT[kind]
    out = {}
    for piece, group, side in (("Head", "Head", None), ("Body1", "Body1", None), ("Body2", "Body2", None),
                               ("Body3", "Body3", None), ("UpHandLeft", "UpHand", 0), ("UpHandRight", "UpHand", 1),
                               ("LowerHandLeft", "LowerHand", 0), ("LowerHandRight", "LowerHand", 1),
                               ("UpLegLeft", "UpLeg", 0), ("UpLegRight", "UpLeg", 1),
                               ("LowerLegLeft", "LowerLeg", 0), ("LowerLegRight", "LowerLeg", 1),
                               ("LegLeft", "Leg", 0), ("LegRight", "Leg", 1)):
        x0, y0, x1, y1 = boxes[group]
        if group == "Head":
            dx = p["head_dx"]
        elif group.startswith("Body"):
            dx = p["torso_dx"]
        elif "Hand" in group:
            dx = p["arm_dx"][side]
        else:
            dx = p["leg_dx"][side]
        dy = p["dy"][group]
        out[piece] = dict(rect=(x0, y0, x1 - x0 + 1, y1 - y0 + 1), dx=dx, dy=dy,
                          centre=((x0 + x1 + 1) / 2 + dx, (y0 + y1 + 1) / 2 + dy),
                          fig=(x0 + dx, y0 + dy, x1 + 1 + dx, y1 + 1 + dy))
    return out


def main():
    if "--layout" in sys.argv:
        for kind in DRAW:
            print(kind)
            for piece, r in layout_rows(kind).items():
                print(f"  {piece:15s} rect {r['rect']} centre {r['centre']} fig {r['fig']}")
        return
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "fighters")
    os.makedirs(root, exist_ok=True)
    for kind, draw in DRAW.items():
        for side in ("left", "right"):
            sheet = Sheet()
            draw(sheet, side)
            colour = "green" if side == "left" else "red"
            name = f"{kind.lower()}_{side}"
            write_xpm(os.path.join(root, name + ".xpm"), sheet, name,
                      f"{kind} fighter, {side} side ({colour}): {NOTES[kind]}. Generated by tools/fighter_sheets.py.")


if __name__ == "__main__":
    main()
