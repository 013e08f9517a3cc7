#!/usr/bin/env bash
# Renders the icon's PNG sizes from the scalable SVG (rsvg-convert, Debian's librsvg2-bin).
# The PNGs are kept in the repository, so that the build needs no SVG renderer;
# run this after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
id=org.korvane.Korvane
svg=hicolor/scalable/apps/$id.svg
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "hicolor/${size}x${size}/apps/$id.png"
done
