#!/usr/bin/env python3
"""Draws the IDE's own icons into data/icons/ as PNG files.

These are the pictures the tool bars, the project tree and the windows show when the
desktop's icon theme has no icon of that name (always the case without a theme, as under a
test run). Every icon is drawn at 16 and 24 pixels, `name-16.png` and `name-24.png`; the
application icon also at the sizes a window manager asks for.

The drawings are described on a 16-unit grid and scaled: straight edges are snapped to
whole pixels and outlines stay one pixel wide, so that both sizes are crisp; slanted and
round edges are smoothed by 4 x 4 supersampling. Colours are the Tango palette.

Run: python3 tools/make_ui_icons.py [--sheet review.png]
"""

import math
import os
import struct
import sys
import zlib

SIZES = (16, 24)
APP_SIZES = (16, 24, 32, 48, 64, 128)
SS = 4  # supersampling per axis

# Tango palette
BUTTER = ((252, 233, 79), (237, 212, 0), (196, 160, 0))
ORANGE = ((252, 175, 62), (245, 121, 0), (206, 92, 0))
CHOCOLATE = ((233, 185, 110), (193, 125, 17), (143, 89, 2))
CHAMELEON = ((138, 226, 52), (115, 210, 22), (78, 154, 6))
SKY = ((114, 159, 207), (52, 101, 164), (32, 74, 135))
PLUM = ((173, 127, 168), (117, 80, 123), (92, 53, 102))
SCARLET = ((239, 41, 41), (204, 0, 0), (164, 0, 0))
ALU = ((238, 238, 236), (211, 215, 207), (186, 189, 182), (136, 138, 133), (85, 87, 83),
       (46, 52, 54))
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
PAGE_LINE = (150, 152, 148)
SCREEN = (200, 216, 176)
GLASS = (200, 222, 245)


# ---------------------------------------------------------------- shapes (signed distance)

class Shape:
    """A region given by its signed distance: negative inside, in pixels."""

    def __init__(self, dist, bbox):
        self.dist = dist
        self.bbox = bbox  # (x0, y0, x1, y1) in pixels


def box(x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r

    return Shape(d, (x0, y0, x1, y1))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, a, b):
    def d(x, y):
        px, py = (x - cx) / a, (y - cy) / b
        f = math.hypot(px, py)
        if f == 0:
            return -min(a, b)
        gx, gy = px / (a * f), py / (b * f)
        return (f - 1) / max(math.hypot(gx, gy), 1e-9)

    return Shape(d, (cx - a, cy - b, cx + a, cy + b))


def _segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def polygon(points):
    n = len(points)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def d(x, y):
        best = float("inf")
        inside = False
        j = n - 1
        for i in range(n):
            ax, ay = points[j]
            bx, by = points[i]
            best = min(best, _segment_distance(x, y, ax, ay, bx, by))
            if (by > y) != (ay > y) and x < (ax - bx) * (y - by) / (ay - by) + bx:
                inside = not inside
            j = i
        return -best if inside else best

    return Shape(d, (min(xs), min(ys), max(xs), max(ys)))


def line(points, width):
    """A polyline of round-capped segments, `width` pixels wide."""
    half = width / 2
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def d(x, y):
        return min(_segment_distance(x, y, *points[i], *points[i + 1])
                   for i in range(len(points) - 1)) - half

    return Shape(d, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def rotated(shape, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def d(x, y):
        dx, dy = x - cx, y - cy
        return shape.dist(cx + dx * c + dy * s, cy - dx * s + dy * c)

    x0, y0, x1, y1 = shape.bbox
    corners = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
    moved = [(cx + (px - cx) * c - (py - cy) * s, cy + (px - cx) * s + (py - cy) * c)
             for px, py in corners]
    return Shape(d, (min(p[0] for p in moved), min(p[1] for p in moved),
                     max(p[0] for p in moved), max(p[1] for p in moved)))


def difference(a, b):
    return Shape(lambda x, y: max(a.dist(x, y), -b.dist(x, y)), a.bbox)


def union(*shapes):
    return Shape(lambda x, y: min(s.dist(x, y) for s in shapes),
                 (min(s.bbox[0] for s in shapes), min(s.bbox[1] for s in shapes),
                  max(s.bbox[2] for s in shapes), max(s.bbox[3] for s in shapes)))


# ---------------------------------------------------------------- the drawing surface

class Icon:
    def __init__(self, size):
        self.size = size
        self.k = size / 16
        self.n = size * SS
        # premultiplied red, green, blue and alpha of each subpixel
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.n * self.n)]

    def g(self, v):
        """A grid value in pixels, not snapped."""
        return v * self.k

    def q(self, v):
        """A grid value snapped to a pixel edge."""
        return math.floor(v * self.k + 0.5)

    def paint(self, shape, colour, test, alpha=1.0):
        x0, y0, x1, y1 = shape.bbox
        i0 = max(0, int(math.floor(x0 * SS)) - 1)
        j0 = max(0, int(math.floor(y0 * SS)) - 1)
        i1 = min(self.n, int(math.ceil(x1 * SS)) + 1)
        j1 = min(self.n, int(math.ceil(y1 * SS)) + 1)
        r, g, b = (c / 255 for c in colour)
        keep = 1 - alpha
        for j in range(j0, j1):
            y = (j + 0.5) / SS
            row = j * self.n
            for i in range(i0, i1):
                if test(shape.dist((i + 0.5) / SS, y)):
                    p = self.px[row + i]
                    p[0] = r * alpha + p[0] * keep
                    p[1] = g * alpha + p[1] * keep
                    p[2] = b * alpha + p[2] * keep
                    p[3] = alpha + p[3] * keep

    def fill(self, shape, colour, alpha=1.0):
        self.paint(shape, colour, lambda d: d <= 0, alpha)

    def stroke(self, shape, colour, width=1.0, alpha=1.0):
        """An outline of `width` pixels along the inside of the shape's edge."""
        self.paint(shape, colour, lambda d: -width <= d <= 0, alpha)

    def both(self, shape, fill, outline, width=1.0):
        self.fill(shape, fill)
        self.stroke(shape, outline, width)

    def pixels(self):
        """Rows of (r, g, b, a) bytes, straight alpha."""
        rows = []
        area = SS * SS
        for y in range(self.size):
            row = []
            for x in range(self.size):
                acc = [0.0, 0.0, 0.0, 0.0]
                for j in range(SS):
                    base = (y * SS + j) * self.n + x * SS
                    for i in range(SS):
                        p = self.px[base + i]
                        for c in range(4):
                            acc[c] += p[c]
                a = acc[3] / area
                if a <= 0:
                    row.append((0, 0, 0, 0))
                    continue
                row.append(tuple(min(255, int(acc[c] / acc[3] * 255 + 0.5)) for c in range(3)) +
                           (min(255, int(a * 255 + 0.5)),))
            rows.append(row)
        return rows


