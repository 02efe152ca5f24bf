#!/usr/bin/env python3
"""Writes the eight built-in Palm fonts of the designer as PilRC text font files.

The text fonts (Standard, Bold, Large, Bold 12) are made from the X11 75 dpi sans bitmap
fonts of the xfonts-75dpi package, placed on the device's baseline in the device's advance
width. A source glyph that does not fit its cell as it is (wider than the advance less one
column of spacing, taller than the cell, or in a bold font narrow enough to look letter-
spaced) is never squeezed: it must have a hand-drawn grid in palm_text_glyphs.txt, and the
grids there take the place of any source glyph. The symbol fonts and Led come from the
hand-drawn grids in palm_symbol_glyphs.txt.

usage: make_palm_fonts.py [--x11-fonts DIR] [--out DIR]
"""

import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# id, output file, height, ascent, descent
FONTS = [
    (0, "QuillaneStandard.fnt", 11, 9, 2),
    (1, "QuillaneBold.fnt", 11, 9, 2),
    (2, "QuillaneLarge.fnt", 14, 11, 3),
    (3, "QuillaneSymbol.fnt", 10, 9, 1),
    (4, "QuillaneSymbol11.fnt", 11, 11, 0),
    (5, "QuillaneSymbol7.fnt", 8, 8, 0),
    (6, "QuillaneLed.fnt", 19, 19, 0),
    (7, "QuillaneBold12.fnt", 15, 12, 3),
]

# Text font id: X11 source file, whether it is bold.
TEXT_SOURCES = {
    0: ("helvR10.pcf.gz", False),
    1: ("helvB10.pcf.gz", True),
    2: ("helvR12.pcf.gz", False),
    7: ("helvB12.pcf.gz", True),
}

# Palm codes 141 to 144 are the card suits, drawn as in the Symbol font (codes 23 to 26).
SUIT_CODES = {141: 23, 142: 24, 143: 25, 144: 26}
COMMAND_STROKE_CODES = (22, 157)
ELLIPSIS_CODE = 24
NUMERIC_SPACE_CODE = 25


class Glyph:
    """A bitmap cell: rows of booleans, all of the same width."""

    def __init__(self, width, height):
        self.width = width
        self.rows = [[False] * width for _ in range(height)]

    def set(self, x, y):
        if 0 <= y < len(self.rows) and 0 <= x < self.width:
            self.rows[y][x] = True


def fail(message):
    sys.exit("make_palm_fonts: " + message)


def read_widths(path):
    widths = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split()
            widths[int(fields[0])] = [int(v) for v in fields[1:9]]
    if sorted(widths) != list(range(256)):
        fail(path + ": the width table must list the codes 0 to 255")
    return widths


def read_bdf(path):
    """Maps Unicode code points to (dwidth, x offset, y offset, rows of booleans)."""
    if path.endswith(".pcf.gz") or path.endswith(".pcf"):
        text = subprocess.run(["pcf2bdf", path], check=True, capture_output=True).stdout
        text = text.decode("latin-1")
    else:
        with open(path, encoding="latin-1") as f:
            text = f.read()
    glyphs = {}
    pattern = re.compile(
        r"ENCODING (-?\d+).*?DWIDTH (-?\d+) -?\d+.*?BBX (\d+) (\d+) (-?\d+) (-?\d+).*?"
        r"BITMAP\n(.*?)ENDCHAR", re.S)
    for m in pattern.finditer(text):
        code, dwidth, w, h, xoff, yoff = (int(m.group(i)) for i in range(1, 7))
        rows = []
        for hexrow in m.group(7).split()[:h]:
            bits = int(hexrow, 16)
            total = len(hexrow) * 4
            rows.append([bool((bits >> (total - 1 - k)) & 1) for k in range(w)])
        glyphs[code] = (dwidth, xoff, yoff, rows)
    return glyphs


def palm_to_unicode(code):
    if code < 32 or code == 127:
        return None
    try:
        return ord(bytes([code]).decode("cp1252"))
    except UnicodeDecodeError:
        return None


def fit_text_glyph(source, width, height, ascent, bold):
    """Places a source glyph in its cell unchanged, or gives None when it does not fit."""
    dwidth, xoff, yoff, rows = source
    glyph = Glyph(width, height)
    if not rows or not any(any(r) for r in rows):
        return glyph
    # Trim blank columns so the ink can be placed on its own.
    used = [k for k in range(len(rows[0])) if any(r[k] for r in rows)]
    left, right = used[0], used[-1] + 1
    ink = [r[left:right] for r in rows]
    xoff += left
    # The last column stays clear, so neighbouring letters never touch.
    room = max(width - 1, 1)
    ink_width = right - left
    if ink_width > room or (bold and ink_width < room):
        return None
    # Where the device's advance is wider than the source's, the ink moves to the middle of
    # the extra room, so a wide cell does not leave a gap after the glyph only.
    xoff += max(width - dwidth, 0) // 2
    x0 = min(max(xoff, 0), room - ink_width)
    top = ascent - (yoff + len(ink))
    inked = [j for j, row in enumerate(ink) if any(row)]
    if top + inked[0] < 0 or top + inked[-1] >= height:
        return None
    for j, row in enumerate(ink):
        for k, on in enumerate(row):
            if on:
                glyph.set(x0 + k, top + j)
    return glyph


def command_stroke(width, height, ascent, bold):
    """A stroke rising from the baseline to the cap height, as the menus show shortcuts."""
    glyph = Glyph(width, height)
    cap = ascent - 7 if height < 14 else ascent - 9
    span = max(width - 2, 1)
    for y in range(cap, ascent):
        x = round((ascent - 1 - y) * span / max(ascent - 1 - cap, 1))
        glyph.set(x, y)
        if bold:
            glyph.set(x + 1, y)
    return glyph


