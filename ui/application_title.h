#pragma once

#include <QString>

// The application's title, taken from the executable's path: the file name
// after the last "/", cut at its first dot, every character after the first
// in lower case. "/opt/UART.TOOL.EXE" -> "Uart", "calc.exe" -> "calc",
// "/usr/bin/ubrr-calc" -> "ubrr-calc".
QString ApplicationTitle(const QString& executablePath);
