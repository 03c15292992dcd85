#!/usr/bin/env python3
"""Draws the image strips of the waiting room's lists (18 x 18 each, pure
blue is see-through): lobby-3611.bmp for the room list (public, private)
and lobby-3623.bmp for the lobby list (female, male, unknown).
The .bmp files are committed; run this only to change the drawing."""
import os

from bmpfile import write_bmp

SIDE = 18
KEY = (0, 0, 255)
INK = (40, 50, 70)


def canvas():
    return [[KEY] * SIDE for _ in range(SIDE)]


def fill(img, test, c):
    for y in range(SIDE):
        for x in range(SIDE):
            if test(x, y):
                img[y][x] = c


def bubble(colour):
    img = canvas()
    fill(img, lambda x, y: ((x - 8.5) / 7.5) ** 2 + ((y - 7.5) / 5.5) ** 2 <= 1.0, INK)
    fill(img, lambda x, y: ((x - 8.5) / 6.5) ** 2 + ((y - 7.5) / 4.5) ** 2 <= 1.0, colour)
    # The tail.
    for i, x in enumerate(range(4, 8)):
        for y in range(12, 16 - i):
            img[y][x] = INK if x == 4 or y == 15 - i else colour
    return img


def padlock():
    img = canvas()
    fill(img, lambda x, y: 5 <= x <= 12 and 2 <= y <= 9 and not (7 <= x <= 10 and y >= 4), INK)
    fill(img, lambda x, y: 3 <= x <= 14 and 8 <= y <= 16, INK)
    fill(img, lambda x, y: 4 <= x <= 13 and 9 <= y <= 15, (235, 190, 40))
    fill(img, lambda x, y: 8 <= x <= 9 and 11 <= y <= 13, INK)
    return img


def person(colour):
    img = canvas()
    fill(img, lambda x, y: (x - 8.5) ** 2 + (y - 5) ** 2 <= 12.5, INK)
    fill(img, lambda x, y: (x - 8.5) ** 2 + (y - 5) ** 2 <= 7.5, colour)
    fill(img, lambda x, y: y >= 10 and y <= 16 and abs(x - 8.5) <= (y - 8) * 1.1, INK)
    fill(img, lambda x, y: y >= 11 and y <= 15 and abs(x - 8.5) <= (y - 9) * 1.1 - 0.5, colour)
    return img


def strip(images):
    return [sum((img[y] for img in images), []) for y in range(SIDE)]


here = os.path.dirname(os.path.abspath(__file__))
write_bmp(os.path.join(here, "lobby-3611.bmp"), strip([bubble((120, 200, 110)), padlock()]))
write_bmp(os.path.join(here, "lobby-3623.bmp"),
          strip([person((230, 110, 140)), person((80, 130, 230)), person((170, 170, 170))]))
