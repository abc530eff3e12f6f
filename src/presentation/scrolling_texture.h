#pragma once
// Scrolls its renderer's picture sideways (the banners along the stands).

#include <tuple>

#include "engine/core/component.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

class ScrollingTexture final : public Component {
 public:
  void Start() override;
  void Update() override;

  float scrollSpeed = 0.5f;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"scrollSpeed", &ScrollingTexture::scrollSpeed}}; }

 private:
  float startTime_ = 0;
};

}  // namespace slamvik
