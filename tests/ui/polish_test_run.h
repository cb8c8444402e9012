#pragma once

#include <initializer_list>

class QObject;

// Runs each test object with QtTest on the offscreen platform under Polish
// regional settings, the settings the expected texts are written for; 0 when
// all pass.
int RunTestsUnderPolishSettings(int argc, char* argv[], std::initializer_list<QObject*> tests);
