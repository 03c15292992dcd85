#!/bin/sh
# Draws the tray icons of the own status: the application's disc (make-icons.sh)
# in the status colour with a white mark; online and offline carry the
# quill itself. The .ico files are committed; run this only to change them.
set -e
cd "$(dirname "$0")"
status_icon() {
    name=$1; colour=$2; mark=$3
    for s in 16 32; do
        eval convert -size 32x32 xc:none -fill "\"$colour\"" -draw "\"circle 16,16 16,1\"" \
            "$mark" -resize ${s}x${s} "$name-$s.png"
    done
    convert "$name-16.png" "$name-32.png" "$name.ico"
    rm -f "$name-16.png" "$name-32.png"
}
quill_mark="-stroke white -strokewidth 3 -draw \"line 9,23 23,9\" -fill white -stroke none -draw \"polygon 20,7 26,6 25,12 18,17 15,14\""
status_icon status-online "#2E9E4F" "$quill_mark"
status_icon status-offline "#8A9096" "$quill_mark"
status_icon status-busy "#D13A2E" "-fill white -draw \"rectangle 8,14 24,18\""
status_icon status-absent "#E0A020" "-fill none -stroke white -strokewidth 3 -draw \"polyline 16,8 16,17 22,21\""
status_icon status-waiting "#2E6BD1" "-fill white -draw \"circle 9,16 9,13\" -draw \"circle 16,16 16,13\" -draw \"circle 23,16 23,13\""
status_icon status-sad "#7A5AB5" "-fill white -draw \"circle 11,12 11,10\" -draw \"circle 21,12 21,10\" -fill none -stroke white -strokewidth 3 -draw \"arc 9,18 23,28 200,340\""

# The owner-drawn buttons of the main window, 22 x 20: a rounded face in the
# grey of the drawn push buttons with a glyph in the application's blue;
# the pressed face is darker with the glyph one pixel down and right. Pure
# blue around the face is the key colour.
button() {
    normal=$1; pressed=$2; glyph=$3
    eval convert -size 22x20 "xc:'#0000FF'" -fill "'#F4F6F8'" -stroke "'#8A94A0'" -draw "'roundrectangle 0,0 21,19 3,3'" \
        -fill none -stroke "'#2E6BD1'" -strokewidth 2 "$glyph" -type TrueColor BMP3:../bitmaps/main-$normal.bmp
    eval convert -size 22x20 "xc:'#0000FF'" -fill "'#D8DEE6'" -stroke "'#5A6470'" -draw "'roundrectangle 0,0 21,19 3,3'" \
        -fill none -stroke "'#2E6BD1'" -strokewidth 2 -draw "'translate 1,1'" "$glyph" -type TrueColor BMP3:../bitmaps/main-$pressed.bmp
}
button 321 319 "-draw 'rectangle 5,5 16,14' -draw 'polyline 5,5 11,10 16,5'"
button 342 341 "-draw 'roundrectangle 4,4 17,12 3,3' -draw 'polyline 7,12 6,16 11,12'"
button 325 326 "-draw 'circle 9,9 9,5' -draw 'line 12,12 16,16'"
button 323 324 "-draw 'polyline 6,10 15,10' -draw 'polyline 11,6 15,10 11,14'"
button 322 320 "-draw 'polyline 6,8 11,13 16,8'"
button 414 415 "-draw 'line 5,6 16,6' -draw 'line 5,10 12,10' -draw 'line 5,14 12,14' -draw 'line 15,11 15,17' -draw 'line 12,14 18,14'"
button 437 438 "-draw 'arc 5,5 16,16 30,300' -draw 'polyline 15,4 16,8 12,9'"

# The banner's picture until the first banner arrives: a pale band with the
# application's disc.
convert -size 198x42 gradient:'#F4F8FE'-'#DCE7F7' -fill none -stroke '#A9BCD8' -draw 'rectangle 0,0 197,41' \
    \( quill.ico[1] -resize 28x28 \) -geometry +8+7 -composite \
    -stroke none -fill '#A9BCD8' -draw 'rectangle 44,13 150,16' -draw 'rectangle 44,24 120,27' \
    -type TrueColor BMP3:../bitmaps/main-423.bmp
