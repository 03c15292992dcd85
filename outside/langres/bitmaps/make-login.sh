#!/bin/sh
# Draws the chunks of the built-in login skin (the caption, frame, labels and
# buttons of the login and auth-check windows). The .bmp files are
# committed; run this only to change the drawing. Needs ImageMagick and the
# Nanum fonts. Pure blue is the key colour the skin leaves see-through.
set -e
cd "$(dirname "$0")"
FONT=/usr/share/fonts/truetype/nanum/NanumGothic.ttf
BOLD=/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf
KEY='#0000FF'
FACE='#E7E3D7'      # the window's own background fill
BAR='#A3A097'       # the bottom bar fill
INK='#3C3A35'

bmp() { convert "$@" -type TrueColor -define bmp:format=bmp3 "BMP3:$out"; }

# Caption: a light band that darkens towards its bottom line.
caption() { # width file
    out=$2 bmp -size "$1"x28 gradient:'#FBFAF6-#DAD5C9' -background '#8F8A7E' -gravity south -splice 0x1
}
caption 1 login-3398.bmp
caption 1 login-3399.bmp
caption 1 login-3400.bmp
caption 1 login-3401.bmp
# Left end: rounded top-left corner and the program's small mark.
out=login-3396.bmp bmp -size 34x28 gradient:'#FBFAF6-#DAD5C9' -background '#8F8A7E' -gravity south -splice 0x1 \
    -fill "$KEY" -draw 'point 0,0' -draw 'point 1,0' -draw 'point 0,1' \
    -fill '#3D6FA8' -stroke '#2A4F7A' -draw 'roundrectangle 11,8 27,22 3,3' \
    -fill white -stroke none -draw 'polygon 15,18 23,11 24,12 16,19' -draw 'line 15,19 14,20'
# Right end with its rounded top-right corner.
out=login-3402.bmp bmp -size 40x28 gradient:'#FBFAF6-#DAD5C9' -background '#8F8A7E' -gravity south -splice 0x1 \
    -fill "$KEY" -draw 'point 39,0' -draw 'point 38,0' -draw 'point 39,1'
# Close glyph of the caption.
out=login-3403.bmp bmp -size 13x12 xc:'#EFEBE3' -fill '#EFEAE0' -stroke '#8A8478' -draw 'roundrectangle 0,0 12,11 2,2' \
    -stroke '#B03028' -strokewidth 1.6 -draw 'line 4,3 8,8' -draw 'line 8,3 4,8'

# Frame around the fields: the window's face with a dark outer line.
out=login-3404.bmp bmp -size 23x136 xc:"$FACE" -fill '#8F8A7E' -draw 'line 0,0 0,135' -fill '#FFFFFF' -draw 'line 1,0 1,135'
out=login-3405.bmp bmp -size 23x136 xc:"$FACE" -fill '#8F8A7E' -draw 'line 22,0 22,135' -fill '#C9C4B8' -draw 'line 21,0 21,135'
out=login-3406.bmp bmp -size 160x16 xc:"$FACE"

# Bottom bar and the window's bottom edge. The bar is the layout's own fill
# colour, so that where a window leaves out a button the bar stays whole.
barchunk() { # width file left-edge right-edge
    out=$2 bmp -size "$1"x20 xc:"$BAR" -fill '#8F8A7E' -draw "$3" -draw "$4"
}
barchunk 23 login-3407.bmp 'line 0,0 0,19' 'point 0,0'
barchunk 19 login-3408.bmp 'point 0,0' 'point 0,0'
barchunk 19 login-3409.bmp 'point 18,0' 'point 18,0'
barchunk 23 login-3410.bmp 'line 22,0 22,19' 'point 22,0'
out=login-3411.bmp bmp -size 206x6 gradient:'#A3A097-#7F7B72' -fill '#6F6B63' -draw 'line 0,0 0,5' -draw 'line 205,0 205,5' \
    -draw 'line 0,5 205,5' -fill "$KEY" -draw 'point 0,5' -draw 'point 205,5'

# Field labels, right-aligned against the fields.
label() { # text file
    out=$2 bmp -size 49x20 xc:"$FACE" -font "$FONT" -pointsize 11 -fill "$INK" -gravity east -annotate +4+0 "$1"
}
label '아이디' login-3412.bmp
label '비밀번호' login-3413.bmp

# The recent-ids drop button beside the id field.
out=login-3414.bmp bmp -size 21x20 xc:"$FACE" -fill '#F6F3EC' -stroke '#8F8A7E' -draw 'roundrectangle 1,0 19,19 2,2' \
    -fill "$INK" -stroke none -draw 'polygon 6,8 14,8 10,13'

out=login-3415.bmp bmp -size 137x2 xc:'#C2BCAE' -fill white -draw 'line 0,1 136,1'
out=login-3455.bmp bmp -size 160x2 xc:'#8F8A7E' -fill '#C9C4B8' -draw 'line 0,1 159,1'

# Buttons of the bottom bar: new account, settings, login, cancel.
button() { # width text file face ink
    out=$3 bmp -size "$1"x20 xc:"$BAR" -fill "$4" -stroke '#5F5B53' \
        -draw "roundrectangle 1,2 $(($1 - 2)),17 3,3" -stroke none -font "$BOLD" -pointsize 10 \
        -fill "$5" -gravity center -annotate +0+0 "$2"
}
button 31 '가입' login-3416.bmp '#F6F3EC' "$INK"
button 31 '설정' login-3417.bmp '#F6F3EC' "$INK"
button 31 '로그인' login-3418.bmp '#3D6FA8' '#FFFFFF'
button 29 '취소' login-3419.bmp '#F6F3EC' "$INK"
