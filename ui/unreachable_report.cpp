#include "unreachable_report.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// Qt places a box before it has sized itself to its text; this one centres
// itself on its screen once its size is final, before it appears.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        move(screen()->availableGeometry().center() - rect().center());
    }
};

} // namespace

void MessageBoxReport::show(const QString& message) {
    // Without a parent the box is application-modal.
    CentredMessageBox box(QMessageBox::NoIcon, title_, message, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
