#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ubrr {

// `head` and the items one after another, separated by `separator`, broken
// into lines of at most `width` characters (where an item allows), later
// lines starting with `indent`; ends with a newline.
//   "Liczby: ", {"1", "2", "3"}, ", ", 13 -> "Liczby: 1, 2,\n  3\n"
std::string WrappedList(const std::string& head, const std::vector<std::string>& items,
                        const std::string& separator, std::size_t width,
                        const std::string& indent = "  ");

// Rows of cells written as columns, two spaces apart, each column as wide as
// its widest cell counted in characters (UTF-8), not bytes.
class TextTable {
  public:
    enum class Align { Left, Right };

    explicit TextTable(std::vector<Align> alignments) : alignments_(std::move(alignments)) {}

    void addRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

    // Lines end without trailing spaces.
    void write(std::ostream& out) const;

  private:
    std::vector<Align> alignments_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace ubrr
