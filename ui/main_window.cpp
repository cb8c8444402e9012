#include "main_window.h"

#include "build_font.h"
#include "pixel_fonts.h"
#include "png_images.h"
#include "qlocale_decimal_mark.h"
#include "recalculation.h"
#include "selector_tables.h"
#include "ui_main_window.h"
#include "unreachable_report.h"
#include "window_accessible.h"

#include <QKeyEvent>
#include <optional>

MainWindow::MainWindow(std::unique_ptr<UnreachableReport> report, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Form1>()), report_(std::move(report)),
      decimalMark_(DecimalMark(locale())) {
    InstallWindowAccessible();
    {
        const BuildFont buildFont(this);
        ui_->setupUi(this);
        ApplyFontPixelSizes(this);
        // The glyph is set here rather than in the layout: uic's QIcon::addFile
        // would load every image format plugin first (see png_images.h).
        QIcon exitGlyph;
        AddPng(exitGlyph, QStringLiteral(":/exit_glyph.png"));
        AddPng(exitGlyph, QStringLiteral(":/exit_glyph_disabled.png"), QIcon::Disabled);
        ui_->BitBtn1->setIcon(exitGlyph);
        move(property("designedPosition").toPoint());
        ui_->ComboBox1->setEntries(ubrr::CrystalTable);
        ui_->ComboBox2->setEntries(ubrr::BaudRateTable);
        for (QLabel* label : ui_->scrollAreaWidgetContents->findChildren<QLabel*>()) {
            label->adjustSize();
        }
    }
    ui_->ComboBox1->setFocus();

    connect(ui_->ComboBox1, &SelectorComboBox::userChanged, this, &MainWindow::ComboBox1Change);
    connect(ui_->ComboBox2, &SelectorComboBox::userChanged, this, &MainWindow::ComboBox2Change);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &MainWindow::BitBtn1Click);
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
    Recalculate();
}

void MainWindow::ComboBox1Change() {
    Recalculate();
}

void MainWindow::ComboBox2Change() {
    Recalculate();
}

void MainWindow::BitBtn1Click() {
    emit exitRequested();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // "Koniec" is the cancel button: Escape presses it, as in a dialog. An
    // open list takes its Escape itself, so this only sees the others.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui_->BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // The texts already shown stay; the new mark shows from the next change.
        decimalMark_ = DecimalMark(locale());
    } else if (event->type() == QEvent::ThemeChange) {
        // So that a new desktop font reaches the next message box.
        FollowDesktopFont();
    }
    QWidget::changeEvent(event);
}

void MainWindow::Recalculate() {
    try {
        const std::optional<ubrr::ResultTexts> texts = ubrr::RecalculateTexts(
            state_, ui_->ComboBox1->currentIndex(), ui_->ComboBox2->currentIndex(), decimalMark_);
        if (texts) {
            setCaption(ui_->Label5, QString::fromStdString(texts->UbrrText));
            setCaption(ui_->Label8, QString::fromStdString(texts->RegisterText));
            setCaption(ui_->Label6, QString::fromStdString(texts->ErrorText));
            return;
        }
    } catch (...) {
        // Anything unforeseen ends as an unreachable pair does.
    }
    // The old results stay until the box is closed.
    report_->show(QString::fromUtf8(ubrr::UnreachableMessage.data(),
                                    static_cast<qsizetype>(ubrr::UnreachableMessage.size())));
    setCaption(ui_->Label5, QString());
    setCaption(ui_->Label6, QString());
    setCaption(ui_->Label8, QString());
}

void MainWindow::setCaption(QLabel* label, const QString& text) {
    // A label sizes itself to its caption; its place stays.
    label->setText(text);
    label->adjustSize();
    QWidget* contents = ui_->scrollAreaWidgetContents;
    const QRect extent = contents->childrenRect();
    contents->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}
