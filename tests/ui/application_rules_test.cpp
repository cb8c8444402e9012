#include "application_rules_test.h"

#include "application_title.h"
#include "qlocale_decimal_mark.h"

#include <QLocale>
#include <QTest>

void ApplicationRulesTest::titleFromExecutablePath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("cut at the first dot, not the last") << "/opt/tools/UART.TOOL.EXE"
                                                        << "Uart";
    QTest::newRow("first character kept as it is") << "/home/ala/calc.exe"
                                                   << "calc";
    QTest::newRow("no dot") << "/usr/local/bin/Calc"
                            << "Calc";
    QTest::newRow("no directory") << "Calc"
                                  << "Calc";
    QTest::newRow("installed name") << "/usr/bin/ubrr-calc"
                                    << "ubrr-calc";
    QTest::newRow("dot in a directory name only") << "/home/a.b/Prog"
                                                  << "Prog";
    QTest::newRow("letters beyond Latin lowered") << "/x/ŁÓDŹ.bin"
                                                  << "Łódź";
    QTest::newRow("name starting with a dot") << "/x/.hidden"
                                              << "";
}

void ApplicationRulesTest::titleFromExecutablePath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

void ApplicationRulesTest::decimalMarkFromLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("mark");

    QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << ',';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // The Arabic decimal separator U+066B cannot go into the byte texts.
    QTest::newRow("mark outside ASCII") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void ApplicationRulesTest::decimalMarkFromLocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, mark);
    QCOMPARE(DecimalMark(locale), mark);
}
