#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ubrr {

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
