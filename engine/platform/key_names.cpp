/*
 * Looks a key up by its exact, case-sensitive name. Single letters and digits and the function
 * keys are computed from the characters, which relies on KeyCode listing each group in order;
 * other names are searched in a small table.
 */
#include "engine/platform/key_names.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<std::string_view, KeyCode>, 20> NamedKeys{{
    {"Space", KeyCode::Space},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Delete", KeyCode::Delete},
    {"Home", KeyCode::Home},
    {"End", KeyCode::End},
    {"PageUp", KeyCode::PageUp},
    {"PageDown", KeyCode::PageDown},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},
    {"RightAlt", KeyCode::RightAlt},
}};

KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }
}  // namespace

KeyCode KeyNamed(std::string_view name) {
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'A' && c <= 'Z') return Offset(KeyCode::A, c - 'A');
    if (c >= '0' && c <= '9') return Offset(KeyCode::Alpha0, c - '0');
  }
  // A lone "F" has already returned as the letter. "F12" reads as n = 12 and gives F1 plus 11.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return KeyCode::None;
      n = n * 10 + (c - '0');
    }
    // The test on the first digit refuses padded names such as "F01", so each function key has a
    // single spelling.
    if (n >= 1 && n <= 12 && name[1] != '0') return Offset(KeyCode::F1, n - 1);
    return KeyCode::None;
  }
  for (const auto& [keyName, key] : NamedKeys)
    if (keyName == name) return key;
  return KeyCode::None;
}

}  // namespace engine
