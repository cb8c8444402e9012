// The calculator's window without the program: the same widget kinds (a
// scroll area, eight labels, two editable combo boxes with the same entries,
// a push button with the exit glyph), the same fonts and the same window icon,
// put together with plain Qt calls and nothing behind them. What the toolkit
// charges for this window, the second yardstick for the calculator's start-up.

#include "png_images.h"
#include "selector_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QFont LiberationSans(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void AddLabel(QWidget* parent, const char* text, QPoint place, const QFont& font) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(font);
    label->move(place);
    label->adjustSize();
}

void AddComboBox(QWidget* parent, const ubrr::SelectorTable& table, QRect place) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    box->setGeometry(place);
    for (std::int32_t index = 0; index < table.size(); ++index) {
        const std::string_view text = table.displayText(index);
        box->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QIcon windowIcon;
    for (const int size : {128, 96, 64, 48, 32}) {
        AddPng(windowIcon, QStringLiteral(":/icons/ubrr-calc-%1.png").arg(size));
    }
    QApplication::setWindowIcon(windowIcon);

    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_widgets_window"));
    window.setFont(LiberationSans(11));
    window.setGeometry(291, 209, 290, 217);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea;
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    layout->addWidget(scrollArea);
    auto* contents = new QWidget;

    const QFont small = LiberationSans(11);
    const QFont large = LiberationSans(13);
    const QFont result = LiberationSans(13, true);
    AddLabel(contents, "Kwarc:", {16, 16}, small);
    AddLabel(contents, "Prędkość transmisji:", {120, 16}, small);
    AddLabel(contents, "UBRR:", {16, 72}, large);
    AddLabel(contents, "rejestr UBRR:", {16, 104}, large);
    AddLabel(contents, "% błędów:", {16, 136}, large);
    // Stand-ins as long as the results, in the same fonts.
    AddLabel(contents, "12,0208333333333", {64, 72}, result);
    AddLabel(contents, "12 = 0x0C", {104, 104}, result);
    AddLabel(contents, "0,16025641025641", {88, 136}, result);
    AddComboBox(contents, ubrr::CrystalTable, {16, 32, 89, 21});
    AddComboBox(contents, ubrr::BaudRateTable, {120, 32, 97, 21});

    auto* exitButton = new QPushButton(QStringLiteral("Koniec"), contents);
    QIcon exitGlyph;
    AddPng(exitGlyph, QStringLiteral(":/exit_glyph.png"));
    AddPng(exitGlyph, QStringLiteral(":/exit_glyph_disabled.png"), QIcon::Disabled);
    exitButton->setIcon(exitGlyph);
    exitButton->setIconSize({18, 18});
    exitButton->setGeometry(200, 168, 75, 25);

    scrollArea->setWidget(contents);
    window.show();
    return application.exec();
}
