#pragma once
// The label that follows the match's ball on screen, for the tutorial's "this is the ball":
// it sits over the current ball each frame while it is shown. The label is the layout's
// (hidden when not wanted) or made from `ballIndicatorPrefab` (destroyed when not wanted, and
// with the component). Outside a mini-game the component removes itself.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine {
class Camera;
}

namespace slamvik {

class BallIndicator final : public Component {
 public:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Shows the label over the ball, or removes it.
  void SetLabelActive(bool active);
  // Places the label over the ball; it hides while the match has no ball.
  void LateUpdate() override;
  bool isIndicatorActive() const { return wanted_; }

  Ref<GameObject> label;
  std::shared_ptr<const Template> ballIndicatorPrefab;
  Ref<Camera> cam;                  // the scene's main camera when not set
  Vector3 worldOffset{0, 1.1f, 0};  // above the ball's centre

  static constexpr auto JsonFields() { return std::tuple{JsonField{"worldOffset", &BallIndicator::worldOffset}}; }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"label", &BallIndicator::label}}; }

 private:
  void RemoveLabel();
  bool wanted_ = false;
  bool madeLabel_ = false;
};

}  // namespace slamvik