def ellipsis(period, width, height):
    """Three periods spread evenly over the advance width."""
    glyph = Glyph(width, height)
    ink = [(x, y) for y, r in enumerate(period.rows) for x, on in enumerate(r) if on]
    if not ink:
        return glyph
    left = min(x for x, _ in ink)
    ink = [(x - left, y) for x, y in ink]
    dot = max(x for x, _ in ink) + 1
    step = max((width - 3 * dot) // 3 + dot, dot + 1)
    start = max((width - (2 * step + dot)) // 2, 0)
    for i in range(3):
        for x, y in ink:
            glyph.set(start + i * step + x, y)
    return glyph


def read_glyph_grids(path):
    """Maps (font id, code) to rows of booleans from a hand-drawn grid file."""
    grids = {}
    font = None
    current = None
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("//"):
                current = None
                continue
            words = line.split()
            if words[0] == "FONT":
                font = int(words[1])
                current = None
            elif words[0] == "GLYPH":
                if font is None:
                    fail("%s:%d: GLYPH before FONT" % (path, number))
                current = (font, int(words[1]))
                grids[current] = []
            elif current is None:
                fail("%s:%d: a row outside a glyph" % (path, number))
            else:
                grids[current].append([c not in "-." for c in line])
    return grids


def grid_glyph(rows, width, height, where):
    if len(rows) != height or any(len(r) != width for r in rows):
        fail("%s: the grid must be %d wide and %d high" % (where, width, height))
    glyph = Glyph(width, height)
    glyph.rows = [list(r) for r in rows]
    return glyph


def baseline_copy(rows, from_ascent, width, height, ascent):
    """Places a symbol grid in a text cell on the same baseline."""
    glyph = Glyph(width, height)
    shift = ascent - from_ascent
    for j, row in enumerate(rows):
        for k, on in enumerate(row):
            if on and k < width:
                glyph.set(k, j + shift)
    return glyph


def text_font(font_id, height, ascent, widths, symbol_grids, text_grids, sources_dir):
    file_name, bold = TEXT_SOURCES[font_id]
    source = read_bdf(os.path.join(sources_dir, file_name))
    glyphs = []
    unfit = []
    for code in range(256):
        width = widths[code][font_id]
        point = palm_to_unicode(code)
        drawn = text_grids.get((font_id, code))
        if drawn is not None:
            glyphs.append(grid_glyph(drawn, width, height, "font %d glyph %d" % (font_id, code)))
        elif code in SUIT_CODES:
            glyphs.append(baseline_copy(symbol_grids[(3, SUIT_CODES[code])], 9, width, height,
                                        ascent))
        elif code in COMMAND_STROKE_CODES:
            glyphs.append(command_stroke(width, height, ascent, bold))
        elif point is not None and point in source:
            glyph = fit_text_glyph(source[point], width, height, ascent, bold)
            if glyph is None:
                unfit.append(code)
                glyph = Glyph(width, height)
            glyphs.append(glyph)
        else:
            glyphs.append(Glyph(width, height))
    if unfit:
        fail("font %d: the source glyphs %s do not fit their cells; draw them in "
             "palm_text_glyphs.txt" % (font_id, " ".join(str(c) for c in unfit)))
    glyphs[ELLIPSIS_CODE] = ellipsis(glyphs[ord(".")], widths[ELLIPSIS_CODE][font_id], height)
    glyphs[NUMERIC_SPACE_CODE] = Glyph(widths[NUMERIC_SPACE_CODE][font_id], height)
    return glyphs


def symbol_font(font_id, height, widths, grids):
    glyphs = []
    for code in range(256):
        width = widths[code][font_id]
        rows = grids.get((font_id, code))
        if rows is None:
            glyphs.append(Glyph(width, height))
        else:
            glyphs.append(grid_glyph(rows, width, height, "font %d glyph %d" % (font_id, code)))
    return glyphs


def write_font(path, name, glyphs, height, ascent, descent):
    lines = [
        "// %s: a Palm screen font of the Quillane designer." % name,
        "// Generated by tools/make_palm_fonts.py; see LICENSE in this folder.",
        "fontType 36864",
        "maxWidth %d" % max(g.width for g in glyphs),
        "kernMax 0",
        "nDescent 0",
        "fRectWidth %d" % max(g.width for g in glyphs),
        "fRectHeight %d" % height,
        "ascent %d" % ascent,
        "descent %d" % descent,
        "leading 0",
    ]
    for code, glyph in enumerate(glyphs):
        lines.append("")
        lines.append("GLYPH %d" % code)
        for row in glyph.rows:
            lines.append("".join("#" if on else "-" for on in row))
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--x11-fonts", default="/usr/share/fonts/X11/75dpi")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "data", "fonts"))
    args = parser.parse_args()
    widths = read_widths(os.path.join(HERE, "palm-font-widths.tsv"))
    symbol_grids = read_glyph_grids(os.path.join(HERE, "palm_symbol_glyphs.txt"))
    text_grids = read_glyph_grids(os.path.join(HERE, "palm_text_glyphs.txt"))
    os.makedirs(args.out, exist_ok=True)
    for font_id, file_name, height, ascent, descent in FONTS:
        if font_id in TEXT_SOURCES:
            glyphs = text_font(font_id, height, ascent, widths, symbol_grids, text_grids,
                               args.x11_fonts)
        else:
            glyphs = symbol_font(font_id, height, widths, symbol_grids)
        name = os.path.splitext(file_name)[0]
        write_font(os.path.join(args.out, file_name), name, glyphs, height, ascent, descent)


if __name__ == "__main__":
    main()
