#pragma once

class QWidget;

// Gives `root` and each widget below it that carries the dynamic property
// "fontPixelSize" a font of that many pixels. Pixel sizes keep the stored
// layout's proportions at every screen density, where point sizes would grow
// with the text scale but leave the stored positions as they are.
void ApplyFontPixelSizes(QWidget* root);

// The same for `widget` alone.
void ApplyFontPixelSize(QWidget* widget);