def png_bytes(rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- parts shared by icons

def page(c, x0, y0, x1, y1, fold=4, fill=WHITE):
    X0, Y0, X1, Y1, F = c.q(x0), c.q(y0), c.q(x1), c.q(y1), c.q(fold)
    body = polygon([(X0, Y0), (X1 - F, Y0), (X1, Y0 + F), (X1, Y1), (X0, Y1)])
    c.both(body, fill, ALU[3])
    corner = polygon([(X1 - F, Y0), (X1 - F, Y0 + F), (X1, Y0 + F)])
    c.both(corner, ALU[1], ALU[3])
    return X0, Y0, X1, Y1


def text_lines(c, x0, x1, y0, y1, colour=PAGE_LINE, step=2, lengths=None):
    """Rows of writing, one pixel high, `step` grid units apart."""
    y = y0
    i = 0
    while y <= y1:
        Y = c.q(y)
        end = x1 if not lengths else x0 + (x1 - x0) * lengths[i % len(lengths)]
        c.fill(box(c.q(x0), Y, c.q(end), Y + 1), colour)
        y += step
        i += 1


def folder(c, x0, y0, x1, y1, colours=BUTTER):
    X0, Y0, X1, Y1 = c.q(x0), c.q(y0), c.q(x1), c.q(y1)
    tab = polygon([(X0, Y0), (X0 + c.q(5), Y0), (X0 + c.q(6), Y0 + c.q(1.5)),
                   (X0 + c.q(6), Y0 + c.q(3)), (X0, Y0 + c.q(3))])
    c.both(tab, colours[1], colours[2])
    c.both(box(X0, Y0 + c.q(2), X1, Y1, 0.5), colours[1], colours[2])
    c.fill(box(X0 + 1, Y0 + c.q(2) + 1, X1 - 1, Y0 + c.q(2) + 2), colours[0])


def open_folder(c, x0, y0, x1, y1):
    X0, Y0, X1, Y1 = c.q(x0), c.q(y0), c.q(x1), c.q(y1)
    back = polygon([(X0, Y0), (X0 + c.q(5), Y0), (X0 + c.q(6), Y0 + c.q(1.5)),
                    (X1 - c.q(1), Y0 + c.q(1.5)), (X1 - c.q(1), Y1), (X0, Y1)])
    c.both(back, BUTTER[2], CHOCOLATE[2])
    c.both(box(X0 + c.q(2), Y0 + c.q(2.5), X1 - c.q(3), Y1 - c.q(2)), WHITE, ALU[3])
    front = polygon([(X0, Y1), (X0 + c.q(2), Y0 + c.q(6)), (X1, Y0 + c.q(6)),
                     (X1 - c.q(2), Y1)])
    c.both(front, BUTTER[1], BUTTER[2])


def plus_emblem(c, cx=12.5, cy=12.5, r=3.5):
    """The green cross of the New commands."""
    w = 1 if c.size < 20 else 1.5
    a, b = c.g(cx - r), c.g(cx + r)
    e, f = c.g(cy - r), c.g(cy + r)
    arm = c.g(1.25) + 0.5
    X, Y = c.g(cx), c.g(cy)
    X0, X1 = math.floor(X - arm + 0.5), math.floor(X + arm + 0.5)
    Y0, Y1 = math.floor(Y - arm + 0.5), math.floor(Y + arm + 0.5)
    A, B, E, F = math.floor(a + 0.5), math.floor(b + 0.5), math.floor(e + 0.5), math.floor(f + 0.5)
    cross = polygon([(X0, E), (X1, E), (X1, Y0), (B, Y0), (B, Y1), (X1, Y1), (X1, F), (X0, F),
                     (X0, Y1), (A, Y1), (A, Y0), (X0, Y0)])
    c.both(cross, CHAMELEON[1], CHAMELEON[2], w)


def star(c, cx, cy, r, colours=BUTTER):
    points = []
    for i in range(10):
        radius = c.g(r) if i % 2 == 0 else c.g(r) * 0.45
        angle = math.radians(-90 + 36 * i)
        points.append((c.g(cx) + radius * math.cos(angle), c.g(cy) + radius * math.sin(angle)))
    c.both(polygon(points), colours[0], colours[2])


def gear(c, cx, cy, r, colours=ALU):
    teeth = 8
    points = []
    outer, inner = c.g(r), c.g(r) * 0.72
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        radius = outer if i % 4 in (1, 2) else inner
        points.append((c.g(cx) + radius * math.cos(angle), c.g(cy) + radius * math.sin(angle)))
    wheel = difference(polygon(points), circle(c.g(cx), c.g(cy), c.g(r) * 0.3))
    c.both(wheel, colours[2], colours[4])


def hammer(c, cx, cy, scale=1.0):
    """Head up and left, handle down to the right, as if about to strike."""
    s = scale
    handle = rotated(box(c.g(cx - 0.9 * s), c.g(cy - 2 * s), c.g(cx + 0.9 * s), c.g(cy + 6.5 * s), 0.5),
                     c.g(cx), c.g(cy), -45)
    c.both(handle, CHOCOLATE[1], CHOCOLATE[2])
    head = rotated(box(c.g(cx - 3.8 * s), c.g(cy - 5.4 * s), c.g(cx + 3 * s), c.g(cy - 1.4 * s), 0.5),
                   c.g(cx), c.g(cy), -45)
    c.both(head, ALU[2], ALU[5])
    face = rotated(box(c.g(cx - 3.8 * s), c.g(cy - 5.4 * s), c.g(cx - 2.4 * s), c.g(cy - 1.4 * s), 0.5),
                   c.g(cx), c.g(cy), -45)
    c.both(face, ALU[4], ALU[5])


def magnifier(c, cx, cy, r, handle=True):
    if handle:
        end = (c.g(cx + r * 1.9), c.g(cy + r * 1.9))
        start = (c.g(cx + r * 0.8), c.g(cy + r * 0.8))
        c.fill(line([start, end], c.g(2.4)), ALU[5])
        c.fill(line([start, end], c.g(1.2)), ALU[3])
    lens = circle(c.g(cx), c.g(cy), c.g(r))
    c.fill(lens, GLASS)
    c.stroke(lens, ALU[4], max(1.5, c.g(1.3)))


DIGITS = {
    3: {"1": ["010", "110", "010", "010", "111"],
        "2": ["110", "001", "010", "100", "111"],
        "3": ["110", "001", "010", "001", "110"]},
    5: {"1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
        "2": ["01110", "10001", "00001", "00110", "01000", "10000", "11111"],
        "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"]},
}


