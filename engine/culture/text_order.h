#pragma once
// The fixed culture's order of texts, as a name sort shows them: letters compared without
// case first ("apple" < "Banana" < "cherry"), and only texts that differ by case alone are
// ordered by it, lower case first ("ann" < "Ann" < "ANN").

#include <string_view>

namespace engine::Culture {

// Negative when `a` comes first, 0 for the same text, positive when `b` comes first.
int CompareText(std::string_view a, std::string_view b);

// A strict weak order for std::sort and the ordered containers.
struct TextLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

}  // namespace engine::Culture
