#!/usr/bin/env python3
"""Writes a GIF whose LZW stream fills the 4096-entry table and keeps going
without a clear code ("deferred clear"), plus its pixels as RGBA.

Usage: deferred_clear.py out.gif out.rgba
"""
import random
import struct
import sys

W, H = 160, 120


def lzw(indices, min_bits):
    clear, end = 1 << min_bits, (1 << min_bits) + 1
    table = {bytes([i]): i for i in range(clear)}
    nxt, bits = end + 1, min_bits + 1
    out, acc, nacc = bytearray(), 0, 0

    def put(code):
        nonlocal acc, nacc
        acc |= code << nacc
        nacc += bits
        while nacc >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nacc -= 8

    put(clear)
    cur = b""
    for i in indices:
        s = cur + bytes([i])
        if s in table:
            cur = s
            continue
        put(table[cur])
        if nxt < 4096:
            table[s] = nxt
            nxt += 1
            if nxt > (1 << bits) and bits < 12:
                bits += 1
        cur = bytes([i])
    put(table[cur])
    put(end)
    if nacc:
        out.append(acc & 0xFF)
    return bytes(out), nxt


def main(gif_path, rgba_path):
    rnd = random.Random(7)
    palette = [(rnd.randrange(256), rnd.randrange(256), rnd.randrange(256)) for _ in range(256)]
    indices = [rnd.randrange(256) for _ in range(W * H)]
    data, used = lzw(indices, 8)
    assert used == 4096, used
    g = bytearray(b"GIF89a" + struct.pack("<HHBBB", W, H, 0xF7, 0, 0))
    for rgb in palette:
        g += bytes(rgb)
    g += b"," + struct.pack("<HHHHB", 0, 0, W, H, 0) + bytes([8])
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        g += bytes([len(chunk)]) + chunk
    g += b"\x00;"
    open(gif_path, "wb").write(g)
    open(rgba_path, "wb").write(b"".join(bytes(palette[i]) + b"\xff" for i in indices))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
