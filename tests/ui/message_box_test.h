#pragma once

#include <QObject>

// The real message box of an unreachable pair, inspected and closed from a
// timer while its own event loop runs.
class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void plainModalBoxWithOneOk_data();
    void plainModalBoxWithOneOk();
};
