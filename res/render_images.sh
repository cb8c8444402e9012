#!/usr/bin/env bash
# Renders the committed PNG images from their SVG sources; run after editing
# an SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

for size in 128 96 64 48 32; do
    rsvg-convert -w "$size" -h "$size" ubrr-calc.svg -o "icons/ubrr-calc-$size.png"
done
for glyph in exit_glyph exit_glyph_disabled; do
    rsvg-convert -w 18 -h 18 "$glyph.svg" -o "$glyph.png"
    rsvg-convert -w 36 -h 36 "$glyph.svg" -o "$glyph@2x.png"
done
