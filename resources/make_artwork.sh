#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick. The committed files are what this wrote;
# run it again only to change the artwork.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)/pictures"
C=convert
mkdir -p "$out"

$C -size 312x75 gradient:'#2e7d32'-'#a5d6a7' -font DejaVu-Serif-Bold -pointsize 40 -fill white \
   -stroke '#1b5e20' -strokewidth 1 -gravity west -annotate +90+0 'Tarnwick' -fill white -stroke none \
   -draw "ellipse 45,40 26,17 0,360" -fill '#333333' -draw "ellipse 70,32 9,7 0,360" \
   -draw "rectangle 30,52 34,66" -draw "rectangle 56,52 60,66" "$out/splash.jpg"

for item in "new:New Project" "open:Open Project" "about:About Tarnwick" "exit:Exit"; do
  name=${item%%:*}; text=${item#*:}
  $C -size 175x35 xc:white -font DejaVu-Sans-Bold -pointsize 16 -fill '#1b5e20' -gravity west \
     -annotate +14+0 "$text" -fill '#66bb6a' -draw "circle 6,17 6,13" "$out/$name.jpg"
  $C -size 175x35 xc:'#2e7d32' -font DejaVu-Sans-Bold -pointsize 16 -fill white -gravity west \
     -annotate +14+0 "$text" -fill '#ffeb3b' -draw "circle 6,17 6,13" "$out/${name}_h.jpg"
done

$C -size 240x253 xc:white -fill '#e8f5e9' -draw "circle 120,110 120,10" -fill white -stroke '#555555' \
   -strokewidth 2 -draw "ellipse 110,120 62,40 0,360" -draw "ellipse 80,100 20,16 0,360" \
   -draw "ellipse 140,95 22,16 0,360" -draw "ellipse 115,92 20,15 0,360" -stroke none -fill '#333333' \
   -draw "ellipse 175,105 20,15 0,360" -draw "rectangle 80,150 88,185" -draw "rectangle 140,150 148,185" \
   -fill white -draw "circle 182,101 182,98" -font DejaVu-Serif-Bold -pointsize 30 -fill '#1b5e20' \
   -gravity south -annotate +0+15 'Tarnwick' "$out/logo.gif"

simulate() {  # $1 light, $2 dark, $3 border width, $4 file
  $C -size 98x77 gradient:"$1"-'#c5e1a5' -stroke "$2" -strokewidth "$3" -fill none \
     -draw "roundrectangle 1,1 96,75 8,8" -stroke none -fill "$2" -draw "polygon 34,14 34,44 60,29" \
     -font DejaVu-Sans-Bold -pointsize 14 -gravity south -annotate +0+8 'Simulate' "BMP3:$out/$4"
}
simulate '#fffde7' '#33691e' 2 simulate.bmp
simulate '#ffffff' '#d84315' 3 simulate_h.bmp
