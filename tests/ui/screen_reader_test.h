#pragma once

#include <QObject>

// What a screen reader learns from the window: the events Qt's accessibility
// bridge passes on, recorded in the process. Needs a real windowing platform
// with accessibility on (run by with_xvfb.sh, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
class ScreenReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowIsAFrame();
    void resultsAnnouncedInWindowOrder_data();
    void resultsAnnouncedInWindowOrder();
    void focusAndEditsCarryShownText();
};
