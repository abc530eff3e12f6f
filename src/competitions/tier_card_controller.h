#pragma once
// One court card of the court select (also drawn by the pre-match search and the rematch
// scene): the court's emblem and picture, and a locked overlay with its unlock level.

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "src/profile/level.h"
#include "src/shell/ui/shake_and_wave.h"
#include "src/slamvik.h"

namespace slamvik {

class TierCardController final : public Component {
 public:
  std::shared_ptr<Level> level;
  Ref<Animator> animator;
  Ref<ui::Button> button;
  Ref<GameObject> locked;  // the locked overlay
  Ref<WaveText> waveText;
  std::vector<Ref<ui::Image>> levelEmblems;  // index 1 shows only while locked
  Ref<ui::Image> levelBackground;
  bool focusedCard = true;

  // Whether the card is unlocked (`forceUnlocked`, or the user's level reaches the court's).
  bool Draw(bool forceUnlocked);
  void ChangeFocus(bool focus);
  void PlayAnimation();

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"animator", &TierCardController::animator},
                      ui::LayoutRef{"button", &TierCardController::button},
                      ui::LayoutRef{"locked", &TierCardController::locked},
                      ui::LayoutRef{"waveText", &TierCardController::waveText},
                      ui::LayoutRef{"levelEmblems", &TierCardController::levelEmblems},
                      ui::LayoutRef{"levelBackground", &TierCardController::levelBackground}};
  }
};

// "Unlock At Level 12".
std::string UnlockAtLevelText(int level);

}  // namespace slamvik
