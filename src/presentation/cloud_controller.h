#pragma once
// Clouds drifting along a band of sky behind a court: NumClouds + 1 made at random in the
// band, each moving along x and put back at the band's left end once past its right end.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class CloudController final : public Component {
 public:
  void Start() override;
  void Update() override;

  std::shared_ptr<const Template> CloudPrefab;
  Vector2 CloudArea{20, 3};  // half-extents around the controller
  int NumClouds = 5;
  float cloudSpeed = 0.5f;
  bool FlipDirection = false;  // not read
  float cloudResetX = 0;
  std::vector<Transform*> Clouds;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"CloudArea", &CloudController::CloudArea},
                      JsonField{"NumClouds", &CloudController::NumClouds},
                      JsonField{"cloudSpeed", &CloudController::cloudSpeed},
                      JsonField{"FlipDirection", &CloudController::FlipDirection}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"CloudPrefab", &CloudController::CloudPrefab}}; }
};

}  // namespace slamvik
