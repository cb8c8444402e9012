#pragma once

class QLocale;

// The decimal mark that the result texts use under `locale`, from its decimal
// point by the core's rule (one ASCII character, else '.').
char DecimalMark(const QLocale& locale);
