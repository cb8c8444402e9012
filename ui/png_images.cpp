#include "png_images.h"

#include <QGuiApplication>
#include <QImageReader>

QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void AddPng(QIcon& icon, const QString& path, QIcon::Mode mode) {
    icon.addPixmap(ReadPng(path), mode);
    // The reader marks an "@2x" image as twice the pixel density itself.
    if (qRound(qApp->devicePixelRatio()) >= 2) {
        QString doubleSize = path;
        doubleSize.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
        icon.addPixmap(ReadPng(doubleSize), mode);
    }
}
