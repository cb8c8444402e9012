#pragma once

#include "main_window.h"
#include "unreachable_report.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QPushButton;
class QWidget;
class SelectorComboBox;

// The three result captions, as the user reads them.
struct Results {
    QString ubrr;     // Label5
    QString reg;      // Label8
    QString errorPct; // Label6

    bool operator==(const Results& other) const {
        return ubrr == other.ubrr && reg == other.reg && errorPct == other.errorPct;
    }
    bool operator!=(const Results& other) const { return !(*this == other); }
};

// Stands in for the message box: notes what the labels showed while it was
// open.
class RecordingReport : public UnreachableReport {
  public:
    RecordingReport(QList<QString>* messages, QList<Results>* shownMeanwhile,
                    std::function<Results()> results)
        : messages_(messages), shownMeanwhile_(shownMeanwhile), results_(std::move(results)) {}

    void show(const QString& message) override;

  private:
    QList<QString>* messages_;
    QList<Results>* shownMeanwhile_;
    std::function<Results()> results_;
};

// A window whose report is recorded, or given by the test, with its controls
// at hand and keys delivered through the window system, so that they reach
// whatever has the focus (or the open list) just as typed keys do.
class WindowFixture {
  public:
    WindowFixture();
    explicit WindowFixture(std::unique_ptr<UnreachableReport> report);

    bool showAndActivate();

    QString text(const char* labelName) const;
    Results results() const;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Any character, as a keyboard layout that has it would deliver it.
    void typeCharacter(QChar character);
    void type(const QString& characters);
    void focus(QWidget* widget);
    // Clicks the entry `row` in the selector's list, opening it first.
    void clickInList(SelectorComboBox* selector, int row);

    std::unique_ptr<MainWindow> window;
    SelectorComboBox* crystal = nullptr;
    SelectorComboBox* baud = nullptr;
    QPushButton* exitButton = nullptr;
    QList<QString> reports;
    QList<Results> shownDuringReport;
};
