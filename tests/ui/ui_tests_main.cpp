// Runs every UI test class on the offscreen platform under Polish regional
// settings, the settings the expected texts are written for.
#include "application_rules_test.h"
#include "main_window_test.h"
#include "message_box_test.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    ApplicationRulesTest rules;
    MainWindowTest window;
    MessageBoxTest messageBox;
    int failures = 0;
    for (QObject* test : std::initializer_list<QObject*>{&rules, &window, &messageBox}) {
        failures += QTest::qExec(test, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
