#!/bin/sh
# Makes the GIF fixtures and the pixels ImageMagick reads from them
# (all frames coalesced, RGBA). Run from anywhere; the output is committed.
set -e
cd "$(dirname "$0")"

convert -size 48x32 xc:white \
  \( -clone 0 -fill red -draw "rectangle 5,5 20,20" \) \
  \( -clone 1 -fill blue -draw "circle 30,16 30,6" \) \
  \( -clone 2 -fill green -draw "rectangle 0,25 47,31" \) \
  -set delay 20 -layers Optimize anim.gif

convert -size 48x32 xc:yellow -set dispose none \
  \( -size 16x16 xc:red -set page +4+4 -set dispose background \) \
  \( -size 16x16 xc:blue -set page +20+8 -set dispose previous \) \
  \( -size 12x12 xc:green -set page +28+14 -set dispose none \) \
  \( -size 8x8 xc:black -set page +2+2 \) \
  -set delay 10 dispose.gif

convert rose: -interlace GIF interlaced.gif

convert -size 32x24 xc:none -fill red -draw "circle 16,12 16,4" \
  -fill blue -draw "rectangle 2,2 8,8" transparent.gif

convert rose: \( rose: -flip -negate \) \( rose: -colors 16 \) -set delay 30 local.gif

python3 deferred_clear.py deferred.gif deferred.expected.rgba

for f in anim dispose interlaced transparent local; do
  convert "$f.gif" -coalesce "rgba:$f.rgba"
done
python3 - <<'PY'
import os
# ImageMagick's own read of the deferred-clear file must agree with the encoder's pixels.
os.system("convert deferred.gif -coalesce rgba:deferred.rgba")
assert open("deferred.rgba", "rb").read() == open("deferred.expected.rgba", "rb").read()
os.remove("deferred.expected.rgba")
PY
for f in *.gif; do identify "$f" | head -3; done
