#!/usr/bin/env python3
"""Draws the pictures of a chat room's tool buttons (24 x 24, pure blue is
see-through) as room-<id>.bmp: each button has an off and an on picture.
The .bmp files are committed; run this only to change the drawing."""
import math
import os

from bmpfile import write_bmp

SIDE = 24
KEY = (0, 0, 255)
INK = (40, 50, 70)
ON = (20, 80, 170)


def canvas():
    return [[KEY] * SIDE for _ in range(SIDE)]


def dot(img, x, y, c):
    if 0 <= x < SIDE and 0 <= y < SIDE:
        img[y][x] = c


def line(img, x0, y0, x1, y1, c):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        dot(img, round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)


def box(img, x0, y0, x1, y1, c, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = y in (y0, y1) or x in (x0, x1)
            if edge:
                dot(img, x, y, c)
            elif fill:
                dot(img, x, y, fill)


def ring(img, cx, cy, r, c, fill=None):
    for y in range(SIDE):
        for x in range(SIDE):
            d = math.hypot(x - cx, y - cy)
            if abs(d - r) < 0.6:
                dot(img, x, y, c)
            elif fill and d < r:
                dot(img, x, y, fill)


# 5 x 7 letters, doubled.
LETTERS = {
    "B": ["1110", "1001", "1001", "1110", "1001", "1001", "1110"],
    "I": ["111", "010", "010", "010", "010", "010", "111"],
    "A": ["0110", "1001", "1001", "1111", "1001", "1001", "1001"],
}


def letter(img, ch, x0, y0, c, slant=False, scale=2):
    for row, bits in enumerate(LETTERS[ch]):
        shift = (6 - row) // 2 if slant else 0
        for col, bit in enumerate(bits):
            if bit == "1":
                for dy in range(scale):
                    for dx in range(scale):
                        dot(img, x0 + shift + col * scale + dx, y0 + row * scale + dy, c)


def smile(img, c):
    ring(img, 12, 12, 8, c, (255, 214, 0))
    dot(img, 9, 9, c); dot(img, 15, 9, c)
    for x in range(8, 17):
        dot(img, x, 14 + round(((x - 12) ** 2) / -8 + 2), c)


def board(img, c):
    box(img, 4, 5, 19, 17, c, (255, 255, 255))
    line(img, 7, 14, 12, 9, c); line(img, 12, 9, 16, 12, c)
    line(img, 11, 18, 9, 21, c); line(img, 13, 18, 15, 21, c)


def macro(img, c):
    box(img, 4, 4, 19, 19, c, (255, 255, 255))
    for y in (8, 12, 16):
        line(img, 7, y, 16, y, c)


def clear(img, c):
    box(img, 4, 4, 19, 19, c, (255, 255, 255))
    line(img, 8, 8, 15, 15, (200, 30, 30)); line(img, 15, 8, 8, 15, (200, 30, 30))


def save(img, c):
    box(img, 4, 4, 19, 19, c, (120, 150, 200))
    box(img, 8, 4, 15, 9, c, (255, 255, 255))
    box(img, 7, 13, 16, 19, c, (230, 230, 230))


def clock(img, c):
    ring(img, 12, 12, 8, c, (255, 255, 255))
    line(img, 12, 12, 12, 7, c); line(img, 12, 12, 16, 12, c)


def size(img, c):
    letter(img, "A", 3, 5, c)
    letter(img, "A", 14, 11, c, scale=1)


def colours(img, c):
    box(img, 4, 4, 11, 11, c, (220, 40, 40)); box(img, 12, 4, 19, 11, c, (40, 160, 40))
    box(img, 4, 12, 11, 19, c, (40, 80, 220)); box(img, 12, 12, 19, 19, c, (240, 200, 0))


def backdrop(img, c):
    box(img, 3, 5, 20, 18, c, (200, 225, 250))
    line(img, 6, 9, 17, 9, c); line(img, 6, 13, 14, 13, c)


def follow(img, c):
    line(img, 5, 12, 18, 12, c); line(img, 14, 8, 18, 12, c); line(img, 14, 16, 18, 12, c)
    box(img, 3, 4, 9, 8, c)


def send(img, c):
    box(img, 3, 6, 11, 17, c, (255, 255, 255))
    line(img, 12, 12, 20, 12, c); line(img, 17, 9, 20, 12, c); line(img, 17, 15, 20, 12, c)


def follow_other(img, c):
    box(img, 12, 6, 20, 17, c, (255, 255, 255))
    line(img, 3, 12, 11, 12, c); line(img, 8, 9, 11, 12, c); line(img, 8, 15, 11, 12, c)


def both(img, c):
    box(img, 8, 7, 15, 16, c, (255, 255, 255))
    line(img, 2, 10, 7, 10, c); line(img, 5, 8, 7, 10, c); line(img, 5, 12, 7, 10, c)
    line(img, 16, 13, 21, 13, c); line(img, 19, 11, 21, 13, c); line(img, 19, 15, 21, 13, c)


def led(img, c):
    box(img, 4, 9, 19, 19, c, (255, 230, 150))
    ring(img, 12, 8, 4, c)
    box(img, 10, 13, 13, 16, c, c)


# (off id, on id, drawing): the numbers the room's buttons load.
TOOLS = [
    (3547, 3548, board), (3549, 3550, follow), (3554, 3553, send), (3556, 3555, follow_other),
    (3560, 3559, both), (3552, 3551, led), (3557, 3558, smile), (3565, 3566, macro),
    (3563, 3564, clear), (3567, 3568, save), (3569, 3570, clock),
    (3571, 3572, lambda img, c: letter(img, "B", 8, 5, c)),
    (3574, 3573, lambda img, c: letter(img, "I", 8, 5, c, slant=True)),
    (3576, 3575, size), (3578, 3577, colours), (3580, 3579, backdrop),
]

here = os.path.dirname(os.path.abspath(__file__))
for off, on, draw in TOOLS:
    for number, colour in ((off, INK), (on, ON)):
        img = canvas()
        draw(img, colour)
        write_bmp(os.path.join(here, "room-%d.bmp" % number), img)
