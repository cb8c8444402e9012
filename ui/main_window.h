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
//
// The names are the layout's own and stay as they are:
//   Label1  "Kwarc:"                 Label5  result: the exact register value
//   Label2  "Prędkość transmisji:"   Label8  result: the register, decimal and hex
//   Label3  "UBRR:"                  Label6  result: the error in percent
//   Label4  "% błędów:"              ComboBox1  the crystal, ComboBox2  the baud rate
//   Label7  "rejestr UBRR:"          BitBtn1    "Koniec", the exit (cancel) button
// FormCreate and ComboBox1Change / ComboBox2Change each run Recalculate;
// BitBtn1Click asks to exit. Recalculate fills the results in the order 5, 8,
// 6 and, after an unreachable pair, empties them in the order 5, 6, 8; a
// screen reader announces them in that order.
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
