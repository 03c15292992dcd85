#!/bin/sh
# Builds the JPEG fixtures of the tests. The files are committed; run this
# only to change them (needs ImageMagick and python3).
set -e
cd "$(dirname "$0")"
# Top half red, bottom half blue: shows orientation and channel order.
convert -size 16x8 xc:red -size 16x8 xc:blue -append -quality 95 redblue.jpg
convert -size 8x8 xc:gray60 -type Grayscale -quality 95 grey.jpg
convert -size 1x6 xc:'#00C000' -quality 95 narrow.jpg
convert -size 8x8 xc:red -colorspace CMYK -quality 95 cmyk.jpg
printf 'GIF89a, not a JPEG file at all\n' > notjpeg.jpg
# A valid small file whose frame header claims 65,000 x 65,000 pixels.
convert -size 8x8 xc:white -quality 50 huge.jpg
python3 - <<'PY'
data = bytearray(open("huge.jpg", "rb").read())
i = 2
while data[i] == 0xFF and data[i + 1] not in (0xC0, 0xC1, 0xC2):
    i += 2 + int.from_bytes(data[i + 2:i + 4], "big")
# Frame header: FF Cx, length(2), precision(1), height(2), width(2).
data[i + 5:i + 7] = (65000).to_bytes(2, "big")
data[i + 7:i + 9] = (65000).to_bytes(2, "big")
open("huge.jpg", "wb").write(data)
PY
# A skin's own application icon: plain red, so it is told apart from the
# icon of the language-resource library.
convert -size 32x32 xc:red red32.png
convert -size 16x16 xc:red red16.png
convert red16.png red32.png skin.ico
rm -f red16.png red32.png
