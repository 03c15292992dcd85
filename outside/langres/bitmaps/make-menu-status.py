#!/usr/bin/env python3
"""Draws the menu pictures of the buddies' presence states (16 x 16): a
round face in the colour of each state. The .bmp files are committed; run
this only to change the drawing. Pixels around the face are pure blue, the
key colour."""
import os

from bmpfile import write_bmp

HERE = os.path.dirname(os.path.abspath(__file__))
KEY = (0x00, 0x00, 0xFF)
OUTLINE = (0x30, 0x30, 0x30)

# Bitmap id, face colour, mark drawn on the face.
STATES = [
    (3470, (0x40, 0xC0, 0x40), None),        # online
    (3471, (0xA0, 0xA0, 0xA0), None),        # offline
    (3472, (0x60, 0x90, 0xE0), 'dots'),      # waiting
    (3473, (0xE0, 0x40, 0x40), 'bar'),       # busy
    (3474, (0x90, 0x70, 0xC0), 'drop'),      # sad
    (3475, (0xE8, 0xB0, 0x30), 'dots'),      # absent
    (3480, (0x40, 0xB0, 0xB0), 'phone'),     # on the phone
]


def face(colour, mark):
    rows = [[KEY] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            d = (x - 7.5) ** 2 + (y - 7.5) ** 2
            if d <= 49:
                rows[y][x] = OUTLINE if d > 36 else colour
    white = (0xFF, 0xFF, 0xFF)
    if mark == 'bar':
        for x in range(4, 12):
            rows[7][x] = rows[8][x] = white
    elif mark == 'dots':
        for x in (5, 8, 11):
            rows[8][x] = white
    elif mark == 'drop':
        for y in range(5, 10):
            rows[y][8] = white
    elif mark == 'phone':
        for x in range(5, 11):
            rows[5][x] = white
        for y in range(5, 11):
            rows[y][5] = white
        for x in range(5, 11):
            rows[10][x] = white
    return rows


for ident, colour, mark in STATES:
    write_bmp(os.path.join(HERE, 'menu-%d.bmp' % ident), face(colour, mark))
