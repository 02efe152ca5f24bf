#!/usr/bin/env python3
"""Writes the designer's own pictures into data/pictures/.

- EmptyBitmap.bmp: the placeholder a form bitmap shows while it has no picture, 24 x 24.
- Alert<Type>.bmp and Alert<Type>BW.bmp for the types Information, Confirmation, Warning
  and Error: the alert icons, 20 x 20, in colour (8-bit) and black and white (1-bit).

Each picture is shown transparent: its bottom-left pixel is the colour left out, so every
drawing keeps that pixel in the background class ".". The BMP writer is the one of the
starter icons (tools/make_icons.py).
"""

import math
import os

from make_icons import bmp_bytes

ICON_SIZE = 20
PLACEHOLDER_SIZE = 24
KEY = (255, 0, 255)

# Glyphs drawn in the middle of an alert icon, "#" set.
GLYPHS = {
    "Information": [
        "..##..",
        "..##..",
        "......",
        ".###..",
        "..##..",
        "..##..",
        "..##..",
        "..##..",
        ".####.",
    ],
    "Confirmation": [
        ".####.",
        "##..##",
        "....##",
        "...##.",
        "..##..",
        "..##..",
        "......",
        "..##..",
        "..##..",
    ],
    "Warning": [
        "##",
        "##",
        "##",
        "##",
        "##",
        "..",
        "##",
    ],
    "Error": [
        "##...##",
        ".##.##.",
        "..###..",
        "..###..",
        ".##.##.",
        "##...##",
    ],
}

# Colour of the body and of the glyph for each type.
COLOURS = {
    "Information": ((0, 102, 204), (255, 255, 255)),
    "Confirmation": ((51, 153, 51), (255, 255, 255)),
    "Warning": ((255, 204, 0), (0, 0, 0)),
    "Error": ((204, 0, 0), (255, 255, 255)),
}


def blank(size):
    return [["."] * size for _ in range(size)]


def disc(size):
    centre = (size - 1) / 2
    radius = size / 2 - 0.5
    return {(x, y) for y in range(size) for x in range(size)
            if math.hypot(x - centre, y - centre) <= radius}


def triangle(size):
    """A triangle standing on the bottom row with its tip at the top middle."""
    cells = set()
    for y in range(1, size - 1):
        half = (y - 1) * (size - 1) / (2 * (size - 3))
        for x in range(size):
            if abs(x - (size - 1) / 2) <= half + 0.5:
                cells.add((x, y))
    return cells


def octagon(size):
    cut = size // 3
    return {(x, y) for y in range(size) for x in range(size)
            if x + y >= cut and (size - 1 - x) + y >= cut and x + (size - 1 - y) >= cut
            and (size - 1 - x) + (size - 1 - y) >= cut}


SHAPES = {"Information": disc, "Confirmation": disc, "Warning": triangle, "Error": octagon}


def alert_icon(kind):
    """Body "f" rimmed with "#", glyph "g" centred."""
    art = blank(ICON_SIZE)
    body = SHAPES[kind](ICON_SIZE)
    for x, y in body:
        rim = any((x + dx, y + dy) not in body for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        art[y][x] = "#" if rim else "f"
    glyph = GLYPHS[kind]
    top = (ICON_SIZE - len(glyph)) // 2 + (2 if kind == "Warning" else 0)
    left = (ICON_SIZE - len(glyph[0])) // 2
    for r, row in enumerate(glyph):
        for c, cell in enumerate(row):
            if cell == "#":
                art[top + r][left + c] = "g"
    return art


def placeholder():
    """A dashed frame around a small landscape: a picture still to be chosen."""
    size = PLACEHOLDER_SIZE
    art = blank(size)
    for i in range(1, size - 1):
        if (i - 1) % 4 < 2:
            for x, y in ((i, 1), (i, size - 2), (1, i), (size - 2, i)):
                art[y][x] = "#"
    for y in range(7, 10):
        for x in range(15, 18):
            art[y][x] = "s"
    for x in range(4, size - 4):
        peak = min(abs(x - 9), abs(x - 15) + 2)
        for y in range(max(9, 11 + peak), 19):
            art[y][x] = "m"
    return art


def colour_bmp(art, colours):
    """An 8-bit picture of the drawing with one palette entry per class."""
    classes = sorted({c for row in art for c in row})
    palette = [colours[c] for c in classes]
    return bmp_bytes(art, 8, palette, classes.index)


def black_white_bmp(art, black):
    """A 1-bit picture: the classes in `black` are black, the others white."""
    return bmp_bytes(art, 1, [(0, 0, 0), (255, 255, 255)], lambda c: 0 if c in black else 1)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    directory = os.path.join(root, "data", "pictures")
    os.makedirs(directory, exist_ok=True)
    pictures = {}
    for kind, (body, glyph) in COLOURS.items():
        art = alert_icon(kind)
        pictures[f"Alert{kind}.bmp"] = colour_bmp(
            art, {".": KEY, "#": (0, 0, 0), "f": body, "g": glyph})
        pictures[f"Alert{kind}BW.bmp"] = black_white_bmp(art, {"#", "g"})
    pictures["EmptyBitmap.bmp"] = colour_bmp(
        placeholder(), {".": KEY, "#": (128, 128, 128), "s": (255, 204, 0), "m": (153, 153, 153)})
    for name, data in pictures.items():
        with open(os.path.join(directory, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
