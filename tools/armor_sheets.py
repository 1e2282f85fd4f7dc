#!/usr/bin/env python3
"""Draws the armor sets and shields: one XPM per piece, 10 pixels per world unit (one pixel is
0.1 world units, the size of a fighter sheet pixel on a standing fighter).

    python3 tools/armor_sheets.py            writes assets/sprites/armor/*.xpm
    python3 tools/armor_sheets.py --table    prints the piece rows for armor_templates.cpp

Each worn piece is drawn in the frame of the body part it covers: a piece's canvas is the
part's picture (the Ragdoll's boxes; the Android's wider torso and head fit inside the same
outlines) with a margin around it. A fighter puts a piece on at the part's centre plus its
set's offset, so the pivot printed for each piece is the part's centre moved by that offset:
wherever the offset puts the piece, its drawing lands over its part. The placed armor item
stands as the set's helmet and torso pieces on a wooden stand, drawn at half size; its
catalogue button shows the helmet over the chest piece.

Coordinates are x from the left and y from the bottom, as in the game's textures; the
fighter faces right (+x). The output is deterministic.
"""
import os
import sys

MARGIN = 6  # transparent pixels around a part's box on every canvas

# The body parts' boxes in sheet pixels (width, height) and what the drawings lean on:
# the Ragdoll's proportions. Within a box: the head is drawn over x 0..14, y 0..16; arms and
# legs are 6 px wide (x 1..6); the foot runs x 1..10 below the shin (y -5..-1).
PART = {
    "Head": (16, 18), "Body1": (14, 12), "Body2": (14, 12), "Body3": (14, 14),
    "UpHand": (8, 18), "LowerHand": (8, 19), "UpLeg": (8, 28), "LowerLeg": (8, 20),
}

# Catalogue piece suffix -> the part group it covers.
PIECES = [
    ("Head", "Head"), ("Body1", "Body1"), ("Body2", "Body2"), ("Body3", "Body3"),
    ("Uplegleft", "UpLeg"), ("UplegRight", "UpLeg"), ("Lowerlegleft", "LowerLeg"),
    ("LowerlegRight", "LowerLeg"), ("Uphandleft", "UpHand"), ("UphandRight", "UpHand"),
    ("LowerHandLeft", "LowerHand"), ("LowerHandRight", "LowerHand"),
]

# Offsets (x, y) in world units at which a fighter facing right puts each group on; the left
# and right limbs of a set share them. A set missing a group places no piece there (the
# catalogue may still hold one: it is drawn with no offset). Where a set's offset is the same
# for both facings although the picture mirrors (the Roman helmet's x 0.2, the Iron left
# shin's x 0.1), the picture is centred on the part, so it stands off by the same amount,
# forward in one facing and back in the other.
OFFSETS = {
    "Military": dict(Head=(0, .2), Body1=(0, 0), Body2=(.1, 0), Body3=(0, .25), UpHand=(0, .15),
                     LowerHand=(0, -.6), UpLeg=(0, 0), LowerLeg=(0, -.8)),
    "Iron": dict(Head=(0, .5), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), LowerLeg=(0, 0)),
    "Leather": dict(Head=(0, .2), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, .6), LowerLeg=(0, 0)),
    "Samurai": dict(Head=(0, .5), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, .6), UpLeg=(0, 0),
                    LowerLeg=(0, 0)),
    "Roman": dict(Head=(0, 1), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, .6), LowerLeg=(0, 0)),
    "Persiden": dict(Head=(0, .2), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, .15),
                     LowerHand=(0, -.4), UpLeg=(0, 0), LowerLeg=(0, -.8)),
    "Star": dict(Head=(0, .2), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, .6), LowerHand=(0, 0),
                 UpLeg=(0, -.2), LowerLeg=(0, -.8)),
    "China": dict(Head=(-.4, .4), Body1=(0, 0), Body2=(0, 0), Body3=(-.4, .1), UpHand=(0, .6),
                  LowerHand=(0, -.2), LowerLeg=(0, 0)),
    "Tarn": dict(Head=(0, .8), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, 0), LowerHand=(0, -.2),
                 LowerLeg=(0, 0)),
    "WW": dict(Head=(0, .2), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, 0), LowerHand=(0, .3),
               UpLeg=(0, -.3), LowerLeg=(0, .4)),
    "Suit": dict(Head=(0, 0), Body1=(0, 0), Body2=(0, 0), Body3=(0, 0), UpHand=(0, 0), LowerHand=(0, .4),
                 UpLeg=(0, 0), LowerLeg=(0, 0)),
}
NO_UPPER_LEGS = ("Roman", "China", "Tarn")

OUTLINE = "#1A1A1E"


def shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if f >= 1:
        r, g, b = (min(255, int(c + (255 - c) * (f - 1))) for c in (r, g, b))
    else:
        r, g, b = (int(c * f) for c in (r, g, b))
    return "#%02X%02X%02X" % (r, g, b)


