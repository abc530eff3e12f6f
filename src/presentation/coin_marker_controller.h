#pragma once
// The coin marker over one team: "x<count>", scaled in over 0.4 s, held 3 s, scaled out 0.4 s
// (game time). A second show restarts the scale-in.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace engine {
class TextMesh;
}

namespace slamvik {

class CoinMarkerController final : public Component {
 public:
  static constexpr float ScaleSeconds = 0.4f;
  static constexpr float HoldSeconds = 3.0f;

  void Awake() override;
  void Update() override;
  void ShowCoinMarker(int count);
  // The marker's scale at `seconds` after a show: 0 to 1, 1, then back to 0.
  static float ScaleAt(float seconds);

  Ref<GameObject> parentTransform;  // the scaled marker; this object when not set
  Ref<TextMesh> label;              // optional
  std::string text;
  bool visible = false;

 private:
  float shownFor_ = 0;
};

}  // namespace slamvik
