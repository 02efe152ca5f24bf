#!/usr/bin/env python3
"""Writes the starter icon pictures of a new project into data/templates/.

Every picture is a Windows BMP, the format PilRC reads, in the four Palm depths: 1-bit
black and white, gray in 4 levels, gray in 16 levels and 8-bit colour in the Palm OS
system palette. The art is drawn from a few shapes, so one drawing serves every depth.

The module also serves tools/make_sample.py, which draws the sample project's pictures
with the same writer.
"""

import os
import struct

# Colour classes of a drawing: the black and white pixel, then the colour.
WHITE = "."
CLASSES = {
    WHITE: (0, (255, 255, 255)),
    "#": (1, (0, 0, 0)),  # outline
    "s": (0, (204, 204, 204)),  # page shade and fold
    "-": (1, (102, 102, 102)),  # lines of writing
    "f": (0, (102, 153, 255)),  # feather
    "v": (1, (0, 51, 153)),  # feather shaft
    "n": (1, (51, 0, 0)),  # nib
    "y": (0, (255, 204, 0)),  # sun
    "o": (1, (204, 102, 0)),  # sun rim
    "g": (0, (102, 204, 51)),  # grass
    "h": (1, (0, 102, 0)),  # hill rim
}

LEVELS = (255, 204, 153, 102, 51, 0)
GRAYS = (17, 34, 68, 85, 119, 136, 170, 187, 221, 238)


def palm_palette():
    """The Palm OS 8-bit system palette: the colour cube without black, then the grays,
    a few extra colours and black up to the end."""
    palette = []
    for i in range(215):
        h, j = divmod(i, 108)
        k = j % 18
        palette.append((LEVELS[j // 18], LEVELS[k % 6], LEVELS[3 * h + k // 6]))
    palette += [(g, g, g) for g in GRAYS]
    palette += [(192, 192, 192), (128, 0, 0), (128, 0, 128), (0, 128, 0), (0, 128, 128)]
    palette += [(0, 0, 0)] * (256 - len(palette))
    return palette


def gray_palette(levels):
    """Palm gray indexes run from white (0) to black (levels - 1)."""
    step = 255 // (levels - 1)
    return [(255 - i * step,) * 3 for i in range(levels)]


def luminance(rgb):
    r, g, b = rgb
    return (299 * r + 587 * g + 114 * b) / 1000


def nearest(palette, rgb):
    """The palette index nearest to the colour; among equals the last, so that black is
    index 255 as on the device."""
    indexes = reversed(range(len(palette)))
    return min(indexes, key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], rgb)))


def gray_index(rgb, levels):
    """Index of the Palm gray level nearest to the colour's brightness."""
    return round((255 - luminance(rgb)) * (levels - 1) / 255)


# The depths with their file suffixes, bits per pixel in the file, palette and pixel rule.
# Gray in 4 levels is stored in a 4-bit file, which every BMP reader takes, using only
# the four of the sixteen grays that the Palm 2-bit levels match exactly.
PALM_PALETTE = palm_palette()
DEPTHS = [
    ("", 1, [(0, 0, 0), (255, 255, 255)], lambda c: 0 if CLASSES[c][0] else 1),
    ("4", 4, gray_palette(16), lambda c: 5 * gray_index(CLASSES[c][1], 4)),
    ("16", 4, gray_palette(16), lambda c: gray_index(CLASSES[c][1], 16)),
    ("256", 8, PALM_PALETTE, lambda c: nearest(PALM_PALETTE, CLASSES[c][1])),
]


def bmp_bytes(rows, bits, palette, index_of):
    """A bottom-up BITMAPINFOHEADER bitmap of the drawing `rows`."""
    height, width = len(rows), len(rows[0])
    stride = (width * bits + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, c in enumerate(row):
            value = index_of(c)
            bit = x * bits
            line[bit // 8] |= value << (8 - bits - bit % 8)
        pixels += line
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835,
                       len(palette), 0)
    return header + info + colours + bytes(pixels)


def write_family(directory, stem, rows):
    """Writes the four depths of one drawing as stem + suffix + ".bmp"; returns the names."""
    names = []
    for suffix, bits, palette, index_of in DEPTHS:
        name = f"{stem}{suffix}.bmp"
        with open(os.path.join(directory, name), "wb") as out:
            out.write(bmp_bytes(rows, bits, palette, index_of))
        names.append(name)
    return names


def canvas(width, height):
    return [[WHITE] * width for _ in range(height)]


def outline(art, mask, fill):
    """Fills the pixels of `mask` with `fill` and rims them where they meet the outside."""
    for x, y in mask:
        rim = any((x + dx, y + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        art[y][x] = "#" if rim else fill


def large_icon():
    """A page with writing and a quill laid across it, 32 x 32."""
    art = canvas(32, 32)
    left, top, right, bottom, fold = 5, 6, 20, 28, 4
    corner = right - fold
    page = {(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)
            if x - corner <= y - top}
    outline(art, page, WHITE)
    outline(art, {(x, y) for x, y in page if x >= corner and y <= top + fold}, "s")
    for n, y in enumerate(range(top + 4, bottom - 1, 3)):
        for x in range(left + 3, right - 2 - 3 * (n % 2)):
            art[y][x] = "-"
    # The quill's shaft runs along x + y = 31; the feather is widest a third of the way down.
    halves = [1, 2, 3, 3, 4, 4, 4, 4, 4, 3, 3, 2, 2, 1, 1]
    feather_top = 4
    feather = {(31 - y + dx, y) for y, half in enumerate(halves, feather_top)
               for dx in range(-half, half + 1)}
    outline(art, feather, "f")
    for y in range(feather_top, 25):
        x = 31 - y
        if (x, y) not in feather or art[y][x] == "f":
            art[y][x] = "n" if y >= 23 else "v"
    return art


SMALL_ICON = [
    "...........##..",
    "..#####...#f#..",
    "..#...#..#f#...",
    "..#-#-#.#f#....",
    "..#...##v#.....",
    "..#-#-#v#......",
    "..#...n#.......",
    "..#####........",
    "...............",
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    directory = os.path.join(root, "data", "templates")
    os.makedirs(directory, exist_ok=True)
    write_family(directory, "Quillane", large_icon())
    write_family(directory, "QuillaneSmall", SMALL_ICON)


if __name__ == "__main__":
    main()