def digit(c, ch, cx, cy, colour):
    glyph = DIGITS[3 if c.size < 20 else 5][ch]
    h, w = len(glyph), len(glyph[0])
    x0 = math.floor(c.g(cx) - w / 2 + 0.5)
    y0 = math.floor(c.g(cy) - h / 2 + 0.5)
    for j, row in enumerate(glyph):
        for i, bit in enumerate(row):
            if bit == "1":
                c.fill(box(x0 + i, y0 + j, x0 + i + 1, y0 + j + 1), colour)


def handheld(c, x0, y0, x1, y1):
    X0, Y0, X1, Y1 = c.q(x0), c.q(y0), c.q(x1), c.q(y1)
    c.both(box(X0, Y0, X1, Y1, c.g(1.5)), ALU[4], ALU[5])
    m = c.q(1.5)
    screen_bottom = Y0 + (Y1 - Y0) * 6 // 10
    c.both(box(X0 + m, Y0 + m, X1 - m, screen_bottom), SCREEN, ALU[5])
    # the four application buttons and the scroll rocker
    y = (screen_bottom + Y1) / 2 + 0.5
    span = (X1 - X0 - 2 * m)
    for i in range(4):
        x = X0 + m + span * (i + 0.5) / 4
        c.fill(circle(x, y, max(0.9, c.g(0.75))), ALU[1])


def arrow(c, points, colours):
    c.both(polygon([(c.g(x), c.g(y)) for x, y in points]), colours[1], colours[2])


def source_lines(c, x0, x1, y0):
    """Indented rows of coloured code."""
    rows = [(0, 0.7, SKY[2]), (1, 0.9, SCARLET[1]), (1, 0.6, CHAMELEON[2]), (0, 0.3, SKY[2]),
            (0, 0.8, PLUM[1])]
    step = 2
    for i, (indent, length, colour) in enumerate(rows):
        y = y0 + i * step
        if c.q(y) + 1 > c.q(14):
            break
        start = x0 + indent * 1.5
        c.fill(box(c.q(start), c.q(y), c.q(start + (x1 - x0 - indent * 1.5) * length), c.q(y) + 1),
               colour)


