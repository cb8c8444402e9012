#pragma once

#include "selection_state.h"

#include <QWidget>
#include <memory>

class QLabel;
class UnreachableReport;

namespace Ui {
class Form1;
}

// The calculator's window, "Form1". Its layout comes from main_window.ui; the
// results for the first entries are in place before it is first shown.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(std::unique_ptr<UnreachableReport> report, QWidget* parent = nullptr);
    ~MainWindow() override;

  signals:
    // "Koniec" was pressed, by a click, Enter or Space on it, or Escape.
    void exitRequested();

  private slots:
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void BitBtn1Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Recalculate();
    void setCaption(QLabel* label, const QString& text);

    std::unique_ptr<Ui::Form1> ui_;
    std::unique_ptr<UnreachableReport> report_;
    ubrr::SelectionState state_;
    char decimalMark_;
};
