#!/usr/bin/env python3
"""Draws the caption glyph buttons of the skinned frames (minimise and close,
14 x 14, for the own edition and for the others) and the hand cursor of the
track-look buttons. The .bmp and .cur files are committed; run this only to
change the drawing.

The caption-button bar copies these pictures as they are, without a key
colour, onto the caption at 4 pixels from the window's top; so the pixels
outside the rounded face are the caption's own colour at those rows (the
captions of make-skin.py), not the key colour."""
import importlib
import os
import struct

from bmpfile import write_bmp

HERE = os.path.dirname(os.path.abspath(__file__))
SKIN = importlib.import_module("make-skin")
SIZE = 14
TOP = 4  # the buttons' top row in the window


def caption_rows(theme, height):
    """The caption colours behind the button's top and bottom rows, of a
    caption drawn by make-skin.py's caption() with that height."""
    steps = height - 2
    return tuple(SKIN.mix(theme["top"], theme["bottom"], row / steps) for row in (TOP, TOP + SIZE - 1))


OWN_CAPTION = caption_rows(SKIN.OWN, 22)
OTHER_CAPTION = caption_rows(SKIN.OTHER, 21)

# id: (glyph, face, border, glyph colour, caption colours behind the corners)
BUTTONS = {
    3143: ("minimise", (0x7E, 0x9C, 0xC4), (0x3C, 0x5A, 0x86), (0xFF, 0xFF, 0xFF), OTHER_CAPTION),
    3147: ("close", (0xC8, 0x5A, 0x4E), (0x82, 0x2C, 0x24), (0xFF, 0xFF, 0xFF), OTHER_CAPTION),
    3423: ("minimise", (0xE4, 0xEA, 0xEC), (0x8A, 0x94, 0x98), (0x40, 0x48, 0x4C), OWN_CAPTION),
    3424: ("close", (0xE4, 0xEA, 0xEC), (0x8A, 0x94, 0x98), (0xB0, 0x30, 0x28), OWN_CAPTION),
}


def glyph_pixel(glyph, x, y):
    if glyph == "minimise":
        return 4 <= x <= 9 and 9 <= y <= 10
    # close: two diagonals, two pixels thick
    return 3 <= x <= 10 and 3 <= y <= 10 and (0 <= x - y <= 1 or 0 <= (13 - x) - y <= 1)


def button(glyph, face, border, ink, caption):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            corner = (x in (0, SIZE - 1)) and (y in (0, SIZE - 1))
            edge = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            if corner:
                row.append(caption[0 if y == 0 else 1])
            elif edge:
                row.append(border)
            elif glyph_pixel(glyph, x, y):
                row.append(ink)
            else:
                row.append(face)
        rows.append(row)
    return rows


# A pointing hand, 32 x 32: '#' black outline, '.' white inside.
HAND = [
    "     ##",
    "    #..#",
    "    #..#",
    "    #..#",
    "    #..#",
    "    #..###",
    "    #..#..###",
    "    #..#..#..##",
    " ## #..#..#..#.#",
    "#..##........#.#",
    "#...#..........#",
    " #..#..........#",
    "  #............#",
    "  #...........#",
    "   #..........#",
    "   #.........#",
    "    #........#",
    "    #........#",
    "    ##########",
]
HOTSPOT = (6, 0)


def write_cursor(path):
    w = h = 32
    xor = bytearray(4 * h)   # 1 = white where the AND mask is 0
    mask = bytearray(b"\xff" * (4 * h))  # 1 = see-through
    for y, line in enumerate(HAND):
        for x, c in enumerate(line):
            if c in "#.":
                row = h - 1 - y
                mask[row * 4 + x // 8] &= ~(0x80 >> (x % 8)) & 0xFF
                if c == ".":
                    xor[row * 4 + x // 8] |= 0x80 >> (x % 8)
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + palette + bytes(xor) + bytes(mask)
    head = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", w, h, 2, 0, HOTSPOT[0], HOTSPOT[1], len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(head + entry + image)


if __name__ == "__main__":
    for rid, (glyph, face, border, ink, caption) in BUTTONS.items():
        write_bmp(os.path.join(HERE, "look-%d.bmp" % rid), button(glyph, face, border, ink, caption))
    write_cursor(os.path.join(HERE, "..", "cursors", "hand-331.cur"))