def palm_form(c, x0, y0, x1, y1, modal=False):
    """A Palm form: its frame, and the title tab with the rule under it (a title bar when
    modal)."""
    X0, Y0, X1, Y1 = c.q(x0), c.q(y0), c.q(x1), c.q(y1)
    c.fill(box(X0, Y0, X1, Y1), WHITE)
    c.stroke(box(X0, Y0, X1, Y1, 1.5 if modal else 0), BLACK, 1 if c.size < 20 else 1.5)
    title = c.q(y0 + 3.5)
    if modal:
        c.fill(box(X0 + 1, Y0 + 1, X1 - 1, title), BLACK)
        c.fill(box(X0 + c.q(3), Y0 + c.q(1.5), X1 - c.q(3), Y0 + c.q(1.5) + 1), WHITE)
    else:
        c.fill(box(X0, Y0, X0 + c.q(8), title), BLACK)
        c.fill(box(X0, title - 1, X1, title), BLACK)
        c.fill(box(X0 + c.q(1.5), Y0 + c.q(1.5), X0 + c.q(6.5), Y0 + c.q(1.5) + 1), WHITE)
    return X0, Y0, X1, Y1


def palm_button(c, x0, y0, x1, y1):
    c.stroke(box(c.q(x0), c.q(y0), c.q(x1), c.q(y1), c.g(1.2)), BLACK, 1)


# ---------------------------------------------------------------- the icons

def document_new(c):
    X0, Y0, X1, Y1 = page(c, 2.5, 1, 13, 15)
    text_lines(c, 4.5, 11, 6, 13, lengths=(1, 0.8, 0.9, 0.6))
    plus_emblem(c, 11.5, 11.5)


def document_open(c):
    open_folder(c, 1, 3, 15, 14)


def document_save(c):
    X0, Y0, X1, Y1 = c.q(1.5), c.q(1.5), c.q(14.5), c.q(14.5)
    body = polygon([(X0, Y0), (X1 - c.q(2), Y0), (X1, Y0 + c.q(2)), (X1, Y1), (X0, Y1)])
    c.both(body, SKY[1], SKY[2])
    c.both(box(X0 + c.q(2.5), Y0, X1 - c.q(3), Y0 + c.q(5)), ALU[1], ALU[4])
    c.fill(box(X1 - c.q(5.5), Y0 + c.q(1), X1 - c.q(4), Y0 + c.q(4)), ALU[4])
    c.both(box(X0 + c.q(2), Y0 + c.q(7.5), X1 - c.q(2), Y1), WHITE, SKY[2])
    text_lines(c, 5.5, 10.5, 9.5, 12.5, ALU[2])


def project_open(c):
    open_folder(c, 0.5, 2, 13, 13)
    handheld(c, 9, 6, 15.5, 15.5)


def edit_cut(c):
    # blades from the pivot up, crossing
    c.both(polygon([(c.g(6.6), c.g(10)), (c.g(11.2), c.g(1)), (c.g(11.2), c.g(3.8)),
                    (c.g(8.2), c.g(10.6))]), ALU[1], ALU[4])
    c.both(polygon([(c.g(9.4), c.g(10)), (c.g(4.8), c.g(1)), (c.g(4.8), c.g(3.8)),
                    (c.g(7.8), c.g(10.6))]), ALU[1], ALU[4])
    c.fill(circle(c.g(8), c.g(8.4), c.g(0.7)), ALU[5])
    for cx in (4.5, 11.5):
        ring = difference(circle(c.g(cx), c.g(12.3), c.g(3)), circle(c.g(cx), c.g(12.3), c.g(1.6)))
        c.both(ring, SCARLET[1], SCARLET[2])


def edit_copy(c):
    page(c, 1, 1, 10, 11, 3)
    text_lines(c, 2.5, 7.5, 4, 9)
    page(c, 6, 5, 15, 15, 3)
    text_lines(c, 7.5, 13.5, 8, 13)


def edit_paste(c):
    X0, Y0, X1, Y1 = c.q(2), c.q(2), c.q(14), c.q(15.5)
    c.both(box(X0, Y0, X1, Y1, c.g(1)), CHOCOLATE[1], CHOCOLATE[2])
    c.both(box(X0 + c.q(2), Y0 + c.q(2.5), X1 - c.q(2), Y1 - c.q(1.5)), WHITE, ALU[3])
    text_lines(c, 5.5, 10.5, 7, 12)
    c.both(box(c.q(5), c.q(0.5), c.q(11), c.q(4), c.g(0.8)), ALU[2], ALU[5])


def turn(mirror):
    """A curved arrow back to the left (undo) or, mirrored, on to the right (redo)."""
    def draw(c):
        def x(v):
            return c.g(16 - v) if mirror else c.g(v)
        w = max(2.2, c.g(2.2))
        cx, cy, r = 9, 9.5, 4.5
        arc = [(x(cx + r * math.cos(math.radians(a))), c.g(cy - r * math.sin(math.radians(a))))
               for a in range(90, -100, -15)]
        arc.append((x(cx - 2), c.g(cy + r)))
        c.fill(line(arc, w + 2), SKY[2])
        c.fill(line(arc, w), SKY[0])
        c.both(polygon([(x(1), c.g(5)), (x(6.5), c.g(0.5)), (x(6.5), c.g(9.5))]), SKY[1], SKY[2])
    return draw


def edit_find(c):
    magnifier(c, 6.5, 6.5, 5)


def find_next(c):
    magnifier(c, 6.5, 6, 4.6)
    arrow(c, [(9, 11), (12, 11), (12, 9), (15.5, 12.5), (12, 16), (12, 14), (9, 14)], CHAMELEON)


