#!/usr/bin/env python3
"""Draws the pictures of the pane trees (20 x 16: folders, buddies by
presence, links, commands, clubs, chat rooms) and the faces of the pane
buttons (24 x 21, normal, hover and pressed). The .bmp files are committed;
run this only to change the drawing.

Pixels around each picture are pure blue, the key colour the image list
and the buttons leave see-through."""
import os

from bmpfile import write_bmp

HERE = os.path.dirname(os.path.abspath(__file__))
KEY = (0x00, 0x00, 0xFF)

FOLDER = (0xE8, 0xB8, 0x40)
FOLDER_DARK = (0x9A, 0x70, 0x18)
OUTLINE = (0x40, 0x40, 0x40)


def blank(width, height):
    return [[KEY] * width for _ in range(height)]


def folder(is_open):
    rows = blank(20, 16)
    for y in range(3, 14):
        for x in range(2, 18):
            tab = y == 3 and x > 8
            if tab:
                continue
            edge = y in (3, 13) or x in (2, 17) or (y == 4 and x > 8)
            rows[y][x] = FOLDER_DARK if edge else FOLDER
    if is_open:
        for y in range(7, 14):
            for x in range(4 + (13 - y) // 2, 19 - (13 - y) // 3):
                rows[y][x] = FOLDER_DARK if y in (7, 13) else (0xF6, 0xD8, 0x80)
    return rows


def person(body, head, mark=None):
    """A head and shoulders, with an optional small mark at the lower right."""
    rows = blank(20, 16)
    for y in range(16):
        for x in range(20):
            dx, dy = x - 9, y - 4
            if dx * dx + dy * dy <= 10:
                rows[y][x] = head
            elif y >= 9 and y <= 14 and abs(x - 9) <= 6 - max(0, 10 - y):
                rows[y][x] = body
    if mark:
        for y in range(10, 16):
            for x in range(14, 20):
                if (x - 16.5) ** 2 + (y - 12.5) ** 2 <= 7:
                    rows[y][x] = mark
    return rows


def badge(colour, shape):
    """A round or square badge of one colour for the other kinds of node."""
    rows = blank(20, 16)
    for y in range(1, 15):
        for x in range(3, 17):
            inside = (x - 9.5) ** 2 + (y - 7.5) ** 2 <= 36 if shape == "round" else True
            if inside:
                edge = shape != "round" and (y in (1, 14) or x in (3, 16))
                rows[y][x] = OUTLINE if edge else colour
    return rows


SKIN = (0xF2, 0xC8, 0x9C)
TREE = {
    213: folder(False), 214: folder(True),
    215: badge((0x60, 0x90, 0xD0), "square"), 216: badge((0x90, 0xB8, 0xE8), "square"),
    217: badge((0xC0, 0x80, 0xC0), "square"), 218: badge((0xE0, 0xB0, 0xE0), "square"),
    219: person((0x80, 0x80, 0x80), SKIN, (0xD0, 0x30, 0x30)),
    220: person((0x30, 0xA0, 0x40), SKIN), 221: person((0xA0, 0xA0, 0xA0), (0xC8, 0xC8, 0xC8)),
    222: person((0x30, 0xA0, 0x40), SKIN, (0xE0, 0xA0, 0x20)),
    223: person((0x30, 0xA0, 0x40), SKIN, (0xD0, 0x30, 0x30)),
    224: person((0x30, 0xA0, 0x40), SKIN, (0x30, 0x60, 0xD0)),
    283: person((0x30, 0xA0, 0x40), SKIN, (0x80, 0x40, 0xC0)),
    284: person((0x30, 0xA0, 0x40), SKIN, (0x40, 0x40, 0x40)),
    285: person((0x30, 0xA0, 0x40), SKIN, (0x20, 0xB0, 0xB0)),
    287: person((0xA0, 0xA0, 0xA0), (0xC8, 0xC8, 0xC8), (0xD0, 0x30, 0x30)),
    288: person((0x40, 0x70, 0xC0), SKIN),
    313: badge((0x50, 0x90, 0xE0), "round"), 314: badge((0x60, 0xC0, 0x60), "round"),
    316: badge((0xE0, 0x90, 0x40), "round"), 355: badge((0xE0, 0x60, 0x60), "round"),
    392: badge((0xF0, 0xE0, 0x60), "round"), 393: badge((0xB0, 0xB0, 0xB0), "round"),
    169: badge((0xFF, 0xFF, 0xFF), "square"), 399: badge((0x70, 0xB0, 0xF0), "square"),
    402: badge((0xF0, 0xF0, 0xC0), "square"), 406: badge((0xC0, 0xE0, 0xC0), "square"),
    407: badge((0xE0, 0xC0, 0xC0), "square"), 411: badge((0x90, 0xD0, 0xD0), "round"),
    417: badge((0xD0, 0xD0, 0x90), "round"),
    3231: person((0xD0, 0x60, 0x90), SKIN), 3232: person((0xA0, 0xA0, 0xA0), SKIN),
    3607: badge((0x60, 0x60, 0xC0), "round"), 3608: badge((0xA0, 0xA0, 0xE0), "round"),
    3632: person((0xE0, 0x80, 0x20), SKIN), 3633: person((0xA0, 0xA0, 0xA0), SKIN, (0xE0, 0x80, 0x20)),
}


def glyph_pixel(glyph, x, y):
    if glyph == "letter":
        return 5 <= x <= 18 and 6 <= y <= 14 and (y in (6, 14) or x in (5, 18) or abs((x - 11.5) * 0.6 - (y - 6)) < 0.8)
    if glyph == "talk":
        return ((x - 12) ** 2) / 49 + ((y - 9) ** 2) / 16 <= 1 or (7 <= x <= 9 and 12 <= y <= 15 and x - 7 <= 15 - y)
    if glyph == "file":
        return 7 <= x <= 16 and 4 <= y <= 16 and (x in (7, 16) or y in (4, 16) or (y in (8, 11) and 9 <= x <= 14))
    if glyph == "plus":
        return (11 <= x <= 12 and 5 <= y <= 15) or (6 <= x <= 17 and 9 <= y <= 10)
    if glyph == "cross":
        return 6 <= x <= 17 and 4 <= y <= 15 and (abs((x - 6) - (y - 4)) <= 1 or abs((17 - x) - (y - 4)) <= 1)
    if glyph == "home":
        return (6 <= x <= 17 and 10 <= y <= 16) or (y >= 4 and y < 10 and abs(x - 11.5) <= (y - 3))
    if glyph == "chart":
        bars = ((6, 8, 11), (10, 12, 7), (14, 16, 4))
        return any(a <= x <= b and y >= top and y <= 15 for a, b, top in bars)
    if glyph == "news":
        return 5 <= x <= 18 and y in (5, 8, 11, 14)
    if glyph == "tree":
        return (x == 7 and 4 <= y <= 15) or (y in (6, 11, 15) and 7 <= x <= 17)
    if glyph == "refresh":
        r = (x - 11.5) ** 2 + (y - 10) ** 2
        return (16 <= r <= 30 and not (x > 12 and y < 10)) or (13 <= x <= 17 and 5 <= y <= 9 and x - 13 >= y - 5)
    return 8 <= x <= 15 and 6 <= y <= 14


def face(glyph, state):
    fill = {0: (0xEC, 0xEC, 0xE2), 1: (0xFF, 0xF4, 0xCC), 2: (0xC8, 0xD4, 0xE8)}[state]
    ink = {0: (0x40, 0x50, 0x70), 1: (0x20, 0x40, 0x90), 2: (0x10, 0x20, 0x60)}[state]
    rows = []
    for y in range(21):
        row = []
        for x in range(24):
            corner = x in (0, 23) and y in (0, 20)
            edge = x in (0, 23) or y in (0, 20)
            if corner:
                row.append(KEY)
            elif edge:
                row.append((0x80, 0x88, 0x98))
            elif glyph_pixel(glyph, x, y):
                row.append(ink)
            else:
                row.append(fill)
        rows.append(row)
    return rows


# glyph: (normal, hover, pressed) ids; 0 for a state a button has none of.
BUTTONS = [
    ("letter", (3027, 3104, 3114)), ("talk", (3023, 3095, 3096)), ("file", (3026, 3103, 3113)),
    ("plus", (3024, 3097, 3115)), ("cross", (3025, 3102, 3112)),
    ("home", (3127, 3100, 3110)), ("letter", (3108, 3126, 3117)),
    ("talk", (3383, 3382, 3381)), ("cross", (3380, 3379, 3378)),
    ("letter", (3054, 0, 0)), ("talk", (3053, 0, 0)), ("home", (3034, 0, 0)),
    ("chart", (3384, 3385, 3386)), ("news", (3387, 3388, 3389)), ("home", (3390, 3391, 3392)),
    ("chart", (3061, 0, 0)), ("tree", (3062, 0, 0)), ("news", (3063, 0, 0)), ("file", (3064, 0, 0)),
    ("refresh", (3481, 3482, 3483)),
]


def main():
    for number, rows in TREE.items():
        write_bmp(os.path.join(HERE, "tree-%d.bmp" % number), rows)
    for glyph, ids in BUTTONS:
        for state, number in enumerate(ids):
            if number:
                write_bmp(os.path.join(HERE, "pane-%d.bmp" % number), face(glyph, state))


if __name__ == "__main__":
    main()
