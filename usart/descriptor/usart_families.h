#pragma once

#include "usart_family.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ubrr {

// A name accepted for a family: the family's own keyword or a chip that has
// it.
struct FamilyName {
    std::string_view name;
    const UsartFamily* family = nullptr;
};

// The families a front end offers. The program's is ProgramFamilies(); tests
// make their own with families of their own.
class FamilyList {
  public:
    // Not empty; the first is the default, taken when --family is not given.
    explicit FamilyList(std::vector<const UsartFamily*> families);

    const std::vector<const UsartFamily*>& families() const { return families_; }
    const UsartFamily& defaultFamily() const { return *default_; }

    // Keywords first, then the chips, each group alphabetical.
    const std::vector<FamilyName>& names() const { return names_; }

    // The family of a keyword or chip name, any letter case: "ATmega4809" ->
    // baud16, "XMEGA" -> xmega, "atmega9999" -> none.
    const UsartFamily* find(std::string_view name) const;

  private:
    std::vector<const UsartFamily*> families_;
    const UsartFamily* default_ = nullptr;
    std::vector<FamilyName> names_;
};

// The mode of a family by its keyword or one of its aliases, any letter case.
std::optional<std::size_t> FindMode(const UsartFamily& family, std::string_view word);

} // namespace ubrr
