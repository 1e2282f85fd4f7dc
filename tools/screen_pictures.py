#!/usr/bin/env python3
"""Draws the pictures of the splash, home and loading screens as SVG.

    python3 tools/screen_pictures.py        writes assets/sprites/screens/*.svg

The game's SVG loader draws shapes only (no text), so the title's letters are polygons.
Colours are flat fills or gradients in user space on canvases without a viewBox, which the
loader draws faithfully. The output is deterministic (no randomness).
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "screens")

# The fighters' own colour ramps (tools/fighter_sheets.py): light, base, dark, outline.
GREEN = dict(light="#86D66F", base="#3FA34D", dark="#24703A", line="#123A1C")
RED = dict(light="#F08A70", base="#C8403A", dark="#8A2424", line="#461010")
STITCH = "#F3E2B8"
HAND = "#F0D2A8"
INK = "#14101C"  # the logo's and the pictures' darkest outline


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def polygon(points, fill, extra=""):
    return f'<polygon points="{pts(points)}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {extra}/>'


def rect(x, y, w, h, fill, rx=0, extra=""):
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} fill="{fill}" {extra}/>'


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n'
            f"<defs>{defs}</defs>\n" + "\n".join(body) + "\n</svg>\n")


def linear(id_, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{s}</linearGradient>")


def radial(id_, cx, cy, r, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def glow(cx, cy, r, fill, width, height):
    """A rectangle painted with a radial gradient of radius `r` about (cx, cy), only as large
    as the gradient's reach on the canvas (the loader rasterises every pixel of a shape)."""
    x0, y0 = max(0, cx - r), max(0, cy - r)
    x1, y1 = min(width, cx + r), min(height, cy + r)
    return rect(x0, y0, x1 - x0, y1 - y0, fill)


def star(cx, cy, outer, inner, points, turn=0.0, wobble=0.0):
    """A spiky burst; `wobble` varies the spikes' lengths in a fixed pattern."""
    out = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        r = outer if i % 2 == 0 else inner
        if i % 2 == 0 and wobble:
            r *= 1.0 - wobble * (0.5 + 0.5 * math.sin(i * 2.3))
        out.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return out


def circle_points(cx, cy, r, n=28):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def annulus_sector(cx, cy, r0, r1, a0, a1, steps=6):
    """Points of a ring piece between angles a0..a1 (degrees, clockwise from the top)."""
    outer, inner = [], []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        outer.append((cx + r1 * math.sin(a), cy - r1 * math.cos(a)))
        inner.append((cx + r0 * math.sin(a), cy - r0 * math.cos(a)))
    return outer + inner[::-1]


def clip_below(points, y_limit, keep_above=True):
    """Sutherland-Hodgman clip of a polygon to y <= y_limit (keep_above) or y >= y_limit."""
    def inside(p):
        return p[1] <= y_limit if keep_above else p[1] >= y_limit

    out = []
    for i, cur in enumerate(points):
        prev = points[i - 1]
        if inside(cur):
            if not inside(prev):
                out.append(cross(prev, cur, y_limit))
            out.append(cur)
        elif inside(prev):
            out.append(cross(prev, cur, y_limit))
    return out


def cross(a, b, y):
    t = (y - a[1]) / (b[1] - a[1])
    return (a[0] + t * (b[0] - a[0]), y)


# ---------------------------------------------------------------------------------------
# The ragdoll fighter, in vector form: the sheets' look (a stitched cloth body of three
# segments, a round head with two dark eyes, capsule limbs with pale hands) at any size.

