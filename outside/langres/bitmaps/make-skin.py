#!/usr/bin/env python3
"""Draws the pictures of the default skin: the main window's inactive
caption, borders and buttons, the Ticker bar, the skinned dialogs and
frames and the size grip, for the own edition (the warm silver of the login
pictures, make-login.sh, whose caption chunks the main window shares) and
for the others (blue, like the caption glyph buttons of make-look.py). The
.bmp files are committed; run this only to change the drawing. The few
words drawn into pictures are rendered by ImageMagick in Nanum Gothic.

Pure blue is the key colour the skin leaves see-through."""
import os
import subprocess

from bmpfile import write_bmp

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"
BOLD = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"
KEY = (0x00, 0x00, 0xFF)

# Own edition: the colours of the login skin's pictures (make-login.sh) and
# the main window's background colour 0xD1DDDF.
OWN = {
    "top": (0xFB, 0xFA, 0xF6), "bottom": (0xDA, 0xD5, 0xC9), "outline": (0x8F, 0x8A, 0x7E),
    "face": (0xDF, 0xDD, 0xD1), "light": (0xFF, 0xFF, 0xFF), "shadow": (0xA3, 0xA0, 0x97),
    "button": (0xEF, 0xEA, 0xE0),
    "ink": (0x3C, 0x3A, 0x35), "accent": (0x3D, 0x6F, 0xA8), "red": (0xB0, 0x30, 0x28),
}
# Inactive captions of the own edition: the same shapes, flatter and greyer.
OWN_INACTIVE = dict(OWN, top=(0xF2, 0xF1, 0xEE), bottom=(0xDE, 0xDC, 0xD7), accent=(0xA8, 0xAE, 0xB6),
                    outline=(0xA8, 0xA4, 0x9A))
# Other editions: the blue of the caption glyph buttons 3143 and 3147.
OTHER = {
    "top": (0x7E, 0x9C, 0xC4), "bottom": (0x3C, 0x5A, 0x86), "outline": (0x24, 0x3A, 0x5E),
    "face": (0xC8, 0xD4, 0xE4), "light": (0xE8, 0xEE, 0xF6), "shadow": (0x3C, 0x5A, 0x86),
    "button": (0x7E, 0x9C, 0xC4),
    "ink": (0xFF, 0xFF, 0xFF), "accent": (0xFF, 0xFF, 0xFF), "red": (0xC8, 0x5A, 0x4E),
}


def canvas(width, height, colour):
    return [[colour] * width for _ in range(height)]


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def gradient(width, height, top, bottom):
    return [[mix(top, bottom, y / max(1, height - 1))] * width for y in range(height)]


def box(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img[0]), x1)):
            img[y][x] = colour


def hline(img, x0, x1, y, colour):
    box(img, x0, y, x1, y + 1, colour)


def vline(img, x, y0, y1, colour):
    box(img, x, y0, x + 1, y1, colour)


def round_corners(img, corners, radius=3):
    """Key-colour the outside of rounded corners: 'tl', 'tr', 'bl', 'br'."""
    h, w = len(img), len(img[0])
    for r in range(radius):
        cut = radius - r - (1 if r else 0)
        for c in range(max(0, cut)):
            if "tl" in corners:
                img[r][c] = KEY
            if "tr" in corners:
                img[r][w - 1 - c] = KEY
            if "bl" in corners:
                img[h - 1 - r][c] = KEY
            if "br" in corners:
                img[h - 1 - r][w - 1 - c] = KEY


def pattern(img, x0, y0, rows, colours):
    for dy, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch in colours:
                img[y0 + dy][x0 + dx] = colours[ch]


def text(img, words, colour, bold=False, size=11, dx=0, dy=0):
    """Words centred on the picture, anti-aliased onto what is there."""
    h, w = len(img), len(img[0])
    mask = subprocess.run(
        ["convert", "-size", "%dx%d" % (w, h), "xc:black", "-font", BOLD if bold else FONT, "-pointsize",
         str(size), "-fill", "white", "-gravity", "center", "-annotate", "%+d%+d" % (dx, dy), words, "-depth",
         "8", "gray:-"], check=True, capture_output=True).stdout
    for y in range(h):
        for x in range(w):
            a = mask[y * w + x] / 255.0
            if a > 0 and img[y][x] != KEY:
                img[y][x] = mix(img[y][x], colour, a)


