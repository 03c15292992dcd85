#!/usr/bin/env python3
"""Writes the BMP files the skin image tests decode: one picture, 5 x 3
pixels (an odd width, so every depth pads its rows), in each depth and row
order a skin may ship. The files are committed; run this only to change
them. Each file is checked against ImageMagick's own reading of it.

The pixel table must match the one in SkinImagesTest.cpp."""
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
K, W, R, G, B, Y = (0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)
COLOUR = [[K, W, R, G, B], [Y, B, G, R, W], [K, R, Y, K, W]]
MONO = [[K, W, K, W, W], [W, K, K, W, K], [K, K, W, W, W]]


def row_bytes(pixels, bits, palette, masks):
    if bits <= 8:
        out, acc, used = bytearray(), 0, 0
        for p in pixels:
            acc = (acc << bits) | palette.index(p)
            used += bits
            if used == 8:
                out.append(acc)
                acc, used = 0, 0
        if used:
            out.append(acc << (8 - used))
        return bytes(out)
    if bits == 16:
        rm, gm, bm = masks
        out = b""
        for r, g, b in pixels:
            v = 0
            for value, mask in ((r, rm), (g, gm), (b, bm)):
                shift = (mask & -mask).bit_length() - 1
                width = bin(mask).count("1")
                v |= (value >> (8 - width)) << shift
            out += struct.pack("<H", v)
        return out
    return b"".join(bytes((b, g, r)) + (b"\0" if bits == 32 else b"") for (r, g, b) in pixels)


def write(name, rows, bits, top_down=False, palette=None, table_size=None, masks=None):
    height, width = len(rows), len(rows[0])
    stride = ((bits * width + 31) // 32) * 4
    data = b""
    for row in (rows if top_down else reversed(rows)):
        line = row_bytes(row, bits, palette, masks)
        data += line + b"\0" * (stride - len(line))
    colours = b""
    if palette:
        entries = palette + [K] * ((table_size or len(palette)) - len(palette))
        colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in entries)
    if masks:
        colours = struct.pack("<III", *masks)
    used = len(palette) if palette and table_size is None else 0
    compression = 3 if masks else 0
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits, compression, len(data),
                       2835, 2835, used, 0)
    offset = 14 + len(info) + len(colours)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    path = os.path.join(HERE, name)
    with open(path, "wb") as f:
        f.write(head + info + colours + data)
    check(path, rows)


def check(path, rows):
    text = subprocess.run(["convert", path, "-depth", "8", "txt:-"], check=True, capture_output=True,
                          text=True).stdout
    for line in text.splitlines()[1:]:
        where, _, rest = line.partition(":")
        x, y = (int(v) for v in where.split(","))
        hexa = rest.split("#")[1][:6]
        got = tuple(int(hexa[i:i + 2], 16) for i in (0, 2, 4))
        want = rows[y][x]
        assert all(abs(got[i] - want[i]) <= 8 for i in range(3)), (path, x, y, got, want)


if __name__ == "__main__":
    write("mono-1.bmp", MONO, 1, palette=[K, W])
    write("colour-4.bmp", COLOUR, 4, palette=[K, W, R, G, B, Y], table_size=16)
    write("colour-8-top-down.bmp", COLOUR, 8, top_down=True, palette=[Y, B, G, R, W, K])
    write("colour-16-555.bmp", COLOUR, 16, masks=(0x7C00, 0x03E0, 0x001F))
    write("colour-16-565-top-down.bmp", COLOUR, 16, top_down=True, masks=(0xF800, 0x07E0, 0x001F))
    write("colour-24.bmp", COLOUR, 24)
    write("colour-24-top-down.bmp", COLOUR, 24, top_down=True)
    write("colour-32.bmp", COLOUR, 32)
