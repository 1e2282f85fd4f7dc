#!/usr/bin/env python3
"""Draws the pixel-art pictures of the reward pop-ups as XPM.

    python3 tools/reward_pictures.py        writes assets/sprites/ui/{play_mark,coin_pile,no_signal}.xpm

play_mark: the white play triangle on the Watch buttons; coin_pile: the stack of gold
coins on the coins-for-video pop-up; no_signal: the crossed-out signal arcs of the
no-internet notice. Shapes are sampled at pixel centres; the output is deterministic.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "ui")

INK = "#1A1410"


def write(name, comment, width, height, palette, pixel):
    """palette: char -> colour ('.' is None); pixel(x, y) -> char, y from the top."""
    rows = ["".join(pixel(x, y) for x in range(width)) for y in range(height)]
    used = sorted({c for row in rows for c in row})
    lines = ["/* XPM */", f"/* {comment} */", f"static char *{name}[] = {{", f'"{width} {height} {len(used)} 1",']
    for c in used:
        lines.append(f'"{c} c {"None" if c == "." else palette[c]}",')
    lines += [f'"{row}",' for row in rows[:-1]] + [f'"{rows[-1]}"', "};"]
    with open(os.path.join(OUT, f"{name}.xpm"), "w") as out:
        out.write("\n".join(lines) + "\n")


def outlined(inside, width, height, body):
    """An ink outline one pixel round the cells where inside(x, y) holds."""
    def pixel(x, y):
        if inside(x, y):
            return body(x, y)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if 0 <= x + dx < width and 0 <= y + dy < height and inside(x + dx, y + dy):
                return "#"
        return "."
    return pixel


def play_mark():
    w, h = 16, 16
    # A white disc with a green play triangle in it, pointing right.
    def disc(x, y):
        return math.hypot(x + 0.5 - 8, y + 0.5 - 8) <= 7.4
    def triangle(cx, cy):
        if cx < 5.0 or cx > 13.0:
            return False
        return abs(cy - 8.0) <= (13.0 - cx) / 8.0 * 4.8
    def body(x, y):
        if triangle(x + 0.5, y + 0.5):
            return "g"
        return "s" if y >= 12 else "w"
    write("play_mark", "Play mark of the Watch buttons: a green triangle on a white disc.", w, h,
          {"#": INK, "w": "#FFFFFF", "s": "#D6DCE8", "g": "#24703A"}, outlined(disc, w, h, body))


def coin_pile():
    w, h = 28, 22
    # Coins seen a little from above, each a thick disc; stacks drawn bottom coin first so
    # the upper coins cover the lower ones. (centre x, lowest coin's top y, coins)
    stacks = [(8, 17, 5), (20, 18, 3)]
    rx, ry, thick = 6.5, 2.6, 2.0
    grid = [["." for _ in range(w)] for _ in range(h)]
    for sx, sy, n in stacks:
        for i in range(n):
            top = sy - i * 3.0
            def shape(cx, cy):
                face = ((cx - sx) / rx) ** 2 + ((cy - top) / ry) ** 2 <= 1
                side = abs(cx - sx) <= rx and top <= cy <= top + thick
                under = ((cx - sx) / rx) ** 2 + ((cy - top - thick) / ry) ** 2 <= 1
                return face or side or under
            def face(cx, cy):
                return ((cx - sx) / rx) ** 2 + ((cy - top) / ry) ** 2 <= 1
            for y in range(h):
                for x in range(w):
                    cx, cy = x + 0.5, y + 0.5
                    if not shape(cx, cy):
                        continue
                    edge = any(not shape(cx + dx, cy + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                    if edge:
                        grid[y][x] = "#"
                    elif face(cx, cy):
                        inner = ((cx - sx) / (rx - 2)) ** 2 + ((cy - top) / (ry - 0.8)) ** 2 <= 1
                        grid[y][x] = "g" if inner else "l"
                    else:
                        grid[y][x] = "d"
    write("coin_pile", "Gold coins of the coins-for-video pop-up: two stacks of thick discs.", w, h,
          {"#": INK, "l": "#FFE27A", "g": "#F0B838", "d": "#B07818"}, lambda x, y: grid[y][x])


def no_signal():
    w, h = 20, 18
    # Three signal arcs over a dot, struck through by a red bar from upper left to lower right.
    def arc(x, y):
        cx, cy = x + 0.5, y + 0.5
        d = math.hypot(cx - 10, cy - 15)
        up = cy < 15 - abs(cx - 10) * 0.95
        if d <= 2.0:
            return True
        cone = abs(cx - 10) <= (15 - cy) * 1.25
        return up and cone and any(abs(d - r) <= 0.9 for r in (5.0, 9.0, 13.0))
    def bar(x, y):
        cx, cy = x + 0.5, y + 0.5
        return abs((cy - 1.5) - (cx - 2.5) * 0.95) <= 1.3 and 1 <= cx <= 19 and cy <= 17.5
    def inside(x, y):
        return arc(x, y) or bar(x, y)
    def body(x, y):
        return "r" if bar(x, y) else "w"
    write("no_signal", "No-internet mark: white signal arcs struck through in red.", w, h,
          {"#": INK, "w": "#F4F6FA", "r": "#E23A30"}, outlined(inside, w, h, body))


if __name__ == "__main__":
    play_mark()
    coin_pile()
    no_signal()