class Ragdoll:
    def __init__(self, colours, scale):
        self.c = colours
        self.s = scale
        self.body = []

    def capsule(self, start, angle, length, width, fill, cap_fill=None, cap_len=0.0, stitches=True):
        """A limb piece hanging from `start` along `angle` (degrees from straight down,
        positive swings toward +x). Returns its far end."""
        s = self.s
        x, y = start
        w = width * s
        L = length * s
        line = self.c["line"]
        g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(-angle)})">']
        g.append(rect(-w / 2 - 0.9 * s, -w / 2 - 0.9 * s, w + 1.8 * s, L + w + 1.8 * s, line, rx=w / 2 + 0.9 * s))
        g.append(rect(-w / 2, -w / 2, w, L + w, fill, rx=w / 2))
        if cap_fill:
            g.append(rect(-w / 2, L + w / 2 - cap_len * s, w, cap_len * s, cap_fill, rx=w * 0.35))
        g.append(rect(-w / 2 + 0.9 * s, -w / 2 + 1.4 * s, 1.3 * s, L + w - 2.8 * s - (cap_len * s if cap_fill else 0),
                      self.c["light"], rx=0.6 * s))
        if stitches:
            n = max(2, int(length / 4))
            for i in range(n):
                yy = -w / 2 + 2.5 * s + i * (L + w - 5 * s - (cap_len * s if cap_fill else 0)) / max(1, n - 1)
                g.append(rect(w / 2 - 2.2 * s, yy, 1.1 * s, 1.1 * s, self.c["dark"]))
        g.append("</g>")
        self.body += g
        a = math.radians(angle)
        return (x + L * math.sin(a), y + L * math.cos(a))

    def torso(self, hips, lean):
        """Three stacked cloth segments rising from `hips`, leaning by `lean` degrees toward
        +x. Returns (shoulder point, neck point)."""
        s = self.s
        x, y = hips
        line, c = self.c["line"], self.c
        g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(lean)})">']
        w = 14 * s
        seg = 12.5 * s
        g.append(rect(-w / 2 - s, -3 * seg - 1.2 * s, w + 2 * s, 3 * seg + 6 * s, line, rx=3 * s))
        # hips (darker shorts), belly, chest from the bottom up
        g.append(rect(-w / 2, -seg + 0.5 * s, w, seg + 4 * s, c["dark"], rx=2.2 * s))
        g.append(rect(-w / 2, -2 * seg + 0.4 * s, w, seg - 0.8 * s, c["base"], rx=2.2 * s))
        g.append(rect(-w / 2, -3 * seg, w, seg - 0.6 * s, c["base"], rx=2.4 * s))
        # the chest's light patch and the belly button, as on the sheet
        g.append(rect(-w / 2 + 1.5 * s, -3 * seg + 2.5 * s, 5 * s, 5 * s, c["light"], rx=s))
        g.append(rect(1.5 * s, -1.5 * seg - 1.2 * s, 2 * s, 2 * s, INK))
        # the seams between segments, stitched in cream
        for row in (-2 * seg, -seg):
            for i in range(6):
                g.append(rect(-w / 2 + 0.8 * s + i * 2.3 * s, row - 0.6 * s, 1.2 * s, 1.2 * s, STITCH))
        for i in range(9):
            g.append(rect(w / 2 - 2 * s, -3 * seg + 2 * s + i * 3.9 * s, 1.1 * s, 1.1 * s, STITCH))
        g.append("</g>")
        self.body += g
        a = math.radians(lean)
        up = (math.sin(a), -math.cos(a))
        shoulder = (x + up[0] * (3 * seg - 3 * s), y + up[1] * (3 * seg - 3 * s))
        neck = (x + up[0] * 3 * seg, y + up[1] * 3 * seg)
        return shoulder, neck

    def head(self, neck, tilt, facing, angry=True):
        s = self.s
        x, y = neck
        c = self.c
        g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(tilt)})">']
        hw, hh = 17 * s, 18 * s
        g.append(rect(-hw / 2 - s, -hh - 1.2 * s, hw + 2 * s, hh + 2 * s, c["line"], rx=6 * s))
        g.append(rect(-hw / 2, -hh, hw, hh, c["base"], rx=5.2 * s))
        g.append(rect(-hw / 2 + 1 * s, -hh + 3 * s, 1.6 * s, hh - 7 * s, c["light"], rx=0.8 * s))
        # eyes toward where the fighter faces, with a glint; angry brows
        ex = facing * 2.0 * s
        for dx in (-3.6 * s, 3.6 * s):
            g.append(rect(ex + dx - 1.6 * s, -hh + 6.5 * s, 3.2 * s, 3.4 * s, INK, rx=0.5 * s))
            g.append(rect(ex + dx - 0.2 * s * facing - 0.4 * s, -hh + 7.1 * s, 1.1 * s, 1.1 * s, "#FFFFFF"))
            if angry:
                inner = dx * facing < 0
                y0, y1 = (-hh + 4.4 * s, -hh + 5.6 * s) if inner else (-hh + 5.6 * s, -hh + 4.4 * s)
                xa, xb = ex + dx - 2 * s, ex + dx + 2 * s
                if facing < 0:
                    y0, y1 = y1, y0
                g.append(polygon([(xa, y0 - 0.6 * s), (xb, y1 - 0.6 * s), (xb, y1 + 0.6 * s), (xa, y0 + 0.6 * s)],
                                 c["line"]))
        # the stitched mouth
        for i in range(4):
            g.append(rect(ex - 3.6 * s + i * 2.2 * s, -hh + 13.2 * s, 1.2 * s, 1.2 * s, STITCH))
        g.append("</g>")
        self.body += g

    def foot(self, at, angle, facing):
        s = self.s
        x, y = at
        g = [f'<g transform="translate({f(x)},{f(y)}) rotate({f(-angle)})">']
        g.append(rect(-4.5 * s + facing * 1.5 * s - 4.5 * s * (facing < 0), -1.2 * s, 9 * s + 3 * s, 5.2 * s,
                      self.c["line"], rx=2 * s))
        g.append(rect(-3.6 * s + facing * 1.5 * s - 4.5 * s * (facing < 0), -0.4 * s, 10.2 * s, 3.6 * s,
                      self.c["dark"], rx=1.6 * s))
        g.append("</g>")
        self.body += g


