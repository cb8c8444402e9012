#include "message_box_test.h"

#include "unreachable_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool focusOnOk = false;
    bool centred = false;
    bool okWithoutIcon = false;
    bool closedByKey = false;
};

} // namespace

void MessageBoxTest::plainModalBoxWithOneOk_data() {
    QTest::addColumn<int>("closingKey");

    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void MessageBoxTest::plainModalBoxWithOneOk() {
    QFETCH(int, closingKey);

    SeenBox seen;
    QTimer::singleShot(0, [&seen, closingKey] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modality = box->windowModality();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
        if (!QTest::qWaitForWindowActive(box)) {
            return;
        }
        seen.focusOnOk = QApplication::focusWidget() == box->button(QMessageBox::Ok);
        seen.okWithoutIcon = box->button(QMessageBox::Ok)->icon().isNull();
        const QPoint offCentre =
            box->frameGeometry().center() - box->screen()->availableGeometry().center();
        // Within the few pixels that a frame drawn later may add.
        seen.centred = offCentre.manhattanLength() <= 4;
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(closingKey));
        seen.closedByKey = !box->isVisible();
    });
    // Should the box not be found, it must not hang the run.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });

    MessageBoxReport("Uart").show("Wartość nie może zostać osiągnięta!");

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QString("Uart"));
    QCOMPARE(seen.text, QString("Wartość nie może zostać osiągnięta!"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.focusOnOk);
    QVERIFY(seen.okWithoutIcon);
    QVERIFY(seen.centred);
    QVERIFY(seen.closedByKey);
}
