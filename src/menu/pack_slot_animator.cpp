/*
 * Eases the chosen slot to 1.1 and the others back to 1 while the focus bars switch at once; an
 * index outside the lists clears the focus.
 */
#include "src/menu/pack_slot_animator.h"

#include "engine/tween/motion_tweens.h"

namespace slamvik {

void PackSlotAnimator::SetActivePack(int index) {
  for (size_t k = 0; k < packs.size(); ++k) {
    if (!packs[k]) continue;
    const float s = static_cast<int>(k) == index ? FocusScale : 1.0f;
    MotionTweens::Scale(packs[k]->transform(), Vector3(s, s, 1), FocusSeconds);
  }
  for (size_t k = 0; k < focusBars.size(); ++k)
    if (focusBars[k]) focusBars[k]->SetActive(static_cast<int>(k) == index);
}

}  // namespace slamvik
