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

# The virus-check states of a received file: infected (red, "!"), repaired
# (amber check) and clean (green check).
state_icon() {
    name=$1; colour=$2; mark=$3
    for s in 16 32; do
        eval convert -size 32x32 xc:none -fill "\"$colour\"" -draw "\"circle 16,16 16,2\"" \
            -fill none -stroke white -strokewidth 3 "$mark" -resize ${s}x${s} "$name-$s.png"
    done
    convert "$name-16.png" "$name-32.png" "$name.ico"
    rm -f "$name-16.png" "$name-32.png"
}
state_icon v3-infected "#D13A2E" "-draw \"line 16,8 16,19\" -draw \"line 16,23 16,25\""
state_icon v3-repaired "#E0A020" "-draw \"polyline 9,16 14,21 23,11\""
state_icon v3-clean "#2E9E4F" "-draw \"polyline 9,16 14,21 23,11\""
