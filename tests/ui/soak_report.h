#pragma once

#include "unreachable_report.h"

#include <functional>
#include <utility>

// The window's report under the soak: counts the boxes, notes a second one
// opened over the first, and hands each to `present`, which checks the window
// and may put up the real box.
class SoakReport : public UnreachableReport {
  public:
    explicit SoakReport(std::function<void(const QString&)> present)
        : present_(std::move(present)) {}

    void show(const QString& message) override {
        ++shown_;
        if (open_ > 0) {
            ++nested_;
        }
        ++open_;
        present_(message);
        --open_;
    }

    int shown() const { return shown_; }
    int nested() const { return nested_; }

  private:
    std::function<void(const QString&)> present_;
    int open_ = 0;
    int shown_ = 0;
    int nested_ = 0;
};
