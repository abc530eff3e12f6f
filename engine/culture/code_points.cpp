/*
 * Splits or counts UTF-8 text by its continuation bytes, those of the form 10xxxxxx. Each piece
 * takes one byte and up to three continuation bytes after it, so "aé" gives two pieces from three
 * bytes.
 */
#include "engine/culture/code_points.h"

namespace engine::Culture {

std::vector<std::string_view> CodePoints(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80 && n < 4) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

size_t CodePointCount(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace engine::Culture
