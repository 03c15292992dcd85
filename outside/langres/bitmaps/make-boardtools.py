#!/usr/bin/env python3
"""Draws the whiteboard's tool pictures as room-<id>.bmp (pure blue is
see-through): the faces of the room's five board buttons (24 x 24) and the
width and style entries of the tool palette (21 x 21). The tool faces are
the palette's tool entries too. The .bmp files are committed; run this only
to change the drawing."""
import math
import os

from bmpfile import write_bmp

KEY = (0, 0, 255)
INK = (40, 50, 70)
FILL = (120, 170, 230)
WHITE = (255, 255, 255)


def canvas(side):
    return [[KEY] * side for _ in range(side)]


def dot(img, x, y, c):
    if 0 <= y < len(img) and 0 <= x < len(img[0]):
        img[y][x] = c


def line(img, x0, y0, x1, y1, c, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        for d in range(width):
            dot(img, x, y + d - width // 2, c)


def box(img, x0, y0, x1, y1, c, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if y in (y0, y1) or x in (x0, x1):
                if c:
                    dot(img, x, y, c)
            elif fill:
                dot(img, x, y, fill)


def oval(img, cx, cy, rx, ry, c, fill=None):
    for y in range(len(img)):
        for x in range(len(img[0])):
            d = math.hypot((x - cx) / rx, (y - cy) / ry)
            if abs(d - 1) < 0.12:
                dot(img, x, y, c)
            elif fill and d < 1:
                dot(img, x, y, fill)


def arrow(img):
    for y in range(4, 18):
        for x in range(6, 6 + (y - 4) // 2 + 1):
            dot(img, x, y, INK)
    line(img, 10, 14, 14, 20, INK, 2)


def pen(img):
    line(img, 5, 18, 17, 6, INK, 2)
    line(img, 4, 20, 5, 18, (200, 30, 30), 2)


def text(img):
    line(img, 6, 5, 17, 5, INK, 2)
    line(img, 11, 5, 11, 19, INK, 2)


def straight(img):
    line(img, 4, 19, 19, 4, INK, 2)


def ellipse(img):
    oval(img, 11.5, 12, 8, 6, INK)


def rectangle(img):
    box(img, 4, 6, 19, 17, INK)


def polygon(img):
    corners = [(5, 18), (9, 5), (19, 9), (15, 19)]
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        line(img, x0, y0, x1, y1, INK)


def curve(img):
    for i in range(41):
        t = i / 40
        x = (1 - t) ** 3 * 4 + 3 * (1 - t) ** 2 * t * 8 + 3 * (1 - t) * t * t * 16 + t ** 3 * 20
        y = (1 - t) ** 3 * 18 + 3 * (1 - t) ** 2 * t * 0 + 3 * (1 - t) * t * t * 24 + t ** 3 * 6
        dot(img, round(x), round(y), INK)


def widths(img):
    for y, w in ((6, 1), (11, 2), (17, 4)):
        line(img, 4, y, 19, y, INK, w)


def font(img):
    line(img, 5, 19, 11, 4, INK); line(img, 11, 4, 17, 19, INK); line(img, 8, 13, 14, 13, INK)


def colour(img):
    box(img, 4, 4, 19, 19, INK, (200, 40, 40))


def styles(img):
    box(img, 4, 4, 12, 12, INK); box(img, 11, 11, 19, 19, INK, FILL)


def fill_colour(img):
    box(img, 4, 4, 19, 19, INK, (240, 200, 0)); box(img, 8, 8, 15, 15, None, (40, 80, 220))


def width_entry(w):
    return lambda img: line(img, 3, 10, 17, 10, INK, w)


def pen_width_entry(w):
    return lambda img: line(img, 4, 15, 16, 5, INK, w)


STYLES = [lambda img: box(img, 4, 4, 16, 16, INK),
          lambda img: box(img, 4, 4, 16, 16, INK, FILL),
          lambda img: box(img, 4, 4, 16, 16, None, FILL)]

# (id, side, drawing): the numbers the room's board buttons and palette load.
PICTURES = [(3589 + tool, 24, draw) for tool, draw in enumerate(
    [arrow, pen, text, straight, ellipse, rectangle, polygon, curve])]
PICTURES += [(3597, 24, colour), (3598, 24, fill_colour), (3599, 24, colour), (3600, 24, styles),
             (3601, 24, widths), (3602, 24, widths), (3603, 24, font)]
# Widths 6, 4, 2 and 1 of the pen, then of the other tools.
PICTURES += [(3612 + i, 21, pen_width_entry(w)) for i, w in enumerate((6, 4, 2, 1))]
PICTURES += [(3616 + i, 21, width_entry(w)) for i, w in enumerate((6, 4, 2, 1))]
PICTURES += [(3620 + i, 21, draw) for i, draw in enumerate(STYLES)]

here = os.path.dirname(os.path.abspath(__file__))
for number, side, draw in PICTURES:
    img = canvas(side)
    draw(img)
    write_bmp(os.path.join(here, "room-%d.bmp" % number), img)
