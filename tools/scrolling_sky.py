#!/usr/bin/env python3
"""Draws the night sky that scrolls behind the city rooftop (map4) in the gameplay scene.

    python3 tools/scrolling_sky.py      writes assets/sprites/maps/rooftop_sky_loop.svg

The picture fills the whole screen behind the skyline and is drawn over and over side by
side as it scrolls, so everything that crosses the right edge is drawn again, one width to
the left: the edges meet without a seam. Flat fills only: the sky fades from deep navy to a
dusky violet at the horizon in thin bands, with stars and long, soft night clouds. The
output is deterministic.
"""
import os
import random

WIDTH, HEIGHT = 1920, 1080
TOP, HORIZON = (0x10, 0x17, 0x3c), (0x3a, 0x36, 0x6c)  # the fade, top to bottom
BANDS = 54
CLOUD_COLOURS = ["#4a4f86", "#3c4278", "#545a92"]


def mix(a, b, t):
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def wrapped(x, half_width):
    """The x positions a shape at x must be drawn at so that it also shows across the seam."""
    xs = [x]
    if x + half_width > WIDTH:
        xs.append(x - WIDTH)
    if x - half_width < 0:
        xs.append(x + WIDTH)
    return xs


def sky_bands():
    out = []
    band = HEIGHT / BANDS
    for i in range(BANDS):
        # Slightly faster towards the horizon, as a real dusk glow sits low.
        t = (i / (BANDS - 1)) ** 1.6
        y = round(i * band)
        out.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (y, WIDTH, round(band) + 2, mix(TOP, HORIZON, t)))
    return out


def stars(rng):
    out = []
    for _ in range(170):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT * 0.8) ** 1.0
        r = rng.choice([1.2, 1.5, 1.8, 2.2, 2.8])
        opacity = rng.uniform(0.45, 0.95) * (1.0 - 0.5 * y / HEIGHT)
        for sx in wrapped(x, r):
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" fill-opacity="%.2f"/>' % (sx, y, r, opacity))
    # A few bright ones with a cross glint.
    for _ in range(9):
        x, y = rng.uniform(0, WIDTH), rng.uniform(40, HEIGHT * 0.55)
        arm = rng.uniform(7, 11)
        for sx in wrapped(x, arm):
            out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="2" fill="#e8ecff" fill-opacity="0.8"/>' % (sx - arm, y - 1, 2 * arm))
            out.append('<rect x="%.1f" y="%.1f" width="2" height="%.1f" fill="#e8ecff" fill-opacity="0.8"/>' % (sx - 1, y - arm, 2 * arm))
            out.append('<circle cx="%.1f" cy="%.1f" r="3" fill="#ffffff"/>' % (sx, y))
    return out


def cloud(x, y, length, colour, opacity, rng):
    """A flat-bottomed night cloud: a row of round puffs, taller in the middle, standing on
    the line y, as one path of arcs."""
    left = x - length / 2
    chords = []
    while sum(chords) < length:
        chords.append(rng.uniform(0.2, 0.34) * length)
    scale = length / sum(chords)
    path = ["M %.1f %.1f" % (left, y)]
    at = left
    for i, chord in enumerate(chords):
        chord *= scale
        # Puffs near the middle bulge higher; the end ones stay low and flat.
        middle = 1.0 - abs((i + 0.5) / len(chords) - 0.5) * 2
        tall = middle > 0.4
        r = chord / 2 * (1.12 if tall else 1.35)
        at += chord
        path.append("A %.1f %.1f 0 %d 1 %.1f %.1f" % (r, r, 1 if tall else 0, at, y))
    path.append("Z")
    return '<path d="%s" fill="%s" fill-opacity="%.2f"/>' % (" ".join(path), colour, opacity)


def clouds(rng):
    out = []
    # (height of the cloud's base on the picture, length): the band of sky that shows between
    # the catalogue and the towers, higher clouds smaller, as if farther off.
    rows = [(340, 300), (430, 420), (510, 520), (280, 200), (560, 380), (390, 240), (470, 340)]
    for i, (y, length) in enumerate(rows):
        x = (i * 0.29 + rng.uniform(0, 0.1)) % 1.0 * WIDTH
        colour = CLOUD_COLOURS[i % len(CLOUD_COLOURS)]
        opacity = 0.5 + 0.3 * (y / HEIGHT)
        seed = rng.random()
        for cx in wrapped(x, length * 0.55):
            out.append(cloud(cx, y, length, colour, opacity, random.Random(seed)))
    return out


def main():
    rng = random.Random(1944)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (WIDTH, HEIGHT)]
    lines += sky_bands()
    lines += stars(rng)
    lines += clouds(rng)
    lines.append("</svg>")
    path = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "maps", "rooftop_sky_loop.svg")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
