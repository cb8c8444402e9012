#include "unreachable_report.h"

#include <QMessageBox>

void MessageBoxReport::show(const QString& message) {
    // Without a parent the box is application-modal and centred on the screen.
    QMessageBox box(QMessageBox::NoIcon, title_, message, QMessageBox::Ok);
    box.exec();
}
