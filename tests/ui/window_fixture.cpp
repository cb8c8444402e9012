#include "window_fixture.h"

#include "selector_combo_box.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

void RecordingReport::show(const QString& message) {
    messages_->append(message);
    shownMeanwhile_->append(results_());
}

WindowFixture::WindowFixture() : WindowFixture(nullptr) {}

WindowFixture::WindowFixture(std::unique_ptr<UnreachableReport> report) {
    if (!report) {
        report = std::make_unique<RecordingReport>(&reports, &shownDuringReport,
                                                   [this] { return results(); });
    }
    window = std::make_unique<MainWindow>(std::move(report));
    crystal = window->findChild<SelectorComboBox*>("ComboBox1");
    baud = window->findChild<SelectorComboBox*>("ComboBox2");
    exitButton = window->findChild<QPushButton*>("BitBtn1");
}

bool WindowFixture::showAndActivate() {
    window->show();
    // Without a window manager nothing else activates it.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}

QString WindowFixture::text(const char* labelName) const {
    return window->findChild<QLabel*>(labelName)->text();
}

Results WindowFixture::results() const {
    return {text("Label5"), text("Label8"), text("Label6")};
}

void WindowFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void WindowFixture::typeCharacter(QChar character) {
    // Letters arrive with the key of their capital, and Shift when capital.
    const QChar capital = character.toUpper();
    const Qt::KeyboardModifiers modifiers =
        character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(),
                        static_cast<Qt::Key>(capital.unicode()), QString(character), modifiers);
}

void WindowFixture::type(const QString& characters) {
    for (const QChar c : characters) {
        typeCharacter(c);
    }
}

void WindowFixture::focus(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

void WindowFixture::clickInList(SelectorComboBox* selector, int row) {
    selector->showPopup();
    QTRY_VERIFY(selector->view()->isVisible());
    QAbstractItemView* list = selector->view();
    list->scrollTo(list->model()->index(row, 0));
    const QRect entry = list->visualRect(list->model()->index(row, 0));
    QTest::mouseMove(list->viewport(), entry.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    QTRY_VERIFY(!list->isVisible());
}
