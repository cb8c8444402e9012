#pragma once

#include <QApplication>
#include <memory>

// Creates the application object from the program's path alone: the program
// reads no command line, so Qt's own options (-reverse, -qwindowtitle,
// -platform ...) change nothing; its environment variables work as usual.
//
// Where the windowing platform cannot be started Qt would print several lines
// and abort; instead this prints the one line
//   "<program>: nie można otworzyć okna: <reason>"
// (the reason from StartFailureReason) to standard error and ends the process
// with exit code 1. Messages that Qt prints during a start that succeeds go
// out as usual.
std::unique_ptr<QApplication> StartApplication(const char* programPath);
