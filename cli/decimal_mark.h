#pragma once

namespace ubrr {

// The decimal mark of the user's numeric locale, as the window takes it: the
// one character of localeconv()'s decimal point, '.' when it has another
// length. Call after setlocale(LC_ALL, "").
char LocaleDecimalMark();

} // namespace ubrr