# Glyphs, 12 x 12 or smaller: '#' ink, '+' accent, 'o' light.
MAGNIFIER = [
    "  ####",
    " #oooo#",
    "#oo  oo#",
    "#o    o#",
    "#o    o#",
    "#oo  oo#",
    " #oooo##",
    "  #### ##",
    "        ##",
    "         #",
]
FIND_USER = [
    "  ###",
    " #ooo#",
    " #ooo#",
    "  ###",
    " #ooo# ###",
    "#oooo##ooo#",
    "#ooo#o   o#",
    "#ooo#o   o#",
    "#####o   o#",
    "     #ooo##",
    "      ### ##",
    "           #",
]
ARROW_DOWN = ["#######", " ##### ", "  ###  ", "   #   "]
ENVELOPE = [
    "############",
    "#oooooooooo#",
    "##oooooooo##",
    "#o#oooooo#o#",
    "#oo#oooo#oo#",
    "#ooo####ooo#",
    "#oooooooooo#",
    "#oooooooooo#",
    "############",
]
LIST = [
    "##########",
    "#oooooooo#",
    "#o++o####o",
    "#oooooooo#",
    "#o++o####o",
    "#oooooooo#",
    "#o++o####o",
    "#oooooooo#",
    "#o++o####o",
    "#oooooooo#",
    "##########",
]
MINUS = ["######", "######"]
CROSS = ["##    ##", "###  ###", " ###### ", "  ####  ", "  ####  ", " ###### ", "###  ###", "##    ##"]


def glyph(img, rows, theme, ink=None):
    h, w = len(img), len(img[0])
    gw = max(len(r) for r in rows)
    x0 = (w - gw) // 2
    y0 = (h - len(rows)) // 2
    pattern(img, x0, y0, rows, {"#": ink or theme["ink"], "+": theme["accent"], "o": theme["light"]})


def button(width, height, theme, rows=None, ink=None, words=None):
    """A small rounded button face with a glyph or a word."""
    img = gradient(width, height, mix(theme["button"], (0xFF, 0xFF, 0xFF), 0.5), theme["button"])
    hline(img, 0, width, 0, theme["outline"])
    hline(img, 0, width, height - 1, theme["outline"])
    vline(img, 0, 0, height, theme["outline"])
    vline(img, width - 1, 0, height, theme["outline"])
    round_corners(img, ("tl", "tr", "bl", "br"), 2)
    if rows:
        glyph(img, rows, theme, ink)
    if words:
        text(img, words, ink or theme["ink"])
    return img


def icon(size, theme, rows):
    """A 16 x 16 tool icon on the key colour, drawn straight on the surface."""
    img = canvas(size, size, KEY)
    glyph(img, rows, theme, (0x5F, 0x5B, 0x53) if theme is OWN else (0x24, 0x3A, 0x5E))
    return img


def caption(width, height, theme, left=False, right=False):
    """A band that darkens towards its bottom line, as the login caption."""
    img = gradient(width, height - 1, theme["top"], theme["bottom"]) + [[theme["outline"]] * width]
    if left:
        pattern(img, 0, 0, ["KK", "K"], {"K": KEY})
    if right:
        pattern(img, width - 2, 0, ["KK", " K"], {"K": KEY})
    return img


def mark(img, x0, y0, theme):
    """The program's small mark: a pen stroke on a rounded square, blue
    on the light captions and navy on the blue ones."""
    fill = theme["accent"] if theme["accent"] != (0xFF, 0xFF, 0xFF) else theme["outline"]
    rim = mix(fill, (0, 0, 0), 0.3)
    for y in range(15):
        for x in range(17):
            edge = x in (0, 16) or y in (0, 14)
            corner = (x in (0, 16)) and (y in (0, 14))
            if not corner:
                img[y0 + y][x0 + x] = rim if edge else fill
    for i in range(9):
        img[y0 + 10 - i][x0 + 4 + i] = (0xFF, 0xFF, 0xFF)
        img[y0 + 11 - i][x0 + 4 + i] = (0xFF, 0xFF, 0xFF)
    img[y0 + 12][x0 + 3] = (0xFF, 0xFF, 0xFF)


