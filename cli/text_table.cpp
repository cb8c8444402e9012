#include "text_table.h"

#include <algorithm>

namespace ubrr {
namespace {

// Characters of UTF-8 text, not bytes.
std::size_t CharacterCount(const std::string& text) {
    // Every UTF-8 character has exactly one byte that is not a continuation byte.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::string WrappedList(const std::string& head, const std::vector<std::string>& items,
                        const std::string& separator, std::size_t width,
                        const std::string& indent) {
    std::string text = head;
    std::size_t lineLength = CharacterCount(head);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string piece = items[i] + (i + 1 < items.size() ? separator : "");
        const std::string trimmed = piece.substr(0, piece.find_last_not_of(' ') + 1);
        if (lineLength + CharacterCount(trimmed) > width && lineLength > CharacterCount(indent)) {
            text.erase(text.find_last_not_of(' ') + 1);
            text += "\n" + indent;
            lineLength = CharacterCount(indent);
        }
        text += piece;
        lineLength += CharacterCount(piece);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text + '\n';
}

void TextTable::write(std::ostream& out) const {
    std::vector<std::size_t> widths(alignments_.size(), 0);
    for (const auto& row : rows_) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
        }
    }
    for (const auto& row : rows_) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string padding(widths[column] - CharacterCount(row[column]), ' ');
            line += column == 0 ? "" : "  ";
            line +=
                alignments_[column] == Align::Right ? padding + row[column] : row[column] + padding;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

} // namespace ubrr
