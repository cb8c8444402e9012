#include "decimal_separator.h"

namespace ubrr {

char DecimalMarkFrom(std::string_view separator) {
    if (separator.size() == 1 && static_cast<unsigned char>(separator.front()) < 0x80) {
        return separator.front();
    }
    return '.';
}

} // namespace ubrr
