#include "hex_field.h"

#include "integer_text.h"

namespace ubrr {

std::string HexField(std::int64_t value, int digits) {
    return "0x" + HexText(value, digits);
}

} // namespace ubrr
