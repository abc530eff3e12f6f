#include "engine/culture/text_order.h"

#include <string>

#include "engine/culture/text_case.h"

namespace engine::Culture {

int CompareText(std::string_view a, std::string_view b) {
  // UTF-8 bytes compare as their code points do, so the folded texts need no decoding.
  const std::string foldedA = ToLower(a);
  const std::string foldedB = ToLower(b);
  if (int primary = foldedA.compare(foldedB)) return primary < 0 ? -1 : 1;
  // Same letters: a lower-case letter stands after its capital in Unicode's code order, so the
  // reversed order of the texts puts lower case first.
  if (int byCase = a.compare(b)) return byCase < 0 ? 1 : -1;
  return 0;
}

}  // namespace engine::Culture
