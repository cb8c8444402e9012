#include "result_texts.h"

#include "extended.h"
#include "general_float_text.h"
#include "integer_text.h"

namespace ubrr {

ResultTexts FormatResultTexts(double ubrrValue, double errorRatio, std::int64_t registerValue,
                              char decimalMark) {
    ResultTexts texts;
    texts.UbrrText = GeneralFloatText(Extended::fromDouble(ubrrValue), decimalMark);
    texts.RegisterText = DecimalText(registerValue) + "  0x" + HexText(registerValue, 2);
    const Extended percent = Multiply(Extended::fromDouble(errorRatio), Extended::fromInt64(100));
    texts.ErrorText = GeneralFloatText(percent, decimalMark);
    return texts;
}

} // namespace ubrr
