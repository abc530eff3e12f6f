#pragma once
// A JSON record authored as a content file, loaded by name from the content roots.

#include <string_view>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"

namespace slamvik {

// False when the file is missing, is not a JSON object or has a wrongly typed field (the
// fields read before that are kept).
template <class T>
bool ReadContentJson(std::string_view path, T& record) {
  auto text = engine::Resources::LoadText(path);
  return text && engine::ReadJsonInto(*text, record);
}

}  // namespace slamvik