def caption_left(width, height, theme):
    """The left end; other editions draw the program's icon there
    themselves, so only the own edition's carries the mark."""
    img = caption(width, height, theme, left=True)
    if theme is not OTHER:
        mark(img, 11 if height > 24 else 6, (height - 1 - 15) // 2 + 1, theme)
    return img


def side(width, height, theme, outer_left):
    """A border column: outline outside, face, a light and a shadow line."""
    img = canvas(width, height, theme["face"])
    outer, inner = (0, width - 1) if outer_left else (width - 1, 0)
    vline(img, outer, 0, height, theme["outline"])
    vline(img, outer + (1 if outer_left else -1), 0, height, theme["light"])
    vline(img, inner, 0, height, theme["shadow"])
    return img


def bottom(width, height, theme, corner=None):
    img = gradient(width, height, theme["face"], mix(theme["face"], theme["shadow"], 0.35))
    hline(img, 0, width, 0, theme["shadow"])
    hline(img, 0, width, 1, theme["light"])
    hline(img, 0, width, height - 1, theme["outline"])
    if corner == "left":
        vline(img, 0, 0, height, theme["outline"])
        vline(img, 1, 2, height - 1, theme["light"])
        box(img, width - 1, 0, width, 2, theme["shadow"])
        round_corners(img, ("bl",), 4)
    elif corner == "right":
        vline(img, width - 1, 0, height, theme["outline"])
        round_corners(img, ("br",), 4)
    return img


def frame_border(width, height, theme, edges):
    """The thin frame chunks of other editions."""
    img = canvas(width, height, theme["face"])
    if "l" in edges:
        vline(img, 0, 0, height, theme["outline"])
        vline(img, 1, 0, height, theme["top"])
    if "r" in edges:
        vline(img, width - 1, 0, height, theme["outline"])
        vline(img, width - 2, 0, height, theme["bottom"])
    if "b" in edges:
        hline(img, 0, width, height - 1, theme["outline"])
        hline(img, 0, width, height - 2, theme["bottom"])
    return img


def divider(width, height, theme):
    img = canvas(width, height, theme["shadow"])
    hline(img, 0, width, height - 1, theme["light"])
    return img


def separator(width, height, theme):
    img = canvas(width, height, KEY)
    vline(img, 0, 0, height, theme["shadow"])
    vline(img, width - 1, 0, height, theme["light"])
    return img


def grip(size):
    """Three diagonal ridges at the bottom-right corner."""
    img = canvas(size, size, KEY)
    for k in (3, 7, 11):
        for i in range(k):
            x, y = size - 1 - i, size - 1 - (k - 1 - i)
            if 0 <= x < size and 0 <= y < size:
                img[y][x] = (0x80, 0x80, 0x80)
                if y + 1 < size and x + 1 < size:
                    img[y + 1][x] = (0xFF, 0xFF, 0xFF)
    return img


def logo(width, height, theme, words):
    img = button(width, height, theme)
    mark(img, 5, (height - 15) // 2, theme)
    text(img, words, theme["ink"] if theme is OWN else (0x24, 0x3A, 0x5E), bold=True, size=11, dx=9)
    return img


def status_dot(width, height):
    img = canvas(width, height, KEY)
    dot = ["  ####", " #++++#", "#++oo++#", "#+oo+++#", "#++++++#", "#++++++#", " #++++#", "  ####"]
    pattern(img, (width - 8) // 2, (height - 8) // 2, dot,
            {"#": (0x2E, 0x7A, 0x32), "+": (0x5C, 0xB8, 0x4C), "o": (0xD8, 0xF4, 0xC8)})
    return img


def pictures():
    own, other = OWN, OTHER
    pics = {
        # Main window caption while inactive (own edition); the active
        # chunks 3396 to 3402 are the login skin's (make-login.sh).
        3420: caption_left(34, 29, OWN_INACTIVE),
        3421: caption(40, 29, OWN_INACTIVE, right=True),
        3422: caption(4, 29, OWN_INACTIVE),
        3458: button(16, 16, own, MINUS), 3459: button(15, 16, own, CROSS, own["red"]),
        # Main window borders and its bottom band.
        3425: side(12, 4, own, True), 3426: side(12, 4, own, False),
        3427: bottom(12, 33, own, "left"), 3428: bottom(4, 33, own), 3429: bottom(12, 33, own, "right"),
        3430: separator(2, 15, own), 3432: divider(4, 2, own),
        3431: button(25, 16, own, ARROW_DOWN),
        3454: button(23, 22, own, ARROW_DOWN), 3436: button(24, 22, own, MAGNIFIER),
        3006: status_dot(15, 16),
        # Find-users, send-message and message-manager buttons: drawn on the
        # key colour, so the bottom band shows around them.
        3433: icon(16, own, FIND_USER), 3434: icon(16, own, ENVELOPE), 3435: icon(16, own, LIST),
        # Ticker bar.
        3456: logo(79, 25, own, "퀼 뉴스"), 3457: button(18, 18, own, CROSS, own["red"]),
        3052: logo(79, 25, other, "퀼 뉴스"), 3010: button(18, 18, other, CROSS),
        # Skinned dialogs and frames (own edition), active and inactive.
        3437: caption_left(40, 22, own), 3438: caption(4, 22, own), 3439: caption(43, 22, own, right=True),
        3441: caption_left(40, 22, OWN_INACTIVE), 3442: caption(4, 22, OWN_INACTIVE),
        3444: caption(43, 22, OWN_INACTIVE, right=True),
        # Other editions: captions of the main window and of dialogs.
        3148: caption_left(40, 21, other), 3142: caption(4, 21, other), 3140: caption(50, 21, other, right=True),
        3159: caption_left(40, 21, other), 3160: caption(4, 21, other), 3161: caption(50, 21, other, right=True),
        3145: frame_border(4, 4, other, "l"), 3146: frame_border(5, 4, other, "r"),
        3149: frame_border(4, 5, other, "b"), 3144: frame_border(4, 5, other, "lb"),
        3141: frame_border(5, 5, other, "rb"), 3158: frame_border(5, 5, other, "rb"),
        3230: button(23, 22, other, MAGNIFIER, (0xFF, 0xFF, 0xFF)),
        3076: icon(16, other, FIND_USER), 3074: icon(16, other, ENVELOPE), 3094: icon(16, other, LIST),
        # The size grip of skinned dialogs and frames.
        3018: grip(12),
    }
    return pics


if __name__ == "__main__":
    for rid, img in sorted(pictures().items()):
        write_bmp(os.path.join(HERE, "skin-%d.bmp" % rid), img)
