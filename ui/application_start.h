#pragma once

#include <QApplication>
#include <memory>

// Creates the application object. Where the windowing platform cannot be
// started, above all where no display can be reached, Qt would print several
// lines and abort; instead this prints the one line
//   "<program>: nie można otworzyć okna: brak połączenia z ekranem ..."
// to standard error and ends the process with exit code 1. Messages that Qt
// prints during a start that succeeds go out as usual.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);