def grid(c):
    X0, Y0, X1, Y1 = c.q(1.5), c.q(1.5), c.q(14.5), c.q(14.5)
    c.fill(box(X0, Y0, X1, Y1), WHITE)
    for i in range(1, 4):
        x = X0 + (X1 - X0) * i // 4
        c.fill(box(x, Y0, x + 1, Y1), ALU[3])
        y = Y0 + (Y1 - Y0) * i // 4
        c.fill(box(X0, y, X1, y + 1), ALU[3])
    c.stroke(box(X0, Y0, X1, Y1), ALU[4])


def form_border(c):
    X0, Y0, X1, Y1 = c.q(1), c.q(1), c.q(15), c.q(15)
    c.both(box(X0, Y0, X1, Y1), ALU[1], ALU[3])
    w = 1 if c.size < 20 else 2
    inner = box(X0 + c.q(2), Y0 + c.q(2), X1 - c.q(2), Y1 - c.q(2))
    c.both(inner, WHITE, SCARLET[1], w)
    text_lines(c, 5.5, 10.5, 6.5, 9.5, ALU[2])


def zoom(number):
    def draw(c):
        magnifier(c, 6.5, 6.5, 5.5)
        digit(c, number, 6.5, 6.5, ALU[5])
    return draw


def debugger(c):
    cx, cy = 8, 9
    for dy in (-2.5, 0.5, 3.5):
        c.fill(line([(c.g(2), c.g(cy + dy - 1)), (c.g(14), c.g(cy + dy + 1))], 1), ALU[5])
        c.fill(line([(c.g(14), c.g(cy + dy - 1)), (c.g(2), c.g(cy + dy + 1))], 1), ALU[5])
    c.fill(line([(c.g(6.5), c.g(3)), (c.g(5), c.g(0.8))], 1), ALU[5])
    c.fill(line([(c.g(9.5), c.g(3)), (c.g(11), c.g(0.8))], 1), ALU[5])
    c.both(ellipse(c.g(cx), c.g(cy + 1), c.g(4), c.g(5)), CHAMELEON[1], CHAMELEON[2],
           1 if c.size < 20 else 1.5)
    c.both(circle(c.g(cx), c.g(cy - 4.5), c.g(2.2)), ALU[4], ALU[5])
    c.fill(box(c.g(cx) - 0.5, c.g(cy - 2.5), c.g(cx) + 0.5, c.g(cy + 5.5)), CHAMELEON[2])


def template(c):
    X0, Y0, X1, Y1 = c.q(2.5), c.q(1), c.q(13.5), c.q(15)
    c.fill(box(X0, Y0, X1, Y1), WHITE)
    dash = max(2, c.q(2))
    for x in range(X0, X1, dash * 2):
        c.fill(box(x, Y0, min(x + dash, X1), Y0 + 1), ALU[5])
        c.fill(box(x, Y1 - 1, min(x + dash, X1), Y1), ALU[5])
    for y in range(Y0, Y1, dash * 2):
        c.fill(box(X0, y, X0 + 1, min(y + dash, Y1)), ALU[5])
        c.fill(box(X1 - 1, y, X1, min(y + dash, Y1)), ALU[5])
    c.both(box(c.q(4.5), c.q(3), c.q(11.5), c.q(6)), SKY[1], SKY[2])
    text_lines(c, 4.5, 11.5, 8, 13, ALU[4], lengths=(1, 0.7, 0.9))


def form(c):
    X0, Y0, X1, Y1 = palm_form(c, 1.5, 1.5, 14.5, 14.5)
    palm_button(c, 3, 10, 9, 13)


def menu(c):
    X0, X1 = c.q(1), c.q(15)
    bar = box(X0, c.q(1), X1, c.q(4.5))
    c.both(bar, WHITE, BLACK)
    c.fill(box(X0 + c.q(1.5), c.q(1) + 1, X0 + c.q(6.5), c.q(4.5) - 1), BLACK)
    drop = box(X0 + c.q(1.5), c.q(4.5) - 1, c.q(12), c.q(15))
    c.fill(box(X0 + c.q(1.5) + 1, c.q(4.5), c.q(12) + 1, c.q(15) + 1), ALU[3])
    c.both(drop, WHITE, BLACK)
    text_lines(c, 4, 10.5, 6.5, 13.5, ALU[4], step=2.5)


def string(c):
    # closing quotation marks: a dot with its tail down to the left
    for x in (3, 7):
        c.fill(circle(c.g(x), c.g(3.2), c.g(1.7)), SKY[2])
        c.fill(line([(c.g(x + 1.1), c.g(3.6)), (c.g(x + 0.4), c.g(5.6)), (c.g(x - 1.2), c.g(7))],
                    c.g(1.3)), SKY[2])
    text_lines(c, 1.5, 14.5, 9, 14, ALU[4], step=2.5, lengths=(1, 0.65))


def alert(c):
    X0, Y0, X1, Y1 = palm_form(c, 1, 1.5, 15, 14.5, modal=True)
    bang_x = c.q(4.5)
    c.fill(box(bang_x, c.q(6.5), bang_x + max(2, c.q(1.5)), c.q(10)), BLACK)
    c.fill(box(bang_x, c.q(11), bang_x + max(2, c.q(1.5)), c.q(12.5)), BLACK)
    palm_button(c, 7.5, 9.5, 13, 12.5)


