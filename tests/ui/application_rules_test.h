#pragma once

#include <QObject>

// The pure rules around the window: the application's title and the decimal
// mark taken from the regional settings.
class ApplicationRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void titleFromExecutablePath_data();
    void titleFromExecutablePath();
    void decimalMarkFromLocale_data();
    void decimalMarkFromLocale();
};
