#include "polish_test_run.h"

#include "polish_qt_texts.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

int RunTestsUnderPolishSettings(int argc, char* argv[], std::initializer_list<QObject*> tests) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // As the program does; a missing translation fails the test of the menus.
    InstallPolishQtTexts();

    int failures = 0;
    for (QObject* test : tests) {
        failures += QTest::qExec(test, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
