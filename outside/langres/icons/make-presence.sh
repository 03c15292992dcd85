#!/bin/sh
# Draws the pictures of the new-message flash: the tray icon that alternates
# with the sender's (an orange envelope) and the normal face of the main
# window's message button (a grey envelope on the button colour). The files
# are committed; run this only to change the drawing.
set -e
cd "$(dirname "$0")"
for s in 16 32; do
    convert -size 32x32 xc:none \
        -fill '#F08A24' -stroke '#9A4E08' -strokewidth 2 -draw 'roundrectangle 2,7 29,25 3,3' \
        -fill none -stroke white -strokewidth 2 -draw 'polyline 4,10 16,19 27,10' \
        -resize ${s}x${s} "flash-$s.png"
done
convert flash-16.png flash-32.png message-flash.ico
rm -f flash-16.png flash-32.png
convert -size 24x20 xc:'#ECE9D8' \
    -fill '#F4F4F4' -stroke '#707070' -strokewidth 1 -draw 'rectangle 3,4 20,15' \
    -fill none -draw 'polyline 3,4 11,11 12,11 20,4' \
    -type TrueColor BMP3:../bitmaps/message-button.bmp
