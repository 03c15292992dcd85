#!/bin/sh
# Makes the icon pictures of the remote-icon tests. Run from anywhere; the
# output is committed.
set -e
cd "$(dirname "$0")"

# 32 x 32: red in the top-left 20 x 16, green elsewhere, one pure blue
# pixel at (1,1) that must show the tree background.
convert -size 32x32 xc:'#00ff00' -fill '#ff0000' -draw "rectangle 0,0 19,15" \
  -fill '#0000ff' -draw "point 1,1" +dither -colors 4 big.gif
# 10 x 10, all red: sits at the top-left over the background.
convert -size 10x10 xc:'#ff0000' small.gif
# Not a picture at all.
printf 'GIF89a this is not a picture' > broken.gif
