#include "decimal_mark.h"

#include <clocale>
#include <cstring>

namespace ubrr {

char LocaleDecimalMark() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        std::strlen(conventions->decimal_point) != 1) {
        return '.';
    }
    return conventions->decimal_point[0];
}

} // namespace ubrr
