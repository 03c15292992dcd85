#!/usr/bin/env python3
"""Draws the twelve 3 x 21 chunks of the drawn button faces (left cap, tile,
right cap for pressed, normal, focused and disabled). The .bmp files are
committed; run this only to change the drawing.

Corner pixels are pure blue, the key colour that the face drawing leaves
see-through. The chunks are stored in several depths (8-bit with a full and
with a short colour table, 4-bit, 1-bit, 24-bit) as resource editors save
them, so every colour-table layout the loader reads is in use."""
import os
import struct

KEY = (0x00, 0x00, 0xFF)
HEIGHT = 21


def grey(v):
    return (v, v, v)


def gradient(top, bottom, steps=6):
    """A face colour per row, in a few bands so that 16 colours suffice."""
    rows = []
    for y in range(HEIGHT - 2):
        band = min(steps - 1, y * steps // (HEIGHT - 2))
        rows.append(tuple(top[i] + (bottom[i] - top[i]) * band // (steps - 1) for i in range(3)))
    return rows


STYLES = {
    # name: (border, highlight, shadow, face rows)
    "pressed": (grey(0x5A), grey(0xA0), grey(0xE8), gradient(grey(0xD0), grey(0xE8))),
    "normal": (grey(0x7A), grey(0xFF), grey(0xC8), gradient(grey(0xFF), grey(0xE3))),
    "focused": ((0x2E, 0x6B, 0xD1), (0xC8, 0xDC, 0xF8), grey(0xC8), gradient(grey(0xFF), grey(0xE3))),
    "disabled": (grey(0xB4), grey(0xF2), grey(0xF2), [grey(0xF2)] * (HEIGHT - 2)),
}

# Resource ids: (left cap, tile, right cap).
IDS = {"pressed": (425, 424, 426), "normal": (428, 427, 429), "focused": (471, 470, 469),
       "disabled": (464, 465, 463)}

# Stored depth per style and chunk; 0 colours used means the full table.
FORMATS = {
    "pressed": [(8, 0)] * 3,
    "normal": [(8, -1)] * 3,          # -1: exactly the colours used
    "focused": [(4, 0)] * 3,
    "disabled": [(24, 0), (1, 0), (24, 0)],
}


def chunks(style):
    border, light, shadow, face = STYLES[style]
    left, tile, right = [], [], []
    for y in range(HEIGHT):
        edge = y in (0, HEIGHT - 1)
        f = None if edge else face[y - 1]
        left.append([KEY if edge else border, border if edge else light, border if edge else f])
        tile.append([border if edge else f] * 3)
        right.append([border if edge else f, border if edge else shadow, KEY if edge else border])
    return left, tile, right


def bmp(pixels, bits, used):
    width, height = len(pixels[0]), len(pixels)
    table = []
    if bits <= 8:
        for row in pixels:
            for p in row:
                if p not in table:
                    table.append(p)
        assert len(table) <= (1 << bits), (bits, len(table))
        clr_used = len(table) if used == -1 else used
        stored = table + [(0, 0, 0)] * (((1 << bits) if clr_used == 0 else clr_used) - len(table))
    else:
        clr_used, stored = 0, []
    stride = (width * bits + 31) // 32 * 4
    data = b""
    for row in reversed(pixels):
        if bits == 24:
            line = b"".join(bytes((b, g, r)) for (r, g, b) in row)
        else:
            value, count = 0, 0
            out = bytearray()
            for p in row:
                value = (value << bits) | table.index(p)
                count += bits
                if count == 8:
                    out.append(value)
                    value, count = 0, 0
            if count:
                out.append(value << (8 - count))
            line = bytes(out)
        data += line + b"\0" * (stride - len(line))
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in stored)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835, clr_used, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + header + colours + data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for style, ids in IDS.items():
        for chunk, rid, (bits, used) in zip(chunks(style), ids, FORMATS[style]):
            with open(os.path.join(here, "face-%d.bmp" % rid), "wb") as f:
                f.write(bmp(chunk, bits, used))


if __name__ == "__main__":
    main()
