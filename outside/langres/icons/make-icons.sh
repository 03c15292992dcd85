#!/bin/sh
# Draws the application icon (a quill pen on a blue disc) at the sizes the
# shell asks for. The .ico is committed; run this only to change the drawing.
set -e
cd "$(dirname "$0")"
for s in 16 32 48; do
    convert -size 48x48 xc:none \
        -fill '#2E6BD1' -draw 'circle 24,24 24,2' \
        -stroke white -strokewidth 3 -draw 'line 14,35 34,13' \
        -fill white -stroke none -draw 'polygon 30,11 37,10 36,17 26,25 22,21' \
        -fill white -draw 'polygon 12,38 14,33 16,35' \
        -resize ${s}x${s} "quill-$s.png"
done
convert quill-16.png quill-32.png quill-48.png quill.ico
rm -f quill-16.png quill-32.png quill-48.png
