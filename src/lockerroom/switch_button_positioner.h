#pragma once
// The button that exchanges the two open detail cards stands midway between them.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine::ui {
class RectTransform;
}

namespace slamvik {

class SwitchButtonPositioner final : public Component {
 public:
  // Whenever shown.
  void OnEnable() override;
  void Place();

  Ref<ui::RectTransform> rectTransform;  // the button
  Ref<ui::RectTransform> playerRt;       // the list's detail card
  Ref<ui::RectTransform> teamRt;         // the team slot's detail card

  static auto LayoutRefs() {
    using S = SwitchButtonPositioner;
    return std::tuple{ui::LayoutRef{"rectTransform", &S::rectTransform}, ui::LayoutRef{"playerRt", &S::playerRt},
                      ui::LayoutRef{"teamRt", &S::teamRt}};
  }
};

}  // namespace slamvik
