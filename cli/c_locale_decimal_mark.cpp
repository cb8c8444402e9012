#include "c_locale_decimal_mark.h"

#include "decimal_separator.h"

#include <clocale>

namespace ubrr {

char LocaleDecimalMark() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr) {
        return '.';
    }
    return DecimalMarkFrom(conventions->decimal_point);
}

} // namespace ubrr
