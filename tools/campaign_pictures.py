#!/usr/bin/env python3
"""Draws the campaign's pictures: the level list's tile and padlock, and the win banners' star.

    python3 tools/campaign_pictures.py      writes assets/sprites/campaign/level_tile.svg,
                                            assets/sprites/campaign/level_lock.xpm and
                                            assets/sprites/ui/banner_star.svg

The tile is drawn in light greys so that the level list tints it with its map group's
colour; the level's number is a text label laid over it. Shapes and gradients in user space
only, on canvases without a viewBox (what the game's SVG loader draws). Deterministic.
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")
INK = "#14101C"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n'
            f"<defs>{defs}</defs>\n" + "\n".join(body) + "\n</svg>\n")


def linear(id_, y1, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="0" y1="{y1}" x2="0" y2="{y2}">'
            f"{s}</linearGradient>")


def rect(x, y, w, h, fill, rx=0, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{fill}" {extra}/>')


def polygon(points, fill, extra=""):
    return f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in points)}" fill="{fill}" {extra}/>'


def star(cx, cy, outer, inner, points=5):
    out = []
    for i in range(points * 2):
        a = math.radians(i * 180.0 / points)
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return out


def level_tile():
    """A square stone tile, 128 x 128: a dark rim, a raised face lit from above, a soft sheen
    along its top and a shadowed lip along its foot."""
    s = 128
    defs = (linear("face", 8, 120, [(0, "#FFFFFF"), (0.55, "#E4E8F0"), (1, "#B4BCCC")]) +
            linear("lip", 96, 124, [(0, "#9AA2B4"), (1, "#6C7488")]))
    body = [rect(0, 0, s, s, INK, 26),
            rect(5, 5, s - 10, s - 10, "url(#lip)", 22),
            rect(5, 5, s - 10, s - 18, "url(#face)", 22),
            rect(16, 12, s - 32, 16, "#FFFFFF", 8, 'fill-opacity="0.55"'),
            rect(12, s - 30, s - 24, 5, "#FFFFFF", 2, 'fill-opacity="0.25"')]
    return svg(s, s, body, defs)


def banner_star():
    """A gold star with a dark outline and a bright upper half, 96 x 96."""
    c = 48
    body = [polygon(star(c, c + 2, 46, 20), INK, f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"'),
            polygon(star(c, c + 2, 42, 17), "#F2A81E"),
            polygon(star(c, c - 1, 34, 13), "#FFD54A"),
            polygon(star(c - 6, c - 10, 10, 4, 4), "#FFF6C8")]
    return svg(96, 96, body)


# The level list's padlock, 20 x 24: a steel shackle over a steel body with a dark keyhole.
LOCK = [
    "......########......",
    ".....#ssssssss#.....",
    "....#ss######ss#....",
    "...#ss#......#ss#...",
    "...#s#........#s#...",
    "...#s#........#s#...",
    "...#s#........#s#...",
    "...#s#........#s#...",
    "..################..",
    ".#llllllllllllllll#.",
    ".#lwwwwwwwwwwwwwwl#.",
    ".#lwwwwwwkkwwwwwwd#.",
    ".#lwwwwwkkkkwwwwwd#.",
    ".#lwwwwwkkkkwwwwwd#.",
    ".#lwwwwwwkkwwwwwwd#.",
    ".#lwwwwwwkkwwwwwwd#.",
    ".#lwwwwwwkkwwwwwwd#.",
    ".#lwwwwwwwwwwwwwwd#.",
    ".#lwwwwwwwwwwwwwwd#.",
    ".#lwwwwwwwwwwwwwdd#.",
    ".#ldddddddddddddddd#",
    "..################..",
    "....................",
    "....................",
]
LOCK_COLOURS = {".": "None", "#": INK, "s": "#C8D0DC", "l": "#E8ECF4", "w": "#A8B2C4", "d": "#6E7890",
                "k": "#1E1A28"}


def level_lock():
    rows = [r[:20].ljust(20, ".") for r in LOCK]
    lines = ["/* XPM */", "/* The level list's padlock: steel shackle and body, dark keyhole. */",
             "static char *level_lock[] = {", f'"20 {len(rows)} {len(LOCK_COLOURS)} 1",']
    lines += [f'"{k} c {v}",' for k, v in LOCK_COLOURS.items()]
    lines += [f'"{r}"' + ("," if i < len(rows) - 1 else "") for i, r in enumerate(rows)]
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    out = {os.path.join("campaign", "level_tile.svg"): level_tile(),
           os.path.join("campaign", "level_lock.xpm"): level_lock(),
           os.path.join("ui", "banner_star.svg"): banner_star()}
    for name, text in out.items():
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as handle:
            handle.write(text)


if __name__ == "__main__":
    main()
