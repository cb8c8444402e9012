#include "integer_text.h"

namespace ubrr {
namespace {

std::string UnsignedText(std::uint64_t value, unsigned base, int minimumDigits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char buffer[64];
    int count = 0;
    do {
        buffer[count++] = kDigits[value % base];
        value /= base;
    } while (value != 0);
    std::string text(minimumDigits > count ? static_cast<std::size_t>(minimumDigits - count) : 0,
                     '0');
    while (count > 0) {
        text.push_back(buffer[--count]);
    }
    return text;
}

} // namespace

std::string DecimalText(std::int64_t value) {
    if (value >= 0) {
        return UnsignedText(static_cast<std::uint64_t>(value), 10, 0);
    }
    return '-' + UnsignedText(std::uint64_t{0} - static_cast<std::uint64_t>(value), 10, 0);
}

std::string HexText(std::int64_t value, int minimumDigits) {
    constexpr int kNoMinimumAbove = 32;
    return UnsignedText(static_cast<std::uint64_t>(value), 16,
                        minimumDigits > kNoMinimumAbove ? 0 : minimumDigits);
}

} // namespace ubrr
