#include "qlocale_decimal_mark.h"

#include "decimal_separator.h"

#include <QLocale>

char DecimalMark(const QLocale& locale) {
    return ubrr::DecimalMarkFrom(locale.decimalPoint().toStdString());
}
