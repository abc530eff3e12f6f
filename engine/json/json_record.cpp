#include "engine/json/json_record.h"

#include <algorithm>
#include <charconv>

namespace engine {

bool JsonReadReport::Has(std::string_view key) const {
  return std::find(present.begin(), present.end(), key) != present.end();
}

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
  JsonValue doc = JsonValue::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    // Parse again with exceptions only to learn where it failed; this is the rare path.
    if (error) {
      try {
        JsonValue unused = JsonValue::parse(text.begin(), text.end());
        (void)unused;
        *error = "malformed JSON";
      } catch (const JsonValue::exception& e) {
        *error = e.what();
      }
    }
    return std::nullopt;
  }
  return doc;
}

std::string DumpJson(const JsonValue& value, int indent) {
  return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

namespace detail {
double FloatForJson(float v) {
  if (!std::isfinite(v)) return static_cast<double>(v);  // written as null
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}
}  // namespace detail

}  // namespace engine
