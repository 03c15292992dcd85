#!/usr/bin/env python3
"""Draws the default avatars of the chat rooms (a strip of 18 x 18 heads,
bitmap 3546) and the avatar picker's radio marks (12 x 12, on 3604 and off
3605). The .bmp files are committed; run this only to change the drawing.
Pure blue is the key colour."""
import os

from bmpfile import write_bmp

HERE = os.path.dirname(os.path.abspath(__file__))
KEY = (0x00, 0x00, 0xFF)
OUTLINE = (0x30, 0x30, 0x30)
SKIN = (0xF6, 0xD0, 0xA8)

# Hair and shirt colours: the first 15 heads have short hair, the next 15
# long hair (where a woman's rooms start).
HAIR = [(0x30, 0x20, 0x10), (0x80, 0x50, 0x20), (0xD0, 0xA0, 0x40), (0x60, 0x60, 0x60), (0xA0, 0x30, 0x20)]
SHIRT = [(0x40, 0x80, 0xE0), (0xE0, 0x50, 0x50), (0x50, 0xB0, 0x50)]


def head(hair, shirt, long_hair):
    rows = [[KEY] * 18 for _ in range(18)]
    for y in range(18):
        for x in range(18):
            face = (x - 8.5) ** 2 / 20.0 + (y - 7.0) ** 2 / 25.0
            if y >= 14 and 3 <= x <= 14:
                rows[y][x] = shirt
            elif face <= 1.0:
                top = y <= 4 or (long_hair and (x <= 4 or x >= 13) and y <= 12)
                rows[y][x] = hair if top else SKIN
            elif long_hair and face <= 1.5 and y <= 13:
                rows[y][x] = hair
    for x in (6, 11):
        rows[7][x] = OUTLINE
    for x in range(7, 11):
        rows[11][x] = OUTLINE
    return rows


def strip():
    heads = []
    for long_hair in (False, True):
        for i in range(15):
            heads.append(head(HAIR[i % len(HAIR)], SHIRT[i // len(HAIR)], long_hair))
    return [sum((h[y] for h in heads), []) for y in range(18)]


def radio(on):
    rows = [[KEY] * 12 for _ in range(12)]
    for y in range(12):
        for x in range(12):
            d = (x - 5.5) ** 2 + (y - 5.5) ** 2
            if d <= 30:
                rows[y][x] = OUTLINE if d > 20 else (0xFF, 0xFF, 0xFF)
            if on and d <= 6:
                rows[y][x] = (0x20, 0x60, 0xC0)
    return rows


write_bmp(os.path.join(HERE, "avatars-3546.bmp"), strip())
write_bmp(os.path.join(HERE, "avatar-radio-3604.bmp"), radio(True))
write_bmp(os.path.join(HERE, "avatar-radio-3605.bmp"), radio(False))
