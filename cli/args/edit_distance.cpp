#include "edit_distance.h"

#include "ascii_text.h"

#include <algorithm>
#include <vector>

namespace ubrr {

std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Three rows of the table of distances between the beginnings of a and
    // b: a swap looks two rows back.
    std::vector<std::size_t> beforeLast(b.size() + 1);
    std::vector<std::size_t> last(b.size() + 1);
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        last[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = AsciiLowercase(a[i - 1]) == AsciiLowercase(b[j - 1]);
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && AsciiLowercase(a[i - 1]) == AsciiLowercase(b[j - 2]) &&
                AsciiLowercase(a[i - 2]) == AsciiLowercase(b[j - 1])) {
                row[j] = std::min(row[j], beforeLast[j - 2] + 1);
            }
        }
        std::swap(beforeLast, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

} // namespace ubrr
