#pragma once
// Lets a behaviour's layout fields hold small records: a record with JsonFields (or a list
// of them) is written in a layout as a JSON object of those fields, as a JSON record is.
// Include it before registering the behaviour whose fields hold the records.

#include <string>

#include "engine/json/json_record.h"
#include "engine/ui/layout_values.h"

namespace slamvik {

template <class R>
requires requires { R::JsonFields(); }
std::string ReadLayoutValue(const engine::JsonValue& j, R& out) {
  if (!j.is_object()) return "expected an object of fields";
  engine::JsonReadReport report;
  R record{};
  if (!engine::ReadJsonInto(engine::DumpJson(j), record, &report) || !report.invalid.empty())
    return "field '" + (report.invalid.empty() ? std::string("?") : report.invalid.front()) + "' has the wrong type";
  out = std::move(record);
  return {};
}

}  // namespace slamvik
