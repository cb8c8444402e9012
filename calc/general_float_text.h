#pragma once

#include "extended.h"

#include <string>

namespace ubrr {

// The general number format with 15 significant digits.
//
// The value is first taken to 18 digits (scaled by a power of ten, rounded to
// a 64-bit significand, then to a whole number), and only then to 15 digits,
// a 16th digit of 5 or more rounding up. The 18-digit step is why a value
// whose digits from the 16th on are 4997... still rounds up.
//
// Fixed notation from 0.0001 up to below 10^15, scientific outside, never a
// trailing zero, a thousands separator or a plus sign. With ',' as the mark:
//   4.385964912280695265...  -> "4,3859649122807"  (the carry drops a zero)
//   4165.666666666666969...  -> "4165,66666666667"
//   1999                     -> "1999"
//   0.0001                   -> "0,0001"
//   0.00001                  -> "1E-5"
//   1.5e20                   -> "1,5E20"
//   -0, +inf, -inf, NaN      -> "0", "INF", "-INF", "NAN"
std::string GeneralFloatText(const Extended& value, char decimalMark = '.');

} // namespace ubrr
