#!/bin/sh
# Draws the small images of the message kinds that the message lists and
# the new-message flash show. The .ico files are committed; run this only to
# change the drawing.
set -e
cd "$(dirname "$0")"
kind() {
    name=$1; shift
    eval convert -size 32x32 xc:none "$@" -resize 16x16 "msgkind-$name.ico"
}
# A note, a speech bubble, a door with a plus, a page, envelopes, a warning,
# hearts and a star.
kind message "-fill '#F2C230' -stroke '#8A6A00' -strokewidth 2 -draw 'roundrectangle 4,6 28,26 3,3'" \
    "-stroke '#8A6A00' -draw 'line 9,12 23,12' -draw 'line 9,17 23,17' -draw 'line 9,22 18,22'"
kind message-own "-fill '#5DBB63' -stroke '#2E6B33' -strokewidth 2 -draw 'roundrectangle 4,6 28,26 3,3'" \
    "-stroke '#2E6B33' -draw 'line 9,12 23,12' -draw 'line 9,17 23,17' -draw 'line 9,22 18,22'"
kind chat "-fill '#3A7BD5' -stroke '#1D3F70' -strokewidth 2 -draw 'roundrectangle 3,4 29,22 6,6'" \
    "-draw 'polygon 8,21 8,29 15,21'"
kind invite "-fill '#8E5BC9' -stroke '#4A2A73' -strokewidth 2 -draw 'roundrectangle 6,3 26,29 2,2'" \
    "-stroke white -strokewidth 3 -draw 'line 16,10 16,22' -draw 'line 10,16 22,16'"
kind file "-fill '#F4F4F4' -stroke '#555555' -strokewidth 2 -draw 'polygon 7,3 20,3 26,9 26,29 7,29'" \
    "-fill '#BBBBBB' -draw 'polygon 20,3 20,9 26,9'"
kind mail "-fill white -stroke '#D9822B' -strokewidth 2 -draw 'rectangle 3,8 29,25'" \
    "-fill none -draw 'polyline 3,8 16,18 29,8'"
kind mailfrom "-fill white -stroke '#2E6BD1' -strokewidth 2 -draw 'rectangle 3,8 29,25'" \
    "-fill none -draw 'polyline 3,8 16,18 29,8'"
kind system "-fill '#D13A2E' -stroke none -draw 'circle 16,16 16,2'" \
    "-stroke white -strokewidth 4 -draw 'line 16,8 16,19' -draw 'line 16,23 16,25'"
kind love-match "-fill '#F07AA8' -stroke '#A0305A' -strokewidth 2 -draw 'circle 11,12 11,5' -draw 'circle 21,12 21,5'" \
    "-stroke none -draw 'polygon 4,14 28,14 16,28'"
kind love-ask "-fill '#D6264F' -stroke '#7A0F28' -strokewidth 2 -draw 'circle 11,12 11,5' -draw 'circle 21,12 21,5'" \
    "-stroke none -draw 'polygon 4,14 28,14 16,28'"
kind star "-fill '#F5C518' -stroke '#8A6A00' -strokewidth 2" \
    "-draw 'polygon 16,2 20,12 30,12 22,19 25,29 16,23 7,29 10,19 2,12 12,12'"
kind other "-fill '#9AA4B0' -stroke '#4F5660' -strokewidth 2 -draw 'circle 16,16 16,5'"
