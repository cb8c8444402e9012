#include "output_formats.h"

namespace ubrr {

std::string FormatNameList(std::string_view separator) {
    std::string list;
    for (const OutputFormat& format : kOutputFormats) {
        list += (list.empty() ? "" : std::string(separator)) + std::string(format.name);
    }
    return list;
}

} // namespace ubrr
