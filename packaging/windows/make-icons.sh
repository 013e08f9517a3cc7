#!/usr/bin/env bash
# Makes the Windows icons from the icon's PNG sizes (ImageMagick's convert):
#   korvane.ico          the program's icon (executables, Start menu, Apps & features)
#   korvane-project.ico  the project files' icon: a sheet with the program's icon on it
#   installer-side.bmp   the picture beside the installer's first and last pages
# They are kept in the repository, so that the build needs no ImageMagick;
# run this after ../icons/render.sh.
set -euo pipefail
cd "$(dirname "$0")"
png() { echo "../icons/hicolor/${1}x${1}/apps/org.korvane.Korvane.png"; }
sizes=(16 24 32 48 64 128 256)

files=()
for size in "${sizes[@]}"; do files+=("$(png "$size")"); done
convert -depth 8 "${files[@]}" korvane.ico

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The sheet at 256 pixels, its folded corner at the top right; the program's icon
# covers its lower part. Smaller sizes are scaled from it, the smallest keep the
# program's icon larger so that it stays recognisable.
convert -size 256x256 xc:none -fill white -stroke '#5b6b7a' -strokewidth 8 \
  -draw 'path "M 40,8 L 176,8 L 224,56 L 224,248 L 40,248 Z"' \
  -fill '#dfe5eb' -draw 'path "M 176,8 L 176,56 L 224,56"' \
  -stroke '#9aa8b5' -strokewidth 10 -draw 'line 68,48 148,48' -draw 'line 68,76 148,76' \
  "$tmp/sheet.png"
for size in "${sizes[@]}"; do
  if [ "$size" -le 24 ]; then part=$((size * 3 / 4)); else part=$((size * 5 / 8)); fi
  convert "$tmp/sheet.png" -resize "${size}x${size}" \
    \( "$(png 256)" -resize "${part}x${part}" \) -gravity southeast -composite "$tmp/project-$size.png"
done
convert -depth 8 $(for size in "${sizes[@]}"; do echo "$tmp/project-$size.png"; done) korvane-project.ico

# The side picture of the installer's first and last pages (164 x 314, BMP 3).
convert -size 164x314 gradient:'#1f4e79'-'#163a5c' \
  \( "$(png 128)" \) -gravity north -geometry +0+40 -composite \
  -type TrueColor BMP3:installer-side.bmp
