#pragma once

namespace ubrr {

// The decimal mark of the user's numeric locale, by the window's rule, from
// localeconv()'s decimal point. Call after setlocale(LC_ALL, "").
char LocaleDecimalMark();

} // namespace ubrr
