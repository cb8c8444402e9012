#include "window_accessible.h"

#include "main_window.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallWindowAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowAccessible);
        return true;
    }();
    (void)installed;
}
