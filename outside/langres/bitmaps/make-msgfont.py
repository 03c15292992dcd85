#!/usr/bin/env python3
"""Draws the pictures of the message windows' font row (bold, italic, size,
colour, macro and image panel switches; a pressed and a normal face each,
pure blue see-through) and the 15 swatches of the colour menu, as
msg-<id>.bmp. The .bmp files are committed; run this only to change the
drawing."""
from bmpfile import write_bmp

KEY = (0, 0, 255)
INK = (40, 50, 70)
EDGE = (150, 160, 175)
FACE = (236, 239, 244)
DOWN = (200, 214, 236)

GLYPHS = {
    "B": ["1110", "1001", "1001", "1110", "1001", "1001", "1110"],
    "I": ["111", "010", "010", "010", "010", "010", "111"],
    "A": ["0110", "1001", "1001", "1111", "1001", "1001", "1001"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
}


def button(width, pressed):
    img = [[KEY] * width for _ in range(21)]
    for y in range(1, 20):
        for x in range(1, width - 1):
            edge = y in (1, 19) or x in (1, width - 2)
            img[y][x] = EDGE if edge else (DOWN if pressed else FACE)
    return img


def glyph(img, ch, x0, y0, scale=2, slant=False):
    for row, bits in enumerate(GLYPHS[ch]):
        shift = (6 - row) // 2 if slant else 0
        for col, bit in enumerate(bits):
            if bit == "1":
                for dy in range(scale):
                    for dx in range(scale):
                        img[y0 + row * scale + dy][x0 + shift + col * scale + dx] = INK


def arrow(img, x0, y0):
    for i in range(3):
        for x in range(x0 + i, x0 + 5 - i):
            img[y0 + i][x] = INK


def swatch_box(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = INK if y in (y0, y1) or x in (x0, x1) else colour


def picture(kind, pressed):
    if kind == "bold":
        img = button(24, pressed); glyph(img, "B", 8, 4)
    elif kind == "italic":
        img = button(24, pressed); glyph(img, "I", 7, 4, slant=True)
    elif kind == "size":
        img = button(29, pressed); glyph(img, "A", 5, 4); arrow(img, 19, 9)
    elif kind == "colour":
        img = button(29, pressed); swatch_box(img, 5, 5, 16, 15, (220, 40, 40)); arrow(img, 19, 9)
    elif kind == "macro":
        img = button(24, pressed)
        for y in (6, 10, 14):
            for x in range(6, 18):
                img[y][x] = INK
    else:  # image panel: a smiling face
        img = button(24, pressed)
        for y in range(21):
            for x in range(24):
                d = ((x - 12) ** 2 + (y - 10) ** 2) ** 0.5
                if abs(d - 6) < 0.7:
                    img[y][x] = INK
                elif d < 6:
                    img[y][x] = (255, 214, 0)
        img[8][10] = img[8][14] = INK
        for x in range(9, 16):
            img[12 + (1 if 10 < x < 14 else 0)][x] = INK
    return img


# normal, pressed ids of each button
BUTTONS = {"bold": (3163, 3164), "italic": (3171, 3172), "size": (3169, 3170),
           "colour": (3167, 3168), "macro": (3501, 3502), "image": (3312, 3334)}
for kind, (normal, pressed) in BUTTONS.items():
    write_bmp(f"msg-{normal}.bmp", picture(kind, False))
    write_bmp(f"msg-{pressed}.bmp", picture(kind, True))

# The colour menu, in the order of its commands 6110..6124 (0x00BBGGRR).
COLOURS = [0x000000, 0x808080, 0xB6B6B6, 0x000080, 0x0000FF, 0x008080, 0x00EBEB, 0x008000,
           0x00EB00, 0x808000, 0xEBEB00, 0x800000, 0xFF0000, 0x800080, 0xFF00FF]
for i, bgr in enumerate(COLOURS):
    rgb = (bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF)
    img = [[(255, 255, 255)] * 40 for _ in range(14)]
    swatch_box(img, 1, 1, 38, 12, rgb)
    write_bmp(f"msg-{3242 + i}.bmp", img)