def bitmap(c):
    X0, Y0, X1, Y1 = c.q(1), c.q(2), c.q(15), c.q(14)
    c.fill(box(X0, Y0, X1, Y1), SKY[0])
    c.fill(circle(c.g(11), c.g(5.5), c.g(1.8)), BUTTER[1])
    c.fill(polygon([(X0, Y1), (X0, c.g(10)), (c.g(5), c.g(6.5)), (c.g(9), c.g(10.5)),
                    (c.g(11), c.g(9)), (X1, c.g(11.5)), (X1, Y1)]), CHAMELEON[2])
    c.stroke(box(X0, Y0, X1, Y1), ALU[4])


def source(c):
    page(c, 2.5, 1, 13.5, 15)
    source_lines(c, 4.5, 11.5, 5)


def main_source(c):
    source(c)
    star(c, 11.5, 11.8, 4)


def script(c):
    page(c, 2.5, 1, 13.5, 15)
    c.fill(box(c.q(4.5), c.q(3.5), c.q(8.5), c.q(5.5)), BLACK)
    c.fill(box(c.q(4.5), c.q(5.5) - 1, c.q(11.5), c.q(5.5)), BLACK)
    text_lines(c, 5.5, 11.5, 7.5, 13, PAGE_LINE, lengths=(1, 0.6, 0.8))


def extern(c):
    page(c, 1.5, 1, 11.5, 15)
    text_lines(c, 3.5, 9.5, 5, 13, PAGE_LINE, lengths=(1, 0.7, 0.8, 0.5, 0.9))
    arrow(c, [(7, 7.5), (11, 7.5), (11, 5), (15.5, 9), (11, 13), (11, 10.5), (7, 10.5)], PLUM)


def category(c):
    tag = polygon([(c.g(1), c.g(8)), (c.g(5.5), c.g(3)), (c.q(15), c.g(3)), (c.q(15), c.g(13)),
                   (c.g(5.5), c.g(13))])
    c.both(tag, ORANGE[0], ORANGE[2])
    c.both(circle(c.g(5), c.g(8), c.g(1.3)), WHITE, ORANGE[2])
    text_lines(c, 8, 13, 6.5, 9.5, ORANGE[2], step=3)


def haloed(c, strokes, colour):
    """Bare strokes with a light rim, so that they also read on a dark ground."""
    for points, width in strokes:
        c.fill(line(points, width + 2), WHITE, 0.75)
    for points, width in strokes:
        c.fill(line(points, width), colour)


def letter_a(c, x0, y0, x1, y1, width):
    mid = (x0 + x1) / 2
    bar = y0 + (y1 - y0) * 0.62
    return [([(c.g(x0), c.g(y1)), (c.g(mid), c.g(y0)), (c.g(x1), c.g(y1))], width),
            ([(c.g(x0 + (mid - x0) * 0.4), c.g(bar)), (c.g(x1 - (x1 - mid) * 0.4), c.g(bar))],
             width * 0.8)]


def font(c):
    width = max(1.6, c.g(1.6))
    haloed(c, letter_a(c, 1.8, 2, 9.5, 14, width), ALU[5])
    bowl = [(c.g(12) + c.g(2.2) * math.cos(a / 8 * math.pi), c.g(11.3) + c.g(2.2) * math.sin(a / 8 * math.pi))
            for a in range(17)]
    stem = [(c.g(14.3), c.g(8.6)), (c.g(14.3), c.g(13.8))]
    haloed(c, [(bowl, width * 0.8), (stem, width * 0.8)], SKY[2])


def string_table(c):
    X0, Y0, X1, Y1 = c.q(1), c.q(2), c.q(15), c.q(14)
    c.fill(box(X0, Y0, X1, Y1), WHITE)
    head = c.q(5)
    c.fill(box(X0, Y0, X1, head), SKY[0])
    rows = 3
    for i in range(1, rows):
        y = head + (Y1 - head) * i // rows
        c.fill(box(X0, y, X1, y + 1), ALU[2])
    c.fill(box(X0, head, X1, head + 1), ALU[4])
    c.fill(box(c.q(5.5), Y0, c.q(5.5) + 1, Y1), ALU[4])
    c.stroke(box(X0, Y0, X1, Y1), ALU[4])


def hex_dump(c):
    X0, Y0, X1, Y1 = c.q(1), c.q(1.5), c.q(15), c.q(14.5)
    c.both(box(X0, Y0, X1, Y1), WHITE, ALU[4])
    # rows of bytes, as in a dump: (rows, row pitch, byte width, byte pitch, height)
    rows, pitch, width, step, height = (4, 3, 3, 4, 1) if c.size < 20 else (5, 4, 5, 7, 2)
    top = (Y0 + Y1 - (rows - 1) * pitch - height) // 2
    left = (X0 + X1 - 2 * step - width) // 2
    for r in range(rows):
        for b in range(3):
            colour = PLUM[2] if (r + b) % 2 == 0 else SKY[2]
            x, y = left + b * step, top + r * pitch
            c.fill(box(x, y, x + width, y + height), colour)