class Pic:
    """A canvas around one part's box; drawing coordinates are the box's own pixels."""

    def __init__(self, w, h, margin=MARGIN):
        self.bw, self.bh, self.m = w, h, margin
        self.w, self.h = w + 2 * margin, h + 2 * margin
        self.px = {}

    def dot(self, x, y, c):
        X, Y = x + self.m, y + self.m
        if 0 <= X < self.w and 0 <= Y < self.h:
            if c is None:
                self.px.pop((X, Y), None)
            else:
                self.px[(X, Y)] = c

    def get(self, x, y):
        return self.px.get((x + self.m, y + self.m))

    def rect(self, x0, y0, x1, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.dot(x, y, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def dome(self, cx2, y0, r, c, flat=0):
        """Upper half disc: centre x given doubled (so even widths centre), base row y0."""
        for y in range(y0, y0 + r + 1):
            for x2 in range(cx2 - 2 * r - 2, cx2 + 2 * r + 3, 2):
                dx = (x2 - cx2) / 2.0
                dy = y - y0
                if dx * dx + dy * dy <= r * r + r * 0.8 + flat:
                    self.dot(x2 // 2, y, c)

    def disk(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                    self.dot(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.dot(x, y, c)

    def pattern(self, x0, y0, x1, y1, colours, seed):
        """Camouflage: blotches of the given colours over the pixels already drawn in the box."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.get(x, y) is None or self.get(x, y) == OUTLINE:
                    continue
                h = ((x // 2) * 73856093 ^ (y // 2) * 19349663 ^ seed * 83492791) & 0xFFFF
                self.dot(x, y, colours[h % len(colours)])

    def outline(self):
        """Dark rim around the drawing, so the piece stands off the fighter's own colours."""
        add = []
        for (X, Y), c in list(self.px.items()):
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                n = (X + dx, Y + dy)
                if 0 <= n[0] < self.w and 0 <= n[1] < self.h and n not in self.px:
                    add.append(n)
        for n in add:
            self.px[n] = OUTLINE

    def stamp(self, other, dx, dy):
        """Copies another picture's pixels, its box origin at (dx, dy) of this box."""
        for (X, Y), c in other.px.items():
            self.dot(X - other.m + dx, Y - other.m + dy, c)

    def xpm(self, name):
        used = sorted({c for c in self.px.values()})
        chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*+-=<>?@"
        code = {c: chars[i] for i, c in enumerate(used)}
        lines = ["/* XPM */", "static char *%s[] = {" % name, '"%d %d %d 1",' % (self.w, self.h, len(used) + 1),
                 '". c None",']
        for c in used:
            lines.append('"%s c %s",' % (code[c], c))
        for Y in range(self.h - 1, -1, -1):
            lines.append('"%s",' % "".join(code.get(self.px.get((X, Y)), ".") for X in range(self.w)))
        lines[-1] = lines[-1].rstrip(",")
        lines.append("};")
        return "\n".join(lines) + "\n"


def canvas(group):
    w, h = PART[group]
    return Pic(w, h)


# ---------------------------------------------------------------- generic shapes
# Each takes a palette dict: main, light, dark, trim (accent), and optional extras.

def helmet_dome(p, k, base=9, r=8, brim=True):
    """A round helmet over the top of the head (box x 0..14), base row `base`."""
    p.dome(15, base, r, k["main"])
    for y in range(base, base + r + 1):  # light on the back, shade at the front
        xs = [x for x in range(-4, 20) if p.get(x, y) == k["main"]]
        if xs:
            p.dot(xs[0], y, k["light"])
            p.dot(xs[-1], y, k["dark"])
    if brim:
        p.hline(-1, 16, base, k["dark"])


def plate(p, k, x0, y0, x1, y1, bands=(), rivets=False):
    p.rect(x0, y0, x1, y1, k["main"])
    p.vline(x0, y0, y1, k["light"])
    p.vline(x1, y0, y1, k["dark"])
    for y in bands:
        p.hline(x0, x1, y, k["dark"])
    if rivets:
        for y in bands:
            p.dot(x0 + 1, y + 1, k["trim"])
            p.dot(x1 - 1, y + 1, k["trim"])


def sleeve(p, k, y0, y1, x0=0, x1=7):
    p.rect(x0, y0, x1, y1, k["main"])
    p.vline(x0, y0, y1, k["light"])
    p.vline(x1, y0, y1, k["dark"])


def boot(p, k, top, toe=12, colour=None, sole=None):
    """A boot from the shin's row `top` down over the foot (y -5..-1, toe to the right; a
    little longer than the Ragdoll's shoe, so it covers the Android's and the Bambo's feet)."""
    c = colour or k["boot"]
    p.rect(0, -4, 7, top, c)
    p.rect(0, -5, toe, -2, c)
    p.hline(0, toe, -5, sole or shade(c, 0.55))
    p.vline(7, -1, top, shade(c, 0.7))
    p.dot(toe, -2, None)
    p.hline(0, 7, top, shade(c, 1.25))


def glove(p, k, colour, top):
    """A glove or gauntlet over the fist at the forearm's bottom (rows -1..top)."""
    p.rect(0, -1, 7, top, colour)
    p.vline(7, -1, top, shade(colour, 0.75))
    p.hline(0, 7, top, shade(colour, 1.2))


def torso_front(p, k, y0, y1, x0=-1, x1=14):
    p.rect(x0, y0, x1, y1, k["main"])
    p.vline(x0, y0, y1, k["light"])
    p.vline(x1, y0, y1, k["dark"])


# ---------------------------------------------------------------- the eleven sets
# Each set draws one part group into a fresh canvas: <set>(group, p); a left and a right limb
# share one drawing.

def military(g, p):
    k = dict(main="#5B6B2E", light="#7F8F48", dark="#3C4820", trim="#A89A6A", boot="#2A2622")
    if g == "Head":  # combat helmet with a cover band and a chin strap
        helmet_dome(p, k, base=9, r=8)
        p.hline(0, 15, 12, k["trim"])
        p.vline(2, 3, 8, "#2A2622")
    elif g == "Body1":  # plate carrier with two mag pouches
        torso_front(p, k, -1, 11)
        p.rect(1, 6, 4, 9, k["dark"]); p.rect(8, 6, 11, 9, k["dark"])
        p.hline(1, 4, 9, k["trim"]); p.hline(8, 11, 9, k["trim"])
        p.rect(4, 10, 9, 11, None)  # neck opening
    elif g == "Body2":
        torso_front(p, k, 0, 12)
        p.rect(2, 3, 6, 7, k["dark"]); p.hline(2, 6, 7, k["trim"])
        p.rect(9, 4, 12, 8, k["dark"])
    elif g == "Body3":  # belt with a buckle, trousers' top
        torso_front(p, k, 2, 11)
        p.rect(-1, 8, 14, 10, "#2A2622"); p.rect(6, 8, 8, 10, k["trim"])
    elif g == "UpHand":
        sleeve(p, k, 2, 18); p.rect(1, 10, 6, 13, k["dark"])  # shoulder patch
        p.dot(3, 12, k["trim"])
    elif g == "LowerHand":  # tactical glove
        sleeve(p, k, 6, 18); p.hline(0, 7, 7, k["dark"])
        glove(p, k, "#2A2622", 5)
    elif g == "UpLeg":  # trousers with a cargo pocket
        sleeve(p, k, 0, 28); p.rect(1, 10, 6, 15, k["dark"]); p.hline(1, 6, 15, k["light"])
    elif g == "LowerLeg":  # combat boot
        boot(p, k, 7)
        p.hline(0, 7, 3, "#4A4238"); p.hline(0, 7, 5, "#4A4238")


def iron(g, p):
    k = dict(main="#BCC6CF", light="#EEF2F6", dark="#7C8894", trim="#D8B040")
    if g == "Head":  # great helm with a visor slit and a red plume
        p.rect(-1, 1, 16, 15, k["main"])
        p.dome(15, 15, 2, k["main"], flat=6)
        p.vline(-1, 1, 15, k["light"]); p.vline(16, 1, 15, k["dark"])
        p.hline(8, 16, 10, "#1A1A1E"); p.hline(9, 16, 9, "#3A3A44")
        for x in range(10, 16, 2):
            p.dot(x, 5, "#3A3A44")
        p.vline(6, 1, 15, k["dark"]); p.hline(-1, 16, 1, k["dark"])
        p.rect(2, 18, 6, 20, "#C8322C"); p.rect(0, 19, 3, 21, "#C8322C"); p.dot(-1, 20, "#7A1A18")
    elif g == "Body1":  # breastplate with a ridge
        torso_front(p, k, -1, 12, -2, 15)
        p.vline(9, 0, 11, k["light"]); p.hline(-2, 15, 0, k["dark"])
        p.rect(4, 11, 10, 12, None)
        p.dot(0, 10, k["trim"]); p.dot(13, 10, k["trim"])
    elif g == "Body2":
        torso_front(p, k, -1, 12, -2, 15)
        p.vline(9, 0, 12, k["light"])
        for y in (2, 6, 10):
            p.hline(-2, 15, y, k["dark"])
    elif g == "Body3":  # faulds and tassets
        torso_front(p, k, 0, 13, -2, 15)
        for y in (4, 8, 12):
            p.hline(-2, 15, y, k["dark"])
        p.rect(6, 9, 8, 11, k["trim"])
        p.rect(-3, -2, 4, 4, k["main"]); p.rect(9, -2, 16, 4, k["main"])
        p.hline(-3, 4, -2, k["dark"]); p.hline(9, 16, -2, k["dark"])
    elif g == "UpHand":  # rerebrace
        sleeve(p, k, 0, 18, -1, 8); p.hline(-1, 8, 6, k["dark"]); p.hline(-1, 8, 12, k["dark"])
    elif g == "LowerHand":  # vambrace and gauntlet
        sleeve(p, k, -1, 17, -1, 8); p.hline(-1, 8, 3, k["dark"]); p.dot(4, 1, k["trim"])
    elif g == "UpLeg":  # cuisse
        sleeve(p, k, 0, 27, -1, 8); p.rect(0, 2, 7, 5, k["dark"]); p.dot(3, 4, k["light"])
    elif g == "LowerLeg":  # greave and sabaton
        p.rect(-1, -4, 8, 19, k["main"]); p.rect(-1, -5, 12, -2, k["main"])
        p.vline(-1, -4, 19, k["light"]); p.vline(8, -1, 19, k["dark"])
        p.hline(-1, 12, -5, k["dark"]); p.dot(12, -2, None)
        p.rect(1, 15, 6, 18, k["dark"]); p.dot(3, 17, k["light"])  # knee cop
        for y in (3, 9):
            p.hline(-1, 8, y, k["dark"])


def leather(g, p):
    k = dict(main="#8A5A2B", light="#B07A44", dark="#5C3A1A", trim="#D8C8A0", boot="#5C3A1A")
    if g == "Head":  # leather cap with stitched seams
        helmet_dome(p, k, base=10, r=7)
        p.vline(7, 11, 17, k["dark"]); p.hline(0, 15, 11, k["trim"])
    elif g == "Body1":  # laced jerkin
        torso_front(p, k, -1, 11)
        p.rect(5, 9, 8, 11, None)
        for y in range(0, 9, 2):
            p.dot(6, y, k["trim"]); p.dot(8, y + 1, k["trim"])
    elif g == "Body2":
        torso_front(p, k, 0, 12)
        for y in range(1, 12, 2):
            p.dot(6, y, k["trim"]); p.dot(8, y + 1, k["trim"])
    elif g == "Body3":  # belt and a pouch
        torso_front(p, k, 3, 13)
        p.rect(-1, 9, 14, 11, k["dark"]); p.rect(6, 9, 7, 11, "#D8B040")
        p.rect(9, 4, 12, 8, k["dark"]); p.hline(9, 12, 8, k["light"])
    elif g == "UpHand":  # shoulder pad (worn high, at the shoulder): two stitched leather layers
        p.dome(8, 12, 5, k["main"]); p.hline(-1, 8, 12, k["dark"]); p.hline(-1, 8, 11, k["main"])
        p.hline(0, 7, 15, k["light"])
        for x in (0, 2, 5, 7):
            p.dot(x, 13, k["trim"])
    elif g == "LowerHand":  # bracer
        sleeve(p, k, 2, 12, -1, 8); p.hline(-1, 8, 5, k["trim"]); p.hline(-1, 8, 9, k["trim"])
    elif g == "UpLeg":
        sleeve(p, k, 2, 27); p.hline(0, 7, 8, k["dark"])
    elif g == "LowerLeg":  # tall laced boot
        boot(p, k, 16)
        for y in range(1, 16, 3):
            p.dot(5, y, k["trim"])


def samurai(g, p):
    k = dict(main="#A8231E", light="#D8503A", dark="#5E1210", trim="#E0B040", lace="#1E2A5A")
    if g == "Head":  # kabuto: a lacquered bowl, flared neck guard, golden crescent crest
        helmet_dome(p, k, base=11, r=7)
        p.rect(-3, 8, 6, 11, k["dark"]); p.hline(-4, 5, 8, k["main"]); p.hline(-4, 5, 10, k["lace"])
        p.hline(6, 17, 11, k["trim"])
        for x, y in ((13, 19), (14, 20), (15, 21), (16, 22), (12, 19), (11, 20), (10, 21), (9, 22)):
            p.dot(x, y, k["trim"])
        p.rect(12, 17, 13, 18, k["trim"])
    elif g in ("Body1", "Body2"):  # do: laced lacquer bands
        torso_front(p, k, -1 if g == "Body1" else 0, 12 if g == "Body2" else 11, -2, 15)
        for y in range(1, 12, 3):
            p.hline(-2, 15, y, k["lace"])
            for x in range(-1, 15, 3):
                p.dot(x, y + 1, k["trim"])
        if g == "Body1":
            p.rect(4, 10, 9, 11, None)
    elif g == "Body3":  # kusazuri: the skirt of plates
        p.rect(-3, -4, 16, 13, k["main"])
        for x in (2, 7, 12):
            p.vline(x, -4, 9, k["dark"])
        for y in (0, 5, 10):
            p.hline(-3, 16, y, k["lace"])
        p.hline(-3, 16, 13, k["trim"])
    elif g == "UpHand":  # sode: a broad shoulder plate
        p.rect(-3, 7, 10, 17, k["main"])
        for y in (9, 12, 15):
            p.hline(-3, 10, y, k["lace"])
        p.hline(-3, 10, 17, k["trim"])
    elif g == "LowerHand":  # kote
        sleeve(p, k, 0, 17, 0, 7); p.rect(1, 2, 6, 14, "#2A2A34"); p.vline(3, 3, 13, k["trim"])
    elif g == "UpLeg":  # haidate
        sleeve(p, k, 4, 27, -1, 8)
        for y in range(6, 26, 4):
            p.hline(-1, 8, y, k["lace"])
    elif g == "LowerLeg":  # suneate and straw sandal
        p.rect(-1, 0, 8, 19, "#2A2A34"); p.vline(8, 0, 19, "#1A1A22")
        for x in (1, 4, 7):
            p.vline(x, 1, 18, k["main"])
        p.hline(-1, 8, 19, k["trim"])
        p.rect(0, -5, 12, -4, "#C8A860")


def roman(g, p):
    k = dict(main="#C8C8C0", light="#F0F0E8", dark="#80807A", trim="#D8A830", red="#B02020")
    if g == "Head":  # galea with cheek guards and a tall red crest
        helmet_dome(p, k, base=9, r=8)
        p.rect(9, 3, 12, 9, k["main"]); p.vline(12, 3, 9, k["dark"])  # cheek guard
        p.rect(-2, 5, 2, 9, k["main"]); p.hline(-3, 2, 5, k["dark"])   # neck guard
        p.hline(-1, 16, 10, k["trim"])
        p.rect(3, 17, 11, 22, k["red"]); p.hline(4, 10, 23, k["red"]); p.hline(3, 11, 22, "#E04030")
        p.vline(7, 17, 18, k["trim"])
    elif g in ("Body1", "Body2"):  # lorica segmentata
        torso_front(p, k, -1 if g == "Body1" else 0, 11 if g == "Body1" else 12, -2, 15)
        for y in range(1, 12, 3):
            p.hline(-2, 15, y, k["dark"])
        if g == "Body1":
            p.rect(4, 10, 9, 11, None)
            p.vline(3, 2, 10, k["trim"]); p.vline(10, 2, 10, k["trim"])
    elif g == "Body3":  # belt and pteruges (leather strips)
        p.rect(-1, 10, 14, 13, "#6A3A1A"); p.hline(-1, 14, 12, k["trim"])
        for x in range(-1, 15, 3):
            p.rect(x, -2, x + 1, 9, k["red"])
            p.dot(x, -2, k["trim"])
    elif g == "UpHand":  # shoulder plates
        p.dome(8, 12, 5, k["main"])
        p.hline(-2, 9, 12, k["dark"]); p.hline(-1, 9, 14, k["dark"])
    elif g == "LowerHand":  # leather bracer
        sleeve(p, k, 2, 11, -1, 8); p.rect(-1, 2, 8, 11, "#6A3A1A"); p.hline(-1, 8, 7, k["trim"])
    elif g == "LowerLeg":  # greave over a sandal
        p.rect(-1, 2, 8, 19, k["main"]); p.vline(-1, 2, 19, k["light"]); p.vline(8, 2, 19, k["dark"])
        p.hline(-1, 8, 19, k["trim"])
        for y in (-4, -2, 0):
            p.hline(1, 8, y, "#6A3A1A")
        p.hline(0, 12, -5, "#6A3A1A")


def persiden(g, p):
    k = dict(main="#1E2A4A", light="#34466E", dark="#10182C", trim="#E0B040", red="#B02020")
    if g == "Head":  # peaked guard cap with a golden badge
        p.rect(0, 9, 15, 15, k["main"]); p.rect(-1, 14, 16, 17, k["main"])
        p.hline(0, 15, 9, k["red"]); p.hline(0, 15, 10, k["red"])
        p.rect(9, 8, 19, 9, "#101010")  # peak
        p.rect(7, 12, 9, 14, k["trim"]); p.hline(-1, 16, 17, k["light"])
    elif g == "Body1":  # tunic: gold buttons, braid across the chest, white collar
        torso_front(p, k, -1, 11)
        p.rect(4, 10, 10, 11, "#F0F0F0")
        for y in (2, 5, 8):
            p.dot(8, y, k["trim"])
        for x in range(0, 13):
            p.dot(x, 8 - x // 3, k["trim"])
    elif g == "Body2":
        torso_front(p, k, 0, 12)
        for y in (2, 6, 10):
            p.dot(8, y, k["trim"])
    elif g == "Body3":  # white belt with a gold buckle
        torso_front(p, k, 2, 13)
        p.rect(-1, 9, 14, 11, "#F0F0F0"); p.rect(7, 9, 9, 11, k["trim"])
        p.vline(6, 2, 8, k["red"])
    elif g == "UpHand":  # epaulette and sleeve
        sleeve(p, k, 0, 15); p.rect(-2, 14, 9, 16, k["trim"])
        for x in range(-2, 10, 2):
            p.dot(x, 13, k["trim"])
    elif g == "LowerHand":  # white glove with a gold cuff
        sleeve(p, k, 6, 18); glove(p, k, "#F0F0F0", 5); p.hline(0, 7, 6, k["trim"])
    elif g == "UpLeg":  # trousers with a red stripe
        sleeve(p, k, 0, 28); p.vline(5, 0, 27, k["red"])
    elif g == "LowerLeg":  # polished boots
        boot(p, k, 10, colour="#141418")
        p.dot(2, 6, "#5A5A66"); p.dot(8, -3, "#5A5A66")


def star(g, p):
    k = dict(main="#E8ECEF", light="#FFFFFF", dark="#A0A8B0", trim="#2A2E34", blue="#3C78C8")
    if g == "Head":  # full helmet with a black visor
        p.rect(-1, 0, 16, 14, k["main"]); p.dome(15, 14, 7, k["main"])
        p.vline(-1, 0, 14, k["light"]); p.vline(16, 0, 14, k["dark"])
        p.rect(6, 7, 16, 11, k["trim"]); p.hline(8, 15, 10, "#4A5058")
        p.rect(11, 1, 15, 4, k["dark"]); p.dot(13, 2, k["trim"]); p.dot(14, 2, k["trim"])
        p.vline(3, 2, 18, k["blue"])
    elif g == "Body1":
        torso_front(p, k, -1, 11, -2, 15)
        p.rect(4, 10, 9, 11, None)
        p.rect(-2, 0, 15, 2, k["trim"]); p.rect(1, 4, 5, 8, k["dark"]); p.rect(8, 4, 12, 8, k["dark"])
        p.hline(1, 5, 8, k["light"]); p.hline(8, 12, 8, k["light"])
    elif g == "Body2":
        torso_front(p, k, 0, 12, -1, 14)
        p.rect(-1, 0, 14, 4, k["trim"]); p.rect(4, 6, 9, 11, k["dark"])
        p.hline(4, 9, 8, k["trim"]); p.dot(6, 10, k["blue"])
    elif g == "Body3":
        p.rect(-1, 6, 14, 13, k["trim"]); p.rect(3, 7, 10, 11, k["main"]); p.rect(5, 8, 8, 10, k["dark"])
        p.rect(-1, 0, 4, 5, k["main"]); p.rect(9, 0, 14, 5, k["main"])
    elif g == "UpHand":  # shoulder bell
        p.dome(8, 12, 5, k["main"]); p.hline(-2, 9, 12, k["dark"]); p.hline(-2, 9, 14, k["dark"])
        p.rect(0, 2, 7, 11, k["trim"])
    elif g == "LowerHand":  # forearm guard and black glove
        p.rect(0, 4, 7, 18, k["trim"])
        sleeve(p, k, 5, 14, -1, 8); p.hline(-1, 8, 10, k["dark"])
        glove(p, k, k["trim"], 4)
    elif g == "UpLeg":  # thigh plate
        sleeve(p, k, 6, 27, -1, 8); p.rect(0, 14, 7, 22, k["dark"]); p.hline(0, 7, 22, k["light"])
        p.rect(0, 0, 7, 5, k["trim"])
    elif g == "LowerLeg":  # armoured boot
        boot(p, k, 14, colour=k["main"], sole=k["trim"])
        p.rect(1, 9, 6, 12, k["dark"]); p.hline(0, 7, 0, k["trim"])


def china(g, p):
    k = dict(main="#C89A30", light="#F0C860", dark="#7A5818", trim="#B02020", cloth="#2A3A7A")
    if g == "Head":  # general's helmet with a red tassel on a tall spike
        helmet_dome(p, k, base=9, r=8)
        p.rect(-3, 4, 3, 9, k["dark"]); p.hline(-3, 3, 6, k["main"])
        p.hline(0, 15, 10, k["trim"])
        p.vline(7, 17, 22, k["dark"]); p.rect(5, 19, 9, 21, k["trim"]); p.dot(6, 18, k["trim"]); p.dot(8, 18, k["trim"])
        p.dot(7, 23, k["light"])
    elif g in ("Body1", "Body2"):  # lamellar scales
        torso_front(p, k, -1 if g == "Body1" else 0, 11 if g == "Body1" else 12, -2, 15)
        for y in range(0, 13, 2):
            for x in range(-2 + (y // 2) % 2, 16, 2):
                p.dot(x, y, k["dark"])
        if g == "Body1":
            p.rect(4, 10, 9, 11, k["trim"]); p.disk(6, 5, 2, k["light"]); p.dot(6, 5, k["trim"])
        else:
            p.rect(-2, 10, 15, 11, k["trim"])
    elif g == "Body3":  # cloth skirt under a scale apron, tied behind
        p.rect(-1, -6, 16, 10, k["cloth"]); p.rect(1, -4, 14, 9, k["main"])
        for y in range(-4, 9, 2):
            for x in range(1 + (y // 2) % 2, 15, 2):
                p.dot(x, y, k["dark"])
        p.rect(-1, 8, 16, 10, k["trim"])
    elif g == "UpHand":  # shoulder guard with a lion's face
        p.rect(0, 0, 7, 12, k["cloth"])
        p.dome(8, 11, 6, k["main"]); p.hline(-3, 10, 11, k["dark"])
        p.dot(2, 14, k["dark"]); p.dot(5, 14, k["dark"]); p.hline(2, 5, 12, k["trim"])
    elif g == "LowerHand":  # bracer
        sleeve(p, k, 12, 18, 0, 7); p.rect(0, 12, 7, 18, k["cloth"])
        sleeve(p, k, 1, 12, -1, 8)
        for y in (3, 6, 9):
            p.hline(-1, 8, y, k["dark"])
        p.hline(-1, 8, 12, k["trim"])
    elif g == "LowerLeg":  # cloth boot with a gold rim
        boot(p, k, 15, colour="#1A1A22")
        p.hline(0, 7, 15, k["main"]); p.hline(0, 7, 14, k["main"])


TARN = ["#5E6B3A", "#7A6A44", "#3A4428", "#8C8A5E"]


def tarn(g, p):
    k = dict(main="#5E6B3A", light="#7E8B5A", dark="#3A4428", trim="#2A2A22", boot="#2A2622")
    seed = {"Head": 1, "Body1": 2, "Body2": 3, "Body3": 4, "UpHand": 5, "LowerHand": 6, "LowerLeg": 7}.get(g, 8)
    if g == "Head":  # boonie hat with a wide brim, worn high
        p.rect(2, 13, 13, 19, k["main"]); p.rect(-3, 12, 18, 13, k["main"])
        p.pattern(-3, 12, 18, 19, TARN, seed)
        p.hline(2, 13, 14, k["trim"])
    elif g in ("Body1", "Body2", "Body3"):
        torso_front(p, k, -1 if g == "Body1" else 0, 11 if g == "Body1" else (12 if g == "Body2" else 13))
        p.pattern(-1, -1, 14, 13, TARN, seed)
        if g == "Body1":
            p.rect(4, 10, 9, 11, None); p.rect(1, 4, 4, 7, k["dark"]); p.hline(1, 4, 7, k["trim"])
        if g == "Body3":
            p.rect(-1, 9, 14, 10, k["trim"]); p.rect(6, 9, 7, 10, "#8C8A5E")
    elif g == "UpHand":
        sleeve(p, k, 0, 18); p.pattern(0, 0, 7, 18, TARN, seed)
    elif g == "LowerHand":  # sleeve rolled above a bare wrist, dark glove
        sleeve(p, k, 6, 18); p.pattern(0, 6, 7, 18, TARN, seed); p.hline(0, 7, 6, k["light"])
        glove(p, k, k["trim"], 2)
    elif g == "UpLeg":
        sleeve(p, k, 0, 28); p.pattern(0, 0, 7, 28, TARN, seed)
    elif g == "LowerLeg":
        sleeve(p, k, 6, 20); p.pattern(0, 6, 7, 20, TARN, seed)
        boot(p, k, 6)


def ww(g, p):
    k = dict(main="#6E6A3E", light="#928C58", dark="#48442A", trim="#3A2A1A", boot="#3A2A1A")
    if g == "Head":  # steel helmet with a wide rim
        helmet_dome(p, k, base=10, r=7, brim=False)
        p.rect(-2, 9, 17, 10, k["dark"]); p.hline(-2, 17, 10, k["main"])
        p.vline(11, 3, 8, k["trim"])
    elif g == "Body1":  # tunic with breast pockets and a collar
        torso_front(p, k, -1, 11)
        p.rect(4, 10, 9, 11, k["dark"])
        p.rect(1, 4, 4, 8, k["dark"]); p.rect(9, 4, 12, 8, k["dark"])
        p.dot(2, 8, "#B09040"); p.dot(10, 8, "#B09040")
        p.vline(7, -1, 9, k["dark"])
    elif g == "Body2":
        torso_front(p, k, 0, 12)
        p.vline(7, 0, 12, k["dark"]); p.dot(8, 4, "#B09040"); p.dot(8, 9, "#B09040")
        p.rect(0, 1, 3, 4, k["trim"])
    elif g == "Body3":  # webbing belt and pouches
        torso_front(p, k, 1, 13)
        p.rect(-1, 9, 14, 11, k["trim"]); p.rect(0, 5, 3, 9, k["trim"]); p.rect(10, 5, 13, 9, k["trim"])
        p.rect(6, 9, 7, 11, "#B09040")
    elif g == "UpHand":
        sleeve(p, k, 0, 18); p.hline(0, 7, 16, k["dark"])
    elif g == "LowerHand":  # sleeve down to a cuff
        sleeve(p, k, 1, 18); p.hline(0, 7, 1, k["dark"])
    elif g == "UpLeg":  # trousers
        sleeve(p, k, 0, 28); p.hline(0, 7, 3, k["dark"])
    elif g == "LowerLeg":  # puttees wound round the shin, over ankle boots
        p.rect(0, -2, 7, 14, "#8A8058")
        for y in range(-2, 15, 2):
            p.hline(0, 7, y, "#6A6242")
        boot(p, k, -6)


def suit(g, p):
    k = dict(main="#22242A", light="#3A3E48", dark="#121318", trim="#F0F0F0", tie="#B01E28")
    if g == "Head":  # slicked hair and dark glasses
        p.dome(15, 12, 7, "#1A1410"); p.rect(0, 9, 3, 12, "#1A1410")
        p.rect(7, 8, 16, 10, "#101014"); p.hline(9, 15, 10, "#5A6070"); p.dot(16, 9, None)
        p.hline(4, 7, 9, "#101014")
    elif g == "Body1":  # jacket, white shirt, red tie
        torso_front(p, k, -1, 11)
        p.rect(4, 2, 10, 11, k["trim"]); p.vline(7, 0, 9, k["tie"]); p.rect(6, 9, 8, 10, k["tie"])
        for y in range(2, 11):
            p.dot(4 + (11 - y) // 3, y, k["dark"])
    elif g == "Body2":
        torso_front(p, k, 0, 12)
        p.rect(6, 6, 8, 12, k["trim"]); p.vline(7, 5, 12, k["tie"])
        p.dot(8, 3, "#5A6070"); p.dot(8, 0, "#5A6070")
        p.hline(0, 3, 9, k["trim"])  # pocket square
    elif g == "Body3":
        torso_front(p, k, 0, 13)
        p.rect(-1, 9, 14, 10, "#101014"); p.rect(6, 9, 7, 10, "#C0C0C8")
        p.vline(7, 0, 8, k["dark"])
    elif g == "UpHand":
        sleeve(p, k, 0, 18)
    elif g == "LowerHand":  # sleeve with a white cuff over a bare hand
        sleeve(p, k, 3, 18); p.hline(0, 7, 3, k["trim"]); p.hline(0, 7, 4, k["trim"])
    elif g == "UpLeg":
        sleeve(p, k, 0, 28); p.vline(4, 0, 27, k["dark"])
    elif g == "LowerLeg":  # trousers over a polished shoe
        sleeve(p, k, -1, 20); p.vline(4, 0, 19, k["dark"])
        p.rect(0, -5, 12, -2, "#141418"); p.rect(0, -2, 7, -1, "#141418"); p.dot(12, -2, None)
        p.dot(9, -3, "#6A6A76")


SETS = {
    "Military": military, "Iron": iron, "Leather": leather, "Samurai": samurai, "Roman": roman,
    "Persiden": persiden, "Star": star, "China": china, "Tarn": tarn, "WW": ww, "Suit": suit,
}


def draw_piece(set_name, group):
    p = canvas(group)
    SETS[set_name](group, p)
    p.outline()
    return p


def pivot(p, offset):
    """The part's centre moved by the offset, in the canvas' pixels (x from the left, y from the
    bottom, pixel edges)."""
    return (p.m + p.bw / 2.0 + offset[0] * 10.0, p.m + p.bh / 2.0 + offset[1] * 10.0)


def piece_offset(set_name, group):
    return OFFSETS[set_name].get(group, (0, 0))


# Standing centres of the torso and the head in sheet pixels (Ragdoll), for the placed item.
STAND = {"Head": 83.0, "Body1": 70.0, "Body2": 58.0, "Body3": 45.0}


def armor_item(set_name):
    """The set as it lies in the arena: its helmet over its three torso pieces."""
    pieces = {g: draw_piece(set_name, g) for g in ("Body3", "Body2", "Body1", "Head")}
    item = Pic(18, 62, 4)
    # The wooden stand it hangs on: a foot, a post and a round head form.
    wood, grain = "#9A6A38", "#6A4420"
    item.rect(3, -3, 14, -2, grain)
    item.rect(8, -2, 9, 44, wood)
    item.vline(9, -2, 44, grain)
    item.ellipse(8.5, 49.5, 6.5, 7.5, wood)
    item.ellipse(7.0, 51.0, 2.0, 2.0, "#B88A52")
    for g, piece in pieces.items():
        # Box origin of the part in the item's frame: the part's centre at its standing height,
        # the item's box bottom at the bottom of Body3 (38) minus a margin.
        cx = 9 - piece.bw / 2.0
        cy = STAND[g] - piece.bh / 2.0 - 34
        item.stamp(piece, int(cx), int(cy))
    return item


def armor_icon(set_name):
    """The set's catalogue button: its helmet over its chest piece, full size, so both read
    in a square button."""
    item = Pic(24, 36, 1)
    for g in ("Body1", "Head"):
        piece = draw_piece(set_name, g)
        cx = 12 - piece.bw / 2.0
        cy = STAND[g] - piece.bh / 2.0 - 64
        item.stamp(piece, int(cx), int(cy))
    return item


# ---------------------------------------------------------------- shields
def shield_pic(kind):
    if kind == "Iron":  # heater shield, steel with a gold boss and a cross
        p = Pic(16, 22, 2)
        for y in range(0, 22):
            half = 8 if y >= 8 else max(1, int(8 * (y + 2) / 10.0))
            p.rect(8 - half, y, 7 + half, y, "#BCC6CF")
        p.vline(0, 8, 21, "#EEF2F6"); p.vline(15, 8, 21, "#7C8894")
        p.hline(0, 15, 21, "#D8B040")
        p.rect(7, 3, 8, 19, "#C8322C"); p.rect(3, 13, 12, 14, "#C8322C")
        p.disk(7, 13, 1, "#D8B040")
    elif kind == "Magic":  # glowing round ward with a rune ring
        p = Pic(18, 18, 2)
        p.disk(8, 8, 8, "#5A2C8C"); p.disk(8, 8, 6, "#8C4CD8"); p.disk(8, 8, 3, "#C8A0FF")
        p.disk(8, 8, 1, "#FFFFFF")
        for x, y in ((8, 15), (1, 8), (15, 8), (8, 1), (3, 3), (13, 13), (3, 13), (13, 3)):
            p.dot(x, y, "#7FE6FF")
    elif kind == "Police":  # tall clear riot shield with a black band and a lettering bar
        p = Pic(14, 30, 2)
        p.rect(0, 0, 13, 29, "#A8C8D8"); p.rect(1, 1, 12, 28, "#C8E0EC")
        p.vline(2, 4, 26, "#F0FAFF"); p.vline(3, 18, 25, "#F0FAFF")
        p.rect(0, 14, 13, 17, "#1A1A22"); p.hline(2, 11, 15, "#F0F0F0"); p.hline(2, 11, 16, "#F0F0F0")
        for x in (3, 6, 9):
            p.dot(x, 15, "#1A1A22")
        p.hline(0, 13, 0, "#1A1A22"); p.hline(0, 13, 29, "#1A1A22")
    elif kind == "Power":  # energy shield: a bright oval on a small emitter
        p = Pic(14, 26, 2)
        p.ellipse(6.5, 13, 7, 13, "#2C8CD8"); p.ellipse(6.5, 13, 5.5, 11.5, "#7FE6FF")
        p.ellipse(6.5, 13, 3, 8, "#D8FAFF")
        p.rect(5, 11, 8, 15, "#3A3A44"); p.rect(6, 12, 7, 14, "#FFE45C")
    elif kind == "Roman":  # scutum: tall curved oblong, red with a gold boss and wings
        p = Pic(14, 28, 2)
        p.rect(0, 1, 13, 26, "#B02020"); p.hline(1, 12, 0, "#B02020"); p.hline(1, 12, 27, "#B02020")
        p.vline(0, 1, 26, "#D84A3A"); p.vline(13, 1, 26, "#701010")
        p.rect(1, 1, 12, 1, "#D8A830"); p.rect(1, 26, 12, 26, "#D8A830")
        p.vline(6, 2, 25, "#D8A830"); p.vline(7, 2, 25, "#D8A830")
        p.disk(6, 13, 3, "#C8C8C0"); p.disk(6, 13, 1, "#F0F0E8")
        for dx in range(1, 5):
            p.dot(6 - 2 - dx, 13 + dx, "#D8A830"); p.dot(7 + 2 + dx, 13 + dx, "#D8A830")
            p.dot(6 - 2 - dx, 13 - dx, "#D8A830"); p.dot(7 + 2 + dx, 13 - dx, "#D8A830")
    else:  # Wooden: round planks with an iron rim and boss
        p = Pic(18, 18, 2)
        p.disk(8, 8, 8, "#5C5C66"); p.disk(8, 8, 7, "#A8743A")
        for x in (3, 6, 10, 13):
            p.vline(x, 1, 15, "#7A5028")
        p.disk(8, 8, 2, "#5C5C66"); p.dot(7, 9, "#C8C8D0")
    p.outline()
    return p


SHIELDS = ["Iron", "Magic", "Police", "Power", "Roman", "Wooden"]


def file_stem(set_name, group):
    return "%s_%s" % (set_name.lower(), group.lower())


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "armor")
    os.makedirs(out, exist_ok=True)
    rows = []
    for set_name in SETS:
        for suffix, group in PIECES:
            if set_name in NO_UPPER_LEGS and group == "UpLeg":
                continue
            p = draw_piece(set_name, group)
            stem = file_stem(set_name, group)
            px, py = pivot(p, piece_offset(set_name, group))
            rows.append('{"%s_%s", "%s", %.1ff, %.1ff},' % (set_name, suffix, stem, px, py))
            with open(os.path.join(out, stem + ".xpm"), "w") as f:
                f.write(p.xpm(stem))
        icon = armor_icon(set_name)
        with open(os.path.join(out, "icon_%s.xpm" % set_name.lower()), "w") as f:
            f.write(icon.xpm("icon_%s" % set_name.lower()))
        item = armor_item(set_name)
        with open(os.path.join(out, "item_%s.xpm" % set_name.lower()), "w") as f:
            f.write(item.xpm("item_%s" % set_name.lower()))
    for kind in SHIELDS:
        p = shield_pic(kind)
        stem = "shield_%s" % kind.lower()
        with open(os.path.join(out, stem + ".xpm"), "w") as f:
            f.write(p.xpm(stem))
    if "--table" in sys.argv:
        for r in rows:
            print(r)


if __name__ == "__main__":
    main()