def draw_fighter(colours, scale, hips, pose, facing):
    """Returns the drawing and the front arm's far end. pose: lean, head tilt, and limb angles (degrees from straight down, positive toward
    the facing side) for back/front arm (upper, lower) and back/front leg (upper, lower).
    Back limbs are drawn darker, behind the torso."""
    back = dict(colours, base=colours["dark"], light=colours["base"])
    out = []
    f_ = facing

    def limb(rd, start, up_a, low_a, is_arm):
        """Draws an arm or a leg; an arm whose lower angle is None ends at a torn elbow.
        Returns the arm's far end (the fist or the elbow)."""
        if is_arm:
            mid = rd.capsule(start, f_ * up_a, 14, 7, rd.c["base"])
            if low_a is None:
                return mid
            return rd.capsule(mid, f_ * low_a, 15, 7, rd.c["base"], cap_fill=HAND, cap_len=4.5)
        mid = rd.capsule(start, f_ * up_a, 22, 7.6, rd.c["base"])
        end = rd.capsule(mid, f_ * low_a, 18, 7.6, rd.c["base"])
        rd.foot(end, f_ * low_a * 0.3, f_)
        return end

    rb = Ragdoll(back, scale)
    # where the torso's shoulder will be (the same sums as Ragdoll.torso)
    seg = 12.5 * scale
    a = math.radians(f_ * pose["lean"])
    shoulder = (hips[0] + math.sin(a) * (3 * seg - 3 * scale), hips[1] - math.cos(a) * (3 * seg - 3 * scale))
    hip_joint = (hips[0], hips[1] - 2 * scale)
    if "back_arm" in pose:
        limb(rb, shoulder, *pose["back_arm"], True)
    limb(rb, hip_joint, *pose["back_leg"], False)
    out += rb.body
    rf = Ragdoll(colours, scale)
    limb(rf, hip_joint, *pose["front_leg"], False)
    _, neck = rf.torso(hips, f_ * pose["lean"])
    rf.head(neck, f_ * pose["tilt"], f_)
    fist = shoulder
    if "front_arm" in pose:
        fist = limb(rf, shoulder, *pose["front_arm"], True)
    out += rf.body
    return out, fist


def loose_forearm(colours, scale, at, angle):
    rd = Ragdoll(colours, scale)
    rd.capsule(at, angle, 15, 7, colours["base"], cap_fill=HAND, cap_len=4.5)
    return rd.body