def data(c):
    cx, a = c.g(8), c.g(6)
    top, bottom = c.g(3.5), c.g(12.5)
    b = c.g(2.2)
    body = union(box(cx - a, top, cx + a, bottom), ellipse(cx, bottom, a, b))
    c.fill(body, SKY[1])
    c.stroke(body, SKY[2], 1)
    for y in (6.5, 9.5):
        band = difference(ellipse(cx, c.g(y), a, b), ellipse(cx, c.g(y) - 1, a, b))
        c.fill(difference(band, box(0, 0, c.size, c.g(y))), SKY[2])
    c.both(ellipse(cx, top, a, b), SKY[0], SKY[2])


def integer(c):
    w = max(1.5, c.g(1.6))
    strokes = [([(c.g(x + 0.8), c.g(2)), (c.g(x - 0.8), c.g(14))], w) for x in (6, 10.5)]
    strokes += [([(c.g(2.5), c.g(y)), (c.g(14), c.g(y))], w) for y in (6, 10.5)]
    haloed(c, strokes, PLUM[2])


def section(c):
    folder(c, 1, 2.5, 15, 14)


def new_of(draw):
    def drawn(c):
        draw(c)
        plus_emblem(c)
    return drawn


def wand(c):
    c.fill(line([(c.g(2.5), c.g(13.5)), (c.g(10), c.g(6))], c.g(2.4)), ALU[5])
    c.fill(line([(c.g(8.6), c.g(7.4)), (c.g(10), c.g(6))], c.g(2.4) - 1), WHITE)
    sparkles = [(12, 3.5, 3), (6, 3, 1.8), (13, 9.5, 1.8)]
    for x, y, r in sparkles:
        points = []
        for i in range(8):
            radius = c.g(r) if i % 2 == 0 else c.g(r) * 0.3
            angle = math.radians(-90 + 45 * i)
            points.append((c.g(x) + radius * math.cos(angle), c.g(y) + radius * math.sin(angle)))
        c.both(polygon(points), BUTTER[0], BUTTER[2])


def compile_resources(c):
    script(c)
    gear(c, 11.3, 11.3, 4.3)


def compile_units(c):
    source(c)
    gear(c, 11.3, 11.3, 4.3)


def link(c):
    w = 1.5 if c.size < 20 else 2.2
    for cx, cy, colour in ((5.5, 10.5, ALU[4]), (10.5, 5.5, SKY[2])):
        ring = rotated(box(c.g(cx - 4.2), c.g(cy - 2.2), c.g(cx + 4.2), c.g(cy + 2.2), c.g(2.2)),
                       c.g(cx), c.g(cy), -45)
        c.stroke(ring, colour, w)


def build_all(c):
    hammer(c, 8.5, 8.5, 1.25)


def make(c):
    page(c, 1.5, 1, 11.5, 15)
    text_lines(c, 3.5, 9.5, 5, 13, PAGE_LINE, lengths=(1, 0.6, 0.9, 0.7, 0.8))
    hammer(c, 11.5, 11.5, 0.8)


def build_extern(c):
    arrow(c, [(1, 3.5), (5.5, 3.5), (5.5, 1), (10, 5), (5.5, 9), (5.5, 6.5), (1, 6.5)], PLUM)
    hammer(c, 9.5, 10, 0.95)


