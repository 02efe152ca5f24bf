#!/usr/bin/env python3
"""Draws the glyphs of the built-in Palm fonts into one PNG sheet for review.

Each font gets a table of its 256 codes, sixteen to a row, every glyph magnified on a
tinted cell as wide as its advance, so ink that leaves the cell or a letter that reads as
another shows at a glance. Under the table, sample lines are set at the device advance
widths, once at 1x and once magnified, since a glyph that looks right alone can still run
into its neighbours.

usage: make_font_sheet.py [--fonts DIR] [--scale N] [--only ID,...] OUT.png
"""

import argparse
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

FONT_FILES = [
    (0, "QuillaneStandard.fnt"),
    (1, "QuillaneBold.fnt"),
    (2, "QuillaneLarge.fnt"),
    (3, "QuillaneSymbol.fnt"),
    (4, "QuillaneSymbol11.fnt"),
    (5, "QuillaneSymbol7.fnt"),
    (6, "QuillaneLed.fnt"),
    (7, "QuillaneBold12.fnt"),
]
TEXT_FONTS = (0, 1, 2, 7)

SAMPLES = [
    b"Yellow window: wow, mmm, www. Minimum wave, William.",
    b"The quick brown fox jumps over the lazy dog 0123456789",
    b"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG!? (&%@#$)",
    b"OK Cancel Done Details... New Delete Beam Record Show",
    "àáâãäå ÀÁÂÃÄÅ ÇçÑñ Œœ Ææ ß € … — ¼½¾ ©®™".encode("cp1252"),
]

PAPER = (255, 255, 255)
CELL_EVEN = (255, 244, 200)
CELL_ODD = (214, 232, 255)
INK = (0, 0, 0)
RULE = (150, 150, 150)
LABEL = (120, 0, 0)


def read_font(path):
    """Maps each code to its rows of booleans, as the PilRC text font file gives them."""
    glyphs = {}
    current = None
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("//"):
                continue
            word = line.split()[0]
            if word == "GLYPH":
                current = int(line.split()[1])
                glyphs[current] = []
            elif word in ("fontType", "maxWidth", "kernMax", "nDescent", "fRectWidth",
                          "fRectHeight", "ascent", "descent", "leading", "OFFSET", "WIDTH"):
                continue
            elif current is not None:
                glyphs[current].append([c not in "-." for c in line])
    return glyphs


class Picture:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(PAPER) * (width * height))

    def fill(self, x, y, w, h, colour):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        if x0 >= x1:
            return
        run = bytes(colour) * (x1 - x0)
        for row in range(y0, y1):
            start = (row * self.width + x0) * 3
            self.pixels[start:start + len(run)] = run

    def write_png(self, path):
        raw = bytearray()
        stride = self.width * 3
        for row in range(self.height):
            raw.append(0)
            raw += self.pixels[row * stride:(row + 1) * stride]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", header))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
            f.write(chunk(b"IEND", b""))


def glyph_width(glyph):
    return len(glyph[-1]) if glyph else 0


def draw_glyph(picture, glyph, x, y, scale, colour=INK):
    for j, row in enumerate(glyph):
        for k, on in enumerate(row):
            if on:
                picture.fill(x + k * scale, y + j * scale, scale, scale, colour)


def text_width(font, text, scale):
    return sum(glyph_width(font.get(c, [])) for c in text) * scale


def draw_text(picture, font, text, x, y, scale, colour=INK):
    for c in text:
        glyph = font.get(c, [])
        draw_glyph(picture, glyph, x, y, scale, colour)
        x += glyph_width(glyph) * scale
    return x


class Sheet:
    """Lays out one font after another; measures on a first pass, paints on the second."""

    def __init__(self, fonts, scale, label_font):
        self.fonts = fonts
        self.scale = scale
        self.label = label_font
        self.label_scale = 2
        self.gap = 4 * scale

    def font_height(self, font):
        return max((len(g) for g in font.values()), default=0)

    def column_width(self, font, column):
        return max(glyph_width(font.get(row * 16 + column, [])) for row in range(16))

    def layout(self, picture):
        label_h = 11 * self.label_scale
        margin = 8
        row_label_w = text_width(self.label, b"000", self.label_scale) + 8
        y = margin
        right = 0
        for font_id, name, font in self.fonts:
            if picture:
                draw_text(picture, self.label, ("%d %s" % (font_id, name)).encode(), margin, y,
                          self.label_scale, LABEL)
            y += label_h + 4
            height = self.font_height(font) * self.scale
            columns = [self.column_width(font, c) * self.scale + self.gap for c in range(16)]
            for row in range(16):
                x = margin
                if picture:
                    draw_text(picture, self.label, b"%3d" % (row * 16), x,
                              y + max(height - label_h, 0) // 2, self.label_scale, LABEL)
                x += row_label_w
                for column in range(16):
                    code = row * 16 + column
                    glyph = font.get(code, [])
                    if picture:
                        tint = CELL_EVEN if code % 2 == 0 else CELL_ODD
                        picture.fill(x, y, glyph_width(glyph) * self.scale, height, tint)
                        draw_glyph(picture, glyph, x, y, self.scale)
                    x += columns[column]
                right = max(right, x)
                y += height + self.gap
            if font_id in TEXT_FONTS:
                for scale in (1, self.scale):
                    for sample in SAMPLES:
                        if picture:
                            draw_text(picture, font, sample, margin + row_label_w, y, scale)
                        right = max(right, margin + row_label_w + text_width(font, sample, scale))
                        y += self.font_height(font) * scale + 2
                    y += self.gap
            if picture:
                picture.fill(0, y, picture.width, 1, RULE)
            y += margin
        return right + margin, y

    def paint(self):
        width, height = self.layout(None)
        picture = Picture(width, height)
        self.layout(picture)
        return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--fonts", default=os.path.join(HERE, "..", "data", "fonts"))
    parser.add_argument("--scale", type=int, default=4)
    parser.add_argument("--only", help="comma-separated font IDs")
    args = parser.parse_args()
    wanted = {int(v) for v in args.only.split(",")} if args.only else None
    fonts = []
    for font_id, file_name in FONT_FILES:
        if wanted is None or font_id in wanted:
            font = read_font(os.path.join(args.fonts, file_name))
            fonts.append((font_id, os.path.splitext(file_name)[0], font))
    if not fonts:
        sys.exit("make_font_sheet: no font chosen")
    label_font = read_font(os.path.join(args.fonts, "QuillaneStandard.fnt"))
    Sheet(fonts, args.scale, label_font).paint().write_png(args.out)


if __name__ == "__main__":
    main()
