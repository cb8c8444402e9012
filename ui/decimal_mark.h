#pragma once

class QLocale;

// The decimal mark that the result texts use under `locale`: its one-character
// decimal point, or '.' when that point is longer than one character or lies
// outside ASCII (the texts are built from single bytes).
char DecimalMark(const QLocale& locale);