def process_stop(c):
    r = c.g(7)
    points = [(c.g(8) + r * math.cos(math.radians(22.5 + 45 * i)),
               c.g(8) + r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    c.both(polygon(points), SCARLET[1], SCARLET[2], 1 if c.size < 20 else 1.5)
    w = max(1.6, c.g(1.8))
    c.fill(line([(c.g(5.3), c.g(5.3)), (c.g(10.7), c.g(10.7))], w), WHITE)
    c.fill(line([(c.g(10.7), c.g(5.3)), (c.g(5.3), c.g(10.7))], w), WHITE)


def preferences(c):
    for i, knob in enumerate((10, 5, 8)):
        x = c.q(3 + i * 5)
        c.fill(box(x - 1, c.q(1.5), x + 1, c.q(14.5)), ALU[4])
        y = c.q(knob)
        c.both(box(x - c.q(2), y - c.q(1.5), x + c.q(2), y + c.q(1.5), c.g(0.5)), SKY[0], SKY[2])


def emulator(c):
    handheld(c, 3, 1, 13, 15)


def install(c):
    handheld(c, 4.5, 5, 13.5, 15.5)
    arrow(c, [(3, 0.5), (7, 0.5), (7, 4.5), (9.5, 4.5), (5, 9.5), (0.5, 4.5), (3, 4.5)], CHAMELEON)


def font_editor(c):
    X0, Y0, X1, Y1 = c.q(1), c.q(1), c.q(15), c.q(15)
    c.fill(box(X0, Y0, X1, Y1), WHITE)
    glyph = ["..#..", ".#.#.", "#...#", "#####", "#...#", "#...#"]
    cells_x, cells_y = 6, 7
    step = (X1 - X0) // cells_x
    for j in range(cells_y + 1):
        y = Y0 + j * step
        c.fill(box(X0, y, X0 + step * cells_x, y + 1), ALU[1])
    for i in range(cells_x + 1):
        x = X0 + i * step
        c.fill(box(x, Y0, x + 1, Y0 + step * cells_y), ALU[1])
    for j, row in enumerate(glyph):
        for i, bit in enumerate(row):
            if bit == "#":
                x, y = X0 + (i + 0.5) * step, Y0 + (j + 0.5) * step
                c.fill(box(math.floor(x - step / 2) + 1, math.floor(y - step / 2) + 1,
                           math.floor(x + step / 2), math.floor(y + step / 2)), BLACK)


def window_layout(c):
    X0, Y0, X1, Y1 = c.q(1), c.q(1.5), c.q(15), c.q(14.5)
    c.both(box(X0, Y0, X1, Y1), ALU[1], ALU[4])
    c.fill(box(X0 + 1, Y0 + 1, X1 - 1, Y0 + c.q(2.5)), SKY[1])
    split = c.q(5.5)
    bottom = c.q(10.5)
    c.both(box(X0 + 1, Y0 + c.q(2.5), split, bottom + 1), WHITE, ALU[3])
    c.both(box(split - 1, Y0 + c.q(2.5), X1 - 1, bottom + 1), WHITE, ALU[3])
    c.both(box(X0 + 1, bottom, X1 - 1, Y1 - 1), ALU[0], ALU[3])


def quillane(c):
    """A Palm handheld with the Quillane quill writing on its screen."""
    handheld(c, 2, 1.5, 12, 15.5)
    shaft = [(c.g(5.2), c.g(10.6)), (c.g(15), c.g(0.8))]
    vane = polygon([(c.g(7), c.g(8.8)), (c.g(9.2), c.g(4.4)), (c.g(13.2), c.g(0.6)),
                    (c.g(15.6), c.g(0.4)), (c.g(15.4), c.g(2.8)), (c.g(11.6), c.g(6.8)),
                    (c.g(7.2), c.g(9))])
    c.both(vane, (102, 153, 255), SKY[2], 1 if c.size < 32 else c.g(0.5))
    c.fill(line(shaft, max(1, c.g(0.7))), (0, 51, 153))
    c.fill(polygon([(c.g(4.4), c.g(11.6)), (c.g(5.4), c.g(9.8)), (c.g(6.2), c.g(10.6))]),
           (51, 0, 0))


ICONS = {
    "document-new": document_new,
    "document-open": document_open,
    "document-save": document_save,
    "project-open": project_open,
    "edit-undo": turn(False),
    "edit-redo": turn(True),
    "edit-cut": edit_cut,
    "edit-copy": edit_copy,
    "edit-paste": edit_paste,
    "edit-find": edit_find,
    "find-next": find_next,
    "grid": grid,
    "form-border": form_border,
    "zoom-1": zoom("1"),
    "zoom-2": zoom("2"),
    "zoom-3": zoom("3"),
    "debugger": debugger,
    "template": template,
    "new-form": new_of(form),
    "new-menu": new_of(menu),
    "new-string": new_of(string),
    "new-alert": new_of(alert),
    "new-bitmap": new_of(bitmap),
    "new-category": new_of(category),
    "new-font": new_of(font),
    "build-extern": build_extern,
    "generate": wand,
    "compile-resources": compile_resources,
    "compile-units": compile_units,
    "link": link,
    "build-all": build_all,
    "make": make,
    "process-stop": process_stop,
    "preferences": preferences,
    "emulator": emulator,
    "install": install,
    "font-editor": font_editor,
    "window-layout": window_layout,
    "section": section,
    "form": form,
    "menu": menu,
    "string": string,
    "alert": alert,
    "bitmap": bitmap,
    "source": source,
    "main-source": main_source,
    "script": script,
    "extern": extern,
    "category": category,
    "font": font,
    "string-table": string_table,
    "hex": hex_dump,
    "data": data,
    "integer": integer,
}


def render(draw, size):
    c = Icon(size)
    draw(c)
    return c.pixels()


def write(path, rows):
    with open(path, "wb") as out:
        out.write(png_bytes(rows))


def sheet(path, scale=4):
    """Every icon at both sizes, magnified, on light and dark ground, for review."""
    drawings = list(ICONS.values()) + [quillane]
    cell = 24 * scale + 8
    columns = 8
    lines = (len(drawings) + columns - 1) // columns
    width = columns * cell * 2
    grounds = ((236, 236, 236), (60, 60, 60))
    out = []
    for ground in grounds:
        out += [[ground] * width for _ in range(lines * cell)]
    for n, draw in enumerate(drawings):
        for s, size in enumerate(SIZES):
            rows = render(draw, size)
            for band in range(len(grounds)):
                ox = (n % columns) * cell * 2 + s * cell + 4
                oy = band * lines * cell + (n // columns) * cell + 4
                for y in range(size * scale):
                    target = out[oy + y]
                    for x in range(size * scale):
                        *rgb, a = rows[y // scale][x // scale]
                        base = target[ox + x]
                        target[ox + x] = tuple((v * a + b * (255 - a)) // 255
                                               for v, b in zip(rgb, base))
    write(path, [[px + (255,) for px in row] for row in out])


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "icons")
    if len(sys.argv) == 3 and sys.argv[1] == "--sheet":
        sheet(sys.argv[2])
        return
    os.makedirs(root, exist_ok=True)
    for name, draw in ICONS.items():
        for size in SIZES:
            write(os.path.join(root, f"{name}-{size}.png"), render(draw, size))
    for size in APP_SIZES:
        write(os.path.join(root, f"quillane-{size}.png"), render(quillane, size))


if __name__ == "__main__":
    main()
