#pragma once
// Marks an arena's ceiling and whether it carries spotlights; nothing reads it yet.

#include <tuple>

#include "engine/core/component.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

class CeilingController final : public Component {
 public:
  bool thereAreSpotLightOnLevel = false;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"thereAreSpotLightOnLevel", &CeilingController::thereAreSpotLightOnLevel}};
  }
};

}  // namespace slamvik
