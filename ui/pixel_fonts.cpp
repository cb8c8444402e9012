#include "pixel_fonts.h"

#include <QWidget>

void ApplyFontPixelSize(QWidget* widget) {
    const QVariant pixelSize = widget->property("fontPixelSize");
    if (pixelSize.isValid()) {
        QFont font = widget->font();
        font.setPixelSize(pixelSize.toInt());
        widget->setFont(font);
    }
}

void ApplyFontPixelSizes(QWidget* root) {
    ApplyFontPixelSize(root);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        ApplyFontPixelSize(widget);
    }
}
