#pragma once
// The spotlight of a guided step: a frame over one control with its own button, a hint text
// beside it and a hand that taps (or drags) there. Its first child is the visible frame.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace slamvik {

class CutoutButtonController final : public Component {
 public:
  // Puts the frame over `newTarget`, enlarged by `buffer`, then shows the hint at `hintOffset`
  // and the tap hand (the drag hand when `drag`) at `handOffset` from the frame's centre. The
  // move is made at once, smooth or not. A drag step lets touches through the frame to the
  // control under it.
  void MoveToTarget(bool smooth, ui::RectTransform* newTarget, Vector2 buffer, const std::string& hint,
                    Vector2 hintOffset, Vector2 handOffset, bool drag);

  Ref<ui::Button> button;  // the frame's own button
  Ref<ui::Text> hintLabel;
  Ref<GameObject> hintObject, tapHand, dragHand;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"button", &CutoutButtonController::button},
                      ui::LayoutRef{"hintLabel", &CutoutButtonController::hintLabel},
                      ui::LayoutRef{"hintObject", &CutoutButtonController::hintObject},
                      ui::LayoutRef{"tapHand", &CutoutButtonController::tapHand},
                      ui::LayoutRef{"dragHand", &CutoutButtonController::dragHand}};
  }
};

}  // namespace slamvik
