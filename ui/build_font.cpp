#include "build_font.h"

#include "pixel_fonts.h"

#include <QDynamicPropertyChangeEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>

BuildFont::BuildFont(QWidget* window) : window_(window) {
    window_->installEventFilter(this);
}

BuildFont::~BuildFont() {
    window_->removeEventFilter(this);
    FollowDesktopFont();
}

bool BuildFont::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontPixelSize") {
        ApplyFontPixelSize(window_);
        // The Gui-level setter: it leaves the class fonts alone and sends no
        // change to widgets, none of which has text laid out yet.
        QGuiApplication::setFont(window_->font());
    }
    return false;
}

void FollowDesktopFont() {
    QGuiApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}
