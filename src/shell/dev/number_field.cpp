/*
 * Parses typed text strictly into an int, and logs a refused field with its text cut for the log.
 */
#include "src/shell/dev/number_field.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"

namespace slamvik {

std::optional<int> ReadWholeNumber(std::string_view text) {
  // from_chars takes a minus but no plus, so "+5" is read as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12a", where from_chars stops after 12.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> ReadNumberField(const Ref<ui::InputField>& field, const char* what) {
  std::string text = field ? field->text() : std::string();
  std::optional<int> value = ReadWholeNumber(text);
  if (!value) Log::Warning(Log::Text("Tester panel: the ", what, " field '", Log::Cut(text), "' is no whole number"));
  return value;
}

}  // namespace slamvik
