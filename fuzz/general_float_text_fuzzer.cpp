// Every value with a 64-bit significand across the x87 range, formatted by
// the 15-digit general format and compared with the exact oracle.
#include "exact_general_float_text.h"
#include "extended.h"
#include "general_float_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::int32_t kLowestExponent = -16445;
constexpr std::int32_t kHighestExponent = 16320;
// Magnitudes of about 10^-41 to 10^16, where values are cheap and common.
constexpr std::int32_t kLowestEveryday = -200;
constexpr std::int32_t kHighestEveryday = -10;

std::int32_t ExponentIn(std::int32_t lowest, std::int32_t highest, std::uint16_t raw) {
    return lowest + raw % (highest - lowest + 1);
}

} // namespace

// Input: 8 bytes significand (any, even with leading zeros), 2 bytes
// exponent, 1 byte flags (bit 0 negative, bit 1 ',' as the mark, bit 2 the
// whole x87 range rather than everyday magnitudes).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != 11) {
        return -1; // keeps such inputs out of the corpus
    }
    std::uint64_t significand = 0;
    std::memcpy(&significand, data, sizeof significand);
    std::uint16_t rawExponent = 0;
    std::memcpy(&rawExponent, data + 8, sizeof rawExponent);
    const std::int32_t exponent = (data[10] & 4) != 0
                                      ? ExponentIn(kLowestExponent, kHighestExponent, rawExponent)
                                      : ExponentIn(kLowestEveryday, kHighestEveryday, rawExponent);
    const bool negative = (data[10] & 1) != 0;
    const char mark = (data[10] & 2) != 0 ? ',' : '.';

    const std::string actual =
        ubrr::GeneralFloatText(ubrr::Extended::finite(negative, significand, exponent), mark);
    const std::string expected =
        ubrr::oracle::ExactGeneralFloatText(negative, significand, exponent, mark);
    if (actual != expected) {
        std::fprintf(stderr, "%c0x%016llx * 2^%d: got \"%s\", exact \"%s\"\n", negative ? '-' : '+',
                     static_cast<unsigned long long>(significand), static_cast<int>(exponent),
                     actual.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}