def sword(hand, angle):
    """A broad sword held at `hand`, its blade rising at `angle` degrees above the
    horizontal toward +x."""
    a = math.radians(angle)
    d = (math.cos(a), -math.sin(a))
    n = (-d[1], d[0])
    hx, hy = hand

    def at(along, across):
        return (hx + d[0] * along + n[0] * across, hy + d[1] * along + n[1] * across)

    out = []
    blade = [at(40, -17), at(300, -17), at(350, 0), at(300, 17), at(40, 17)]
    out.append(polygon(blade, INK, f'stroke="{INK}" stroke-width="10" stroke-linejoin="round"'))
    out.append(polygon(blade, "#C9D3DE"))
    out.append(polygon([at(40, -17), at(300, -17), at(350, 0), at(40, 0)], "#EEF4FA"))
    out.append(polygon([at(60, -3), at(290, -3), at(290, 3), at(60, 3)], "#9AA6B4"))
    guard = [at(28, -44), at(44, -44), at(44, 44), at(28, 44)]
    out.append(polygon(guard, INK, f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"'))
    out.append(polygon(guard, "#E8B040"))
    grip = [at(-34, -10), at(28, -10), at(28, 10), at(-34, 10)]
    out.append(polygon(grip, INK, f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"'))
    out.append(polygon(grip, "#7A4A2A"))
    out.append(circle(*at(-40, 0), 15, INK))
    out.append(circle(*at(-40, 0), 10, "#E8B040"))
    return out


# ---------------------------------------------------------------------------------------
# The splash: the arena at dusk, mid-clash.

def arena_wall(body, top, bottom, colour, arch_colour, lit, width=1920, step=120, seed=0.0):
    """A curved wall of arches along the horizon with a row of spectators' heads on top."""
    wall = [(0, bottom)]
    for i in range(0, width + 1, 40):
        curve = 38 * math.cos((i - width / 2) / width * math.pi) ** 2
        wall.append((i, top - curve))
    wall.append((width, bottom))
    # the crowd: heads and shoulders in a fixed pattern along the top
    for i in range(-10, width + 20, 22):
        curve = 38 * math.cos((i - width / 2) / width * math.pi) ** 2
        h = 14 + 7 * math.sin(i * 0.37 + seed) + 5 * math.sin(i * 0.11)
        body.append(circle(i, top - curve - h - 6, 9 + 2 * math.sin(i * 0.7), colour))
        body.append(rect(i - 11, top - curve - h, 22, h + 4, colour, rx=8))
    body.append(polygon(wall, colour))
    for i in range(step // 2 - 20, width, step):
        curve = 38 * math.cos((i + 20 - width / 2) / width * math.pi) ** 2
        y0 = top - curve + 30
        h = bottom - y0 - 18
        body.append(rect(i - 5, y0 - 5, 54, h + 10, arch_colour, rx=27))
        body.append(rect(i, y0, 44, h, lit, rx=22))
        body.append(rect(i, y0 + h * 0.55, 44, h * 0.45, arch_colour, extra='fill-opacity="0.6"'))


def flag(body, x, y, colour, dark, pole, direction):
    body.append(rect(x - 3, y, 6, 150, pole))
    wave = [(x, y + 4), (x + direction * 40, y - 4), (x + direction * 84, y + 10), (x + direction * 74, y + 34),
            (x + direction * 84, y + 58), (x + direction * 40, y + 46), (x, y + 54)]
    body.append(polygon(wave, colour))
    body.append(polygon([(x, y + 40), (x + direction * 40, y + 32), (x + direction * 84, y + 46),
                         (x + direction * 80, y + 58), (x + direction * 40, y + 46), (x, y + 54)], dark))
    body.append(circle(x, y - 3, 6, "#F4C560"))


def splash():
    W, H = 1920, 1080
    horizon = 790
    defs = [
        linear("sky", 0, 0, 0, horizon, [(0, "#140F2E", 1), (0.38, "#3A2158", 1), (0.66, "#8A3A5E", 1),
                                         (0.86, "#E0704A", 1), (1, "#FFB25A", 1)]),
        radial("sunglow", 960, horizon - 110, 640, [(0, "#FFD27A", 0.75), (0.35, "#FF9A4A", 0.35),
                                                  (1, "#FF7A4A", 0)]),
        linear("floor", 0, horizon, 0, H, [(0, "#7A4A36", 1), (0.45, "#5A3428", 1), (1, "#2A1820", 1)]),
        linear("beamL", 0, 0, 700, 1000, [(0, "#FFF2C0", 0.32), (1, "#FFF2C0", 0)]),
        linear("beamR", 1920, 0, 1220, 1000, [(0, "#FFF2C0", 0.32), (1, "#FFF2C0", 0)]),
        radial("vignette", 960, 560, 1150, [(0, "#000000", 0), (0.62, "#000000", 0), (1, "#06040C", 0.7)]),
        radial("glowG", 560, 960, 380, [(0, "#5CFF7A", 0.22), (1, "#5CFF7A", 0)]),
        radial("glowR", 1360, 960, 380, [(0, "#FF5A4A", 0.22), (1, "#FF5A4A", 0)]),
    ]
    b = [rect(0, 0, W, H, "url(#sky)")]
    # a few stars high up where the sky is darkest
    for i in range(46):
        x = (i * 397) % W
        y = (i * 173) % 300 + 10
        r = 1.4 + (i % 3) * 0.8
        b.append(circle(x, y, r, "#FFF4E0", f'fill-opacity="{0.35 + 0.15 * (i % 4)}"'))
    # streaks of dusk cloud
    for cx, cy, rx, ry, op in [(260, 420, 300, 16, 0.35), (520, 470, 220, 10, 0.3), (1650, 430, 320, 18, 0.35),
                               (1380, 500, 200, 9, 0.3), (960, 560, 420, 12, 0.25), (180, 560, 180, 8, 0.3),
                               (1780, 580, 220, 9, 0.3)]:
        b.append(ellipse(cx, cy, rx, ry, "#FFB48A", f'fill-opacity="{op}"'))
    # the setting sun behind the arena, its glow washing the sky
    b.append(glow(960, horizon - 110, 640, "url(#sunglow)", W, H))
    b.append(circle(960, horizon - 110, 240, "#FFC266", 'fill-opacity="0.3"'))
    b.append(circle(960, horizon - 110, 200, "#FFD98A"))
    for k, yy in enumerate(range(int(horizon - 200), int(horizon), 30)):
        b.append(rect(740, yy, 440, 5 + k * 2, "#FF9A55", extra='fill-opacity="0.6"'))
    # the far side of the arena: stands and arches in silhouette, flags of both sides
    arena_wall(b, 640, horizon + 20, "#2B1533", "#1E0E26", "#5C2A40")
    for x, side in [(150, GREEN), (420, GREEN), (1500, RED), (1770, RED)]:
        flag(b, x, 470, side["base"], side["dark"], "#1E0E26", 1 if side is GREEN else -1)
    # the arena floor: packed sand in a ring, lit toward the sun
    b.append(rect(0, horizon, W, H - horizon, "url(#floor)"))
    b.append(ellipse(960, horizon + 150, 1100, 140, "#8C5A3E", 'fill-opacity="0.55"'))
    b.append(ellipse(960, horizon + 140, 760, 90, "#B07048", 'fill-opacity="0.45"'))
    b.append(rect(0, horizon - 4, W, 10, "#1E0E26"))
    for i in range(40):
        x = (i * 211) % W
        y = horizon + 30 + (i * 53) % 250
        b.append(ellipse(x, y, 14 + i % 5 * 4, 3 + i % 3, "#3A2226", 'fill-opacity="0.35"'))
    # spotlights from the stands' corners onto the fighters
    b.append(polygon([(0, 0), (220, 0), (760, 940), (380, 980)], "url(#beamL)"))
    b.append(polygon([(1920, 0), (1700, 0), (1160, 940), (1540, 980)], "url(#beamR)"))
    b.append(glow(560, 960, 380, "url(#glowG)", W, H))
    b.append(glow(1360, 960, 380, "url(#glowR)", W, H))

    scale = 4.6
    green_hips, red_hips = (690, 772), (1250, 778)
    # shadows on the sand
    b.append(ellipse(green_hips[0] - 10, 962, 200, 26, "#140A10", 'fill-opacity="0.55"'))
    b.append(ellipse(red_hips[0] + 20, 962, 170, 24, "#140A10", 'fill-opacity="0.55"'))
    # dust kicked up by the lunge and the stagger
    for x, y, r in [(540, 950, 34), (495, 935, 24), (580, 958, 22), (1380, 950, 30), (1425, 938, 20)]:
        b.append(circle(x, y, r, "#C89070", 'fill-opacity="0.45"'))
    # Left (green) lunges in and slashes upward; Right (red) reels back, its forearm cut off
    green_pose = dict(lean=24, tilt=8, back_arm=(-40, 35), front_arm=(104, 112),
                      back_leg=(-38, -12), front_leg=(42, -8))
    red_pose = dict(lean=-20, tilt=-16, back_arm=(-40, -75), front_arm=(100, None),
                    back_leg=(-24, -6), front_leg=(30, 12))
    green, fist = draw_fighter(GREEN, scale, green_hips, green_pose, 1)
    red, elbow = draw_fighter(RED, scale, red_hips, red_pose, -1)
    b += red
    # the cut: the blade's tip sweeping up from below, left behind as a fading crescent
    blade_angle, tip = 24, 350
    trail = []
    for i in range(17):
        a_ = math.radians(blade_angle - 75 + 75 * i / 16)
        trail.append((fist[0] + tip * math.cos(a_), fist[1] - tip * math.sin(a_)))
    for i in range(16, -1, -1):
        a_ = math.radians(blade_angle - 75 + 75 * i / 16)
        r_ = tip - 90 * (i / 16) ** 1.5
        trail.append((fist[0] + r_ * math.cos(a_), fist[1] - r_ * math.sin(a_)))
    b.append(polygon(trail, "#FFFFFF", 'fill-opacity="0.5"'))
    b += green
    b += sword(fist, blade_angle)
    # the spark where the blade went through the elbow
    b.append(polygon(star(elbow[0], elbow[1], 120, 40, 12, turn=8, wobble=0.45), "#FFF2A8", 'fill-opacity="0.9"'))
    b.append(polygon(star(elbow[0], elbow[1], 70, 24, 10, turn=20, wobble=0.3), "#FFFFFF"))
    for dx, dy in [(150, -120), (190, -20), (120, 110), (-20, -170), (-120, -110)]:
        x0, y0 = elbow[0] + dx * 0.55, elbow[1] + dy * 0.55
        b.append(polygon([(x0, y0), (x0 + dx * 0.35 + 6, y0 + dy * 0.35), (x0 + dx * 0.35 - 6, y0 + dy * 0.35 + 6)],
                         "#FFE27A"))
    # the forearm tumbling away up and to the right, shedding cloth stuffing
    arm_at = (elbow[0] + 230, elbow[1] - 190)
    for i in range(4):
        b.append(circle(arm_at[0] - 50 - i * 44, arm_at[1] + 62 + i * 34, 13 - i * 2.5, "#FFFFFF",
                        f'fill-opacity="{0.5 - i * 0.1}"'))
    b += loose_forearm(RED, scale, arm_at, 120)
    for dx, dy, r in [(-12, -10, 17), (-30, 8, 12), (6, -26, 10), (-58, 36, 8), (-82, 60, 6)]:
        b.append(circle(arm_at[0] + dx, arm_at[1] + dy, r, STITCH))
    # stuffing bursting from the stump
    for dx, dy, r in [(0, 0, 14), (16, -12, 10), (-12, -16, 9), (24, 8, 7)]:
        b.append(circle(elbow[0] + dx, elbow[1] + dy, r, STITCH))
    b.append(rect(0, 0, W, H, "url(#vignette)"))
    return svg(W, H, b, "".join(defs))


# ---------------------------------------------------------------------------------------
# The title: LIMBCLASH as chunky letters with a thick outline and a deep extrusion, LIMB in
# the Left side's green (its I a bone), CLASH in the Right side's red, a burst where they meet.

S = 1.15  # letter stroke, in letter units (a letter is 5 units tall)
WORD_GAP = 1.5  # extra room between LIMB and CLASH, where the burst shows


def letters():
    s = S
    g = {}
    g["L"] = (2.7, [[(0, 0), (s, 0), (s, 5 - s), (2.7, 5 - s), (2.7, 5), (0, 5)]], [])
    w = 3.9
    g["M"] = (w, [[(0, 0), (s, 0), (w / 2, 1.7), (w - s, 0), (w, 0), (w, 5), (w - s, 5), (w - s, 2.4),
                   (w / 2, 3.9), (s, 2.4), (s, 5), (0, 5)]], [])
    w = 3.2
    g["B"] = (w, [[(0, 0), (w - 0.8, 0), (w - 0.1, 0.7), (w - 0.1, 1.9), (w - 0.5, 2.35), (w, 2.9), (w, 4.2),
                   (w - 0.8, 5), (0, 5)]],
              [[(s, 0.95), (w - 1.05, 0.95), (w - 1.05, 1.95), (s, 1.95)],
               [(s, 2.95), (w - 0.95, 2.95), (w - 0.95, 4.05), (s, 4.05)]])
    w = 2.9
    g["C"] = (w, [[(0.8, 0), (w, 0), (w, s), (s, s), (s, 5 - s), (w, 5 - s), (w, 5), (0.8, 5), (0, 4.2),
                   (0, 0.8)]], [])
    w = 3.3
    g["A"] = (w, [[(0.8, 0), (w - 0.8, 0), (w, 0.8), (w, 5), (w - s, 5), (w - s, 3.75), (s, 3.75), (s, 5),
                   (0, 5), (0, 0.8)]],
              [[(s, s), (w - s, s), (w - s, 2.75), (s, 2.75)]])
    w = 3.0
    g["S"] = (w, [[(0.7, 0), (w, 0), (w, s), (s, s), (s, 1.95), (w - 0.7, 1.95), (w, 2.65), (w, 4.3),
                   (w - 0.7, 5), (0, 5), (0, 5 - s), (w - s, 5 - s), (w - s, 3.1), (0.7, 3.1), (0, 2.4),
                   (0, 0.7)]], [])
    w = 3.1
    g["H"] = (w, [[(0, 0), (s, 0), (s, 1.95), (w - s, 1.95), (w - s, 0), (w, 0), (w, 5), (w - s, 5),
                   (w - s, 3.05), (s, 3.05), (s, 5), (0, 5)]], [])
    # the I of LIMB is a bone: a shaft with two knobs at each end
    w = 2.0
    bone = [[(0.62, 0.55), (1.38, 0.55), (1.38, 4.45), (0.62, 4.45)]]
    for cx in (0.55, 1.45):
        for cy in (0.55, 4.45):
            bone.append(circle_points(cx, cy, 0.55, 20))
    g["I"] = (w, bone, [])
    return g


def title():
    W, H = 1200, 360
    glyphs = letters()
    word = "LIMBCLASH"
    gap = 0.42
    total = sum(glyphs[ch][0] for ch in word) + gap * (len(word) - 1) + WORD_GAP  # room where the words meet
    unit = 1080 / total
    x0 = (W - total * unit) / 2 - 8
    top = (H - 5.4 * unit) / 2 - 10
    # each letter bobs a little and tilts, so the name reads as a shout, not a sign
    bob = [0.25, -0.05, 0.15, -0.1, -0.2, 0.1, -0.1, 0.2, -0.05]
    tilt = [-5, 3, -3, 4, -4, 3, -2, 4, -3]
    extrude = (0.025, 0.075)  # per step, letter units
    steps = 6
    body = []
    placed = []
    x = 0.0
    for i, ch in enumerate(word):
        w, shapes, holes = glyphs[ch]
        cx, cy = w / 2, 2.5

        def place(p, i=i, x=x, cx=cx, cy=cy):
            a = math.radians(tilt[i])
            dx, dy = p[0] - cx, p[1] - cy
            rx = dx * math.cos(a) - dy * math.sin(a)
            ry = dx * math.sin(a) + dy * math.cos(a)
            return (x0 + (x + cx + rx) * unit, top + (cy + ry + bob[i]) * unit)

        placed.append((ch, [[place(p) for p in sh] for sh in shapes], [[place(p) for p in hl] for hl in holes], i))
        x += w + gap + (WORD_GAP if ch == "B" else 0.0)
    # the burst between the two words, behind the letters
    bx = x0 + (sum(glyphs[c][0] for c in "LIMB") + 3 * gap + (gap + WORD_GAP) / 2) * unit
    by = top + 2.7 * unit
    body.append(polygon(star(bx, by, 4.3 * unit, 2.3 * unit, 14, turn=0), INK,
                        f'stroke="{INK}" stroke-width="{f(0.5 * unit)}" stroke-linejoin="round"'))
    body.append(polygon(star(bx, by, 4.3 * unit, 2.3 * unit, 14, turn=0), "#FFC83A"))
    body.append(polygon(star(bx, by, 3.2 * unit, 1.6 * unit, 14, turn=12.9), "#FFF0A0"))
    body.append(circle(bx, by, 0.9 * unit, "#FFFFFF"))
    outline = 0.36 * unit
    ex, ey = extrude[0] * unit, extrude[1] * unit

    def colours(ch, i):
        if ch == "I":
            return dict(face="#F4E8CC", light="#FFFFFF", shade="#D2BC92", side="#8C7452")
        if i < 4:
            return dict(face="#4CC25A", light="#9CEB7C", shade="#2E9444", side="#1B5E2C")
        return dict(face="#E0463C", light="#FF9A78", shade="#AE2E2E", side="#6E1A1E")

    stroke = f'stroke="{INK}" stroke-width="{f(2 * outline)}" stroke-linejoin="round"'
    # 1: the outline of the whole extruded block of every letter (a soft shadow under it)
    for ch, shapes, holes, i in placed:
        for sh in shapes:
            moved = [(p[0] + ex * steps + 0.12 * unit, p[1] + ey * steps + 0.2 * unit) for p in sh]
            body.append(polygon(moved, "#000000", f'fill-opacity="0.35" stroke="#000000" stroke-opacity="0.35" '
                                                  f'stroke-width="{f(2 * outline)}" stroke-linejoin="round"'))
    for ch, shapes, holes, i in placed:
        for k in range(steps, -1, -1):
            for sh in shapes:
                moved = [(p[0] + ex * k, p[1] + ey * k) for p in sh]
                body.append(polygon(moved, INK, stroke))
    # 2: the extrusion's sides in each letter's dark tone
    for ch, shapes, holes, i in placed:
        c = colours(ch, i)
        for k in range(steps, 0, -1):
            for sh in shapes:
                moved = [(p[0] + ex * k, p[1] + ey * k) for p in sh]
                body.append(polygon(moved, c["side"]))
    # 3: the faces: base colour, a light upper band, a darker lower band, and the counters
    for ch, shapes, holes, i in placed:
        c = colours(ch, i)
        ys = [p[1] for sh in shapes for p in sh]
        y_top, y_bot = min(ys), max(ys)
        for sh in shapes:
            body.append(polygon(sh, INK, f'stroke="{INK}" stroke-width="{f(0.5 * outline)}" stroke-linejoin="round"'))
        for sh in shapes:
            body.append(polygon(sh, c["face"]))
        for sh in shapes:
            band = clip_below(sh, y_top + (y_bot - y_top) * 0.4)
            if len(band) >= 3:
                body.append(polygon(band, c["light"]))
            low = clip_below(sh, y_top + (y_bot - y_top) * 0.78, keep_above=False)
            if len(low) >= 3:
                body.append(polygon(low, c["shade"]))
        for hl in holes:
            body.append(polygon(hl, INK, f'stroke="{INK}" stroke-width="{f(0.45 * outline)}" stroke-linejoin="round"'))
    # 4: a glint on the first letter and the last
    for ch, shapes, holes, i in placed:
        if i in (0, 8):
            p = shapes[0][0] if i == 0 else shapes[0][5]
            body.append(polygon(star(p[0] + 0.55 * unit, p[1] + 0.6 * unit, 0.7 * unit, 0.14 * unit, 4), "#FFFFFF"))
    return svg(W, H, body)


# ---------------------------------------------------------------------------------------
# The home backdrop: calmer than the splash; the two sides' colours glowing at the edges,
# the arena's stands low along the bottom, the middle left clear for tabs, maps and Play.

def home():
    W, H = 1920, 1080
    defs = [
        linear("bg", 0, 0, 0, H, [(0, "#1A1436", 1), (0.55, "#2C1F4E", 1), (1, "#3E2450", 1)]),
        radial("left", 0, 1080, 1100, [(0, "#3FA34D", 0.55), (0.5, "#3FA34D", 0.16), (1, "#3FA34D", 0)]),
        radial("right", 1920, 1080, 1100, [(0, "#C8403A", 0.55), (0.5, "#C8403A", 0.16), (1, "#C8403A", 0)]),
        radial("top", 960, -200, 900, [(0, "#FFD27A", 0.22), (1, "#FFD27A", 0)]),
        radial("vignette", 960, 540, 1150, [(0, "#000000", 0), (0.65, "#000000", 0), (1, "#05030A", 0.6)]),
    ]
    b = [rect(0, 0, W, H, "url(#bg)")]
    # slanted light bands across the backdrop
    for i, x in enumerate(range(-600, 2200, 260)):
        op = 0.025 + 0.015 * (i % 2)
        b.append(polygon([(x, 0), (x + 120, 0), (x + 120 - 560, H), (x - 560, H)], "#FFFFFF", f'fill-opacity="{op}"'))
    b.append(glow(960, -200, 900, "url(#top)", W, H))
    # a scatter of faint stars
    for i in range(60):
        x = (i * 331) % W
        y = (i * 197) % 620 + 20
        b.append(circle(x, y, 1.3 + (i % 3) * 0.7, "#FFF4E0", f'fill-opacity="{0.18 + 0.08 * (i % 4)}"'))
    b.append(glow(0, 1080, 1100, "url(#left)", W, H))
    b.append(glow(1920, 1080, 1100, "url(#right)", W, H))
    # the stands along the bottom, and the arena floor's edge
    arena_wall(b, 930, 1080, "#1A1030", "#120A22", "#2E1A44", step=140, seed=1.3)
    b.append(rect(0, 1040, W, 40, "#0E0818"))
    # the two fighters in the corners, fists up, waiting for the player's call
    ready = dict(lean=8, tilt=4, back_arm=(35, 168), front_arm=(58, 172), back_leg=(-20, -8), front_leg=(22, 6))
    for colours, x, facing in [(GREEN, 190, 1), (RED, 1730, -1)]:
        b.append(ellipse(x, 1040, 150, 18, "#05030A", 'fill-opacity="0.6"'))
        fighter, _ = draw_fighter(dict(colours), 3.6, (x, 866), ready, facing)
        b += fighter
    b.append(rect(0, 0, W, H, "url(#vignette)"))
    return svg(W, H, b, "".join(defs))


# ---------------------------------------------------------------------------------------
# Loading pictures.

def spinner():
    """A ring with a comet head: the tail darkens and thins behind a bright head at the top
    right, leading clockwise. Every piece is opaque and overlaps the next, so no seams show."""
    W = H = 256
    c = 128
    b = [polygon(annulus_sector(c, c, 82, 112, 0, 360, 72), "#000000", 'fill-opacity="0.35"'),
         polygon(annulus_sector(c, c, 88, 106, 0, 360, 72), "#FFFFFF", 'fill-opacity="0.12"')]
    pieces = 48
    sweep = 300
    head = 50  # degrees clockwise from the top
    tail, mid, bright = (0x6A, 0x30, 0x22), (0xFF, 0xA8, 0x2A), (0xFF, 0xF0, 0x90)
    for i in range(pieces):
        t = (i + 1) / pieces  # near 0 at the tail's end, 1 at the head
        a0 = head - sweep + sweep * i / pieces
        a1 = a0 + sweep / pieces + (0.6 if i < pieces - 1 else 0.0)  # overlapping, so no seams show
        half = 2.5 + 11 * t ** 1.3
        lo, hi, u = (tail, mid, t / 0.6) if t < 0.6 else (mid, bright, (t - 0.6) / 0.4)
        colour = "#%02X%02X%02X" % tuple(round(lo[k] + (hi[k] - lo[k]) * u) for k in range(3))
        b.append(polygon(annulus_sector(c, c, 97 - half, 97 + half, a0, a1, 2), colour))
    hx = c + 97 * math.sin(math.radians(head))
    hy = c - 97 * math.cos(math.radians(head))
    b.append(circle(hx, hy, 26, "#FFE27A", 'fill-opacity="0.35"'))
    b.append(circle(hx, hy, 17, "#FFF4C0"))
    b.append(circle(hx, hy, 10, "#FFFFFF"))
    return svg(W, H, b)


def rounded_points(x, y, w, h, r, n=10):
    out = []
    for cx, cy, start in [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]:
        for i in range(n + 1):
            a = math.radians(start + 90 * i / n)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def bar_frame():
    W, H = 1000, 72
    b = [rect(0, 0, W, H, INK, rx=36),
         rect(4, 4, W - 8, H - 8, "#3B2F5C", rx=32),
         rect(4, 4, W - 8, 14, "#5B4C86", rx=7, extra='fill-opacity="0.8"'),
         rect(10, 10, W - 20, H - 20, "#120C22", rx=26),
         rect(10, 10, W - 20, 10, "#000000", rx=5, extra='fill-opacity="0.45"')]
    return svg(W, H, b)


def bar_fill():
    """Bright gold over green, inset to sit inside the frame's groove (x 12..988, y 12..60),
    with candy stripes and a gloss line; cut from the left by the fill amount."""
    W, H = 1000, 72
    x0, y0, w, h = 12, 12, W - 24, H - 24
    b = [polygon(rounded_points(x0, y0, w, h, h / 2), "#5EE06A"),
         polygon(clip_below(rounded_points(x0, y0, w, h, h / 2), y0 + h * 0.55, keep_above=False), "#2FAE48")]
    for x in range(x0 - 40, x0 + w + 40, 44):
        stripe = [(x, y0 + h), (x + 18, y0 + h), (x + 18 + 26, y0), (x + 26, y0)]
        # keep stripes inside the rounded ends
        if x < x0 + h / 2 - 10 or x > x0 + w - h / 2 - 30:
            continue
        b.append(polygon(stripe, "#B6FF8E", 'fill-opacity="0.35"'))
    b.append(rect(x0 + 14, y0 + 5, w - 28, 8, "#FFFFFF", rx=4, extra='fill-opacity="0.55"'))
    return svg(W, H, b)


def level_marker():
    """A gold ring crowned with a star, clear in the middle so the level's number shows."""
    W = H = 180
    c = 94
    b = [polygon(annulus_sector(c - 4, c, 60, 90, 0, 360, 72), "#FFD54A", 'fill-opacity="0.25"'),
         polygon(annulus_sector(c - 4, c, 62, 82, 0, 360, 72), INK),
         polygon(annulus_sector(c - 4, c, 66, 78, 0, 360, 72), "#F2A81E"),
         polygon(annulus_sector(c - 4, c, 71, 78, -80, 60, 24), "#FFE27A"),
         polygon(annulus_sector(c - 4, c, 66, 69, 100, 240, 24), "#B0700E")]
    for a in (120, 240):
        x = c - 4 + 72 * math.sin(math.radians(a))
        y = c - 72 * math.cos(math.radians(a))
        b.append(polygon(star(x, y, 15, 4.5, 4), INK))
        b.append(polygon(star(x, y, 11, 3, 4), "#FFFFFF"))
    crown = star(c - 4, 24, 26, 11, 5)
    b.append(polygon(crown, INK, f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"'))
    b.append(polygon(crown, "#FFC83A"))
    b.append(polygon(clip_below(crown, 24), "#FFE88A"))
    return svg(W, H, b)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {"splash.svg": splash(), "title.svg": title(), "home.svg": home(), "spinner.svg": spinner(),
                "bar_frame.svg": bar_frame(), "bar_fill.svg": bar_fill(), "level_marker.svg": level_marker()}
    for name, text in pictures.items():
        with open(os.path.join(OUT, name), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
