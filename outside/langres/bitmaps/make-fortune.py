"""Draws the grade pictures of the fortune and compatibility views (a gauge
of nine cells, as many lit as the grade, in the colour of the column's
set) and the status dots of the group view. The views' image lists are 62
and 75 pixels wide; what counts lies in the first 62."""
import os
from bmpfile import write_bmp

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 75, 16
WHITE = (255, 255, 255)
SETS = [(220, 60, 90), (240, 120, 40), (200, 160, 0), (60, 150, 70), (50, 110, 200), (130, 70, 180)]
# Status-icon codes 2, 3, 12, 13, 15, 14, 16: online, offline, waiting,
# busy, absent, sad, removed.
STATUS = [(40, 180, 60), (160, 160, 160), (60, 140, 230), (220, 50, 50), (240, 170, 30), (150, 80, 200),
          (70, 70, 70)]


def gauge(colour, lit):
    rows = [[WHITE] * WIDTH for _ in range(HEIGHT)]
    for cell in range(9):
        x0 = 2 + cell * 6
        fill = colour if cell < lit else (225, 225, 230)
        for y in range(4, 12):
            for x in range(x0, x0 + 5):
                rows[y][x] = fill
    return rows


def dot(colour):
    rows = [[WHITE] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 25:
                rows[y][x] = colour
    return rows


for s, colour in enumerate(SETS, 1):
    for g in range(1, 10):
        write_bmp(os.path.join(HERE, "gunghap-%d%d.bmp" % (s, g)), gauge(colour, g))
for i, colour in enumerate(STATUS):
    write_bmp(os.path.join(HERE, "fortune-status-%d.bmp" % (439 + i)), dot(colour))
