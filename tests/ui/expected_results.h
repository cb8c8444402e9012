#pragma once

#include "selection_state.h"
#include "window_fixture.h"

#include <QStringList>

// What the result captions must read, worked out with the core alone from the
// selectors' reported indices, as a recalculation applies them.
class ExpectedResults {
  public:
    explicit ExpectedResults(char decimalMark) : decimalMark_(decimalMark) {}

    // Applies both reported indices (-1 keeps the last valid choice) and
    // computes; returns false when the pair cannot be reached.
    bool recalculate(int crystalIndex, int baudIndex);

    // The core's texts after the last recalculation, all empty after a failure.
    const Results& results() const { return results_; }

  private:
    char decimalMark_;
    ubrr::SelectionState state_;
    Results results_;
};

// Every crystal and baud-rate index pair that cannot be reached.
QList<QPair<int, int>> UnreachablePairs();
