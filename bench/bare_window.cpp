// A Qt Widgets window with one label and nothing else: what the toolkit alone
// costs to start, the yardstick for the calculator's own start-up.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Wartość"));
    label.setWindowTitle(QStringLiteral("bench_bare_window"));
    label.show();
    return application.exec();
}
