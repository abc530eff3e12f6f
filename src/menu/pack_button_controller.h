#pragma once
// The menu's pack button: a pointing hand while any pack waits in the slots, the empty icon
// while none does.

#include <tuple>

#include "engine/animation/animator.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class PackButtonController final : public Component {
 public:
  static auto LayoutRefs() {
    using P = PackButtonController;
    return std::tuple{ui::LayoutRef{"hand", &P::hand}, ui::LayoutRef{"animator", &P::animator},
                      ui::LayoutRef{"emptyIcon", &P::emptyIcon}};
  }

  void Awake() override;
  void OnEnable() override { Draw(); }
  void Draw();

  Ref<GameObject> hand, emptyIcon;
  Ref<Animator> animator;
};

}  // namespace slamvik
