#!/usr/bin/env python3
"""Draws the pictures of a chat room's colour popup: the 15 colours marked
as the one in use (room-<3257 + i>.bmp; the plain ones are the message
windows' swatches msg-<3242 + i>.bmp), and the buttons that open the colour
dialog (3461) and cancel (3460), 31 x 28. The .bmp files are committed; run
this only to change the drawing."""
from bmpfile import write_bmp

INK = (40, 50, 70)
FACE = (236, 239, 244)
EDGE = (150, 160, 175)
MARK = (255, 255, 255)

# The room's colours, in the order of buttons 6110..6124 (0x00BBGGRR).
COLOURS = [0x000000, 0x808080, 0xB6B6B6, 0x000080, 0x0000FF, 0x008080, 0x00EBEB, 0x00DA00,
           0x00EB00, 0x808000, 0xEBEB00, 0x800000, 0xFF0000, 0x800080, 0xFF00FF]


def box(img, x0, y0, x1, y1, edge, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if y in (y0, y1) or x in (x0, x1):
                img[y][x] = edge
            elif fill is not None:
                img[y][x] = fill


for i, bgr in enumerate(COLOURS):
    rgb = (bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF)
    img = [[INK] * 40 for _ in range(14)]
    box(img, 1, 1, 38, 12, MARK, rgb)
    box(img, 3, 3, 36, 10, INK)
    write_bmp(f"room-{3257 + i}.bmp", img)


def button():
    img = [[FACE] * 31 for _ in range(28)]
    box(img, 0, 0, 30, 27, EDGE)
    return img


more = button()
for k, colour in enumerate([(220, 40, 40), (40, 170, 60), (40, 80, 220)]):
    box(more, 5 + k * 7, 8, 10 + k * 7, 13, INK, colour)
for x in (9, 15, 21):
    more[19][x] = more[19][x + 1] = INK
write_bmp("room-3461.bmp", more)

cancel = button()
for d in range(12):
    for w in (0, 1):
        cancel[8 + d][9 + d + w] = INK
        cancel[8 + d][21 - d + w] = INK
write_bmp("room-3460.bmp", cancel)
