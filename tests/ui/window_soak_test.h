#pragma once

#include "expected_results.h"
#include "soak_events.h"

#include <QObject>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <random>

class SoakReport;
class SelectorComboBox;

// A seeded random walk of user events through the real window, with the
// window checked against the core after every step. UBRR_SOAK_SEED and
// UBRR_SOAK_EVENTS replay or resize a run.
class WindowSoakTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void randomUserEventsKeepWindowRight();

  private:
    void apply(const SoakEvent& event);
    bool expectsExit(const SoakEvent& event) const;
    SelectorComboBox* selector(std::uint64_t arg) const;
    QString describeFocus() const;
    void reactivateWindowAfterList();
    void clickOutsideLists();
    void openList(SelectorComboBox* combo);
    void chooseInList(SelectorComboBox* combo, int index);
    void paste(const QString& text);
    void present(const QString& message);
    void showRealBox(const QString& message);
    void onUserChanged();
    void checkWindow();
    void checkTabbedSelectorHighlighted();
    void fail(const QString& what);

    std::unique_ptr<WindowFixture> fixture_;
    SoakReport* report_ = nullptr;
    std::unique_ptr<ExpectedResults> expected_;
    std::mt19937_64 random_;
    QList<QPair<int, int>> unreachablePairs_;
    int expectedReports_ = 0;
    int exits_ = 0;
    int expectedExits_ = 0;
    int realBoxes_ = 0;
    std::map<SoakAction, int> mix_;
    QString firstFailure_;
};
