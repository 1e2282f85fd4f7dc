#!/usr/bin/env python3
"""Draws the night sky that scrolls behind the city rooftop (map4) in the gameplay scene.

    python3 tools/scrolling_sky.py      writes assets/sprites/maps/rooftop_sky_loop.svg

The picture fills the whole screen behind the skyline and is drawn over and over side by
side as it scrolls, so everything that crosses the right edge is drawn again, one width to
the left: the edges meet without a seam. Flat fills only: the sky fades from deep navy to a
dusky violet at the horizon in thin bands, with stars and long, soft night clouds, each
of one colour mixed over the sky behind it. The output is deterministic.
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


def sky_at(y):
    """The sky band's colour at height y, as (r, g, b)."""
    i = min(BANDS - 1, max(0, int(y / (HEIGHT / BANDS))))
    t = (i / (BANDS - 1)) ** 1.6
    return tuple(round(a + (b - a) * t) for a, b in zip(TOP, HORIZON))


def over_sky(colour, opacity, y):
    """`colour` laid at `opacity` over the sky at height y, as one opaque colour: a cloud's
    overlapping puffs then read as one soft shape instead of darker where they cross."""
    c = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return mix(sky_at(y), c, opacity)


def cloud(x, y, length, colour, rng):
    """A night cloud: round puffs, taller in the middle, heaped on a long rounded base whose
    belly sags a little below the line y, so no edge of it is straight."""
    base_height = length * 0.16
    left = x - length / 2
    out = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
           % (left, y - base_height * 0.6, length, base_height, base_height / 2, base_height / 2, colour)]
    puffs = []
    while sum(puffs) < length * 0.8:
        puffs.append(rng.uniform(0.18, 0.3) * length)
    scale = length * 0.8 / sum(puffs)
    at = left + length * 0.1
    for i, width in enumerate(puffs):
        width *= scale
        # Puffs near the middle bulge higher; the end ones stay low.
        middle = 1.0 - abs((i + 0.5) / len(puffs) - 0.5) * 2
        r = width / 2 * (0.9 + 0.5 * middle)
        cy = y - base_height * 0.6 + r * 0.35
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (at + width / 2, cy, r, colour))
        at += width
    return "\n".join(out)


def clouds(rng):
    out = []
    # (height of the cloud's base on the picture, length): the band of sky that shows between
    # the catalogue and the towers, higher clouds smaller, as if farther off.
    rows = [(340, 300), (430, 420), (510, 520), (280, 200), (560, 380), (390, 240), (470, 340)]
    for i, (y, length) in enumerate(rows):
        x = (i * 0.29 + rng.uniform(0, 0.1)) % 1.0 * WIDTH
        opacity = 0.5 + 0.3 * (y / HEIGHT)
        colour = over_sky(CLOUD_COLOURS[i % len(CLOUD_COLOURS)], opacity, y - length * 0.08)
        seed = rng.random()
        for cx in wrapped(x, length * 0.55):
            out.append(cloud(cx, y, length, colour, random.Random(seed)))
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
