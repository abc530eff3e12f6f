#pragma once
// The four slots inside the pack's detail popup: the chosen one grows a little and shows its
// focus bar.

#include <tuple>
#include <vector>

#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik {

class PackSlotAnimator final : public Component {
 public:
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"packs", &PackSlotAnimator::packs},
                      ui::LayoutRef{"focusBars", &PackSlotAnimator::focusBars}};
  }
  static constexpr float FocusScale = 1.1f;
  static constexpr float FocusSeconds = 0.3f;

  // `index` is the pack's place in the profile's slots (-1: none focused).
  void SetActivePack(int index);

  std::vector<Ref<ui::RectTransform>> packs;
  std::vector<Ref<GameObject>> focusBars;
};

}  // namespace slamvik
