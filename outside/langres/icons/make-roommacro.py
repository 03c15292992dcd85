#!/usr/bin/env python3
"""Draws the two 16 x 16 icons of a room's macro list: an abbreviation
(3454, a speech line) and a hot key (3455, a key cap), as room-<id>.ico.
The .ico files are committed; run this only to change the drawing."""
import struct

INK = (40, 50, 70, 255)
CAP = (236, 239, 244, 255)
NONE = (0, 0, 0, 0)


def write_ico(path, rows):
    size = len(rows)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask = b"\0" * (4 * size)  # 32-bit rows of the AND mask; alpha decides
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = info + pixels + mask
    head = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22)
    with open(path, "wb") as f:
        f.write(head + image)


abbreviation = [[NONE] * 16 for _ in range(16)]
for y in range(2, 11):
    for x in range(1, 15):
        edge = y in (2, 10) or x in (1, 14)
        abbreviation[y][x] = INK if edge else CAP
for x in range(4, 12):
    abbreviation[5][x] = abbreviation[7][x] = INK
for d in range(3):
    abbreviation[11 + d][4 + d] = INK
write_ico("room-3454.ico", abbreviation)

hotkey = [[NONE] * 16 for _ in range(16)]
for y in range(2, 14):
    for x in range(2, 14):
        edge = y in (2, 13) or x in (2, 13)
        hotkey[y][x] = INK if edge else CAP
for y in range(5, 11):
    hotkey[y][6] = INK
for d in range(3):
    hotkey[8 - d][7 + d] = hotkey[8 + d][7 + d] = INK
write_ico("room-3455.ico", hotkey)
