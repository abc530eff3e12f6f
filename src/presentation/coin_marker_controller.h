#pragma once
// The coin marker over one team: "x<count>", scaled in over 0.4 s, held 3 s, scaled out 0.4 s.
// Without tweens the marker is simply visible for the whole 3.8 s.

#include <string>

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class CoinMarkerController final : public Component {
 public:
  static constexpr float ScaleSeconds = 0.4f;
  static constexpr float HoldSeconds = 3.0f;

  CoinMarkerController();
  void ShowCoinMarker(int count);

  std::string text;
  bool visible = false;
};

}  // namespace slamvik
