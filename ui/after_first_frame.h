#pragma once

#include <functional>

class QWidget;

// Runs `action` once, as soon as the shown `window` has painted its first frame
// and sent it to the screen: for work that the user does not see in that
// frame, which would otherwise hold it back.
void RunAfterFirstFrame(QWidget* window, std::function<void()> action);
