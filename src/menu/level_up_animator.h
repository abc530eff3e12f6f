#pragma once
// The level-up panel's body: the old and new level, the user's name, the coins, cash and packs
// won (each row hidden when it is 0), and the badges of match sizes the new level opens. Its
// "LevelUp" animation calls PlayVFX and, at its end, AnimationFinished.

#include <tuple>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class LevelUpAnimator final : public Component {
 public:
  static auto LayoutRefs() {
    using L = LevelUpAnimator;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"animator", &L::animator},
                      LayoutRef{"levelUpVFX", &L::levelUpVFX},
                      LayoutRef{"previousLevel", &L::previousLevel},
                      LayoutRef{"currentLevel", &L::currentLevel},
                      LayoutRef{"usernameText", &L::usernameText},
                      LayoutRef{"coinLabel", &L::coinLabel},
                      LayoutRef{"cashLabel", &L::cashLabel},
                      LayoutRef{"rookiePackLabel", &L::rookiePackLabel},
                      LayoutRef{"proPackLabel", &L::proPackLabel},
                      LayoutRef{"elitePackLabel", &L::elitePackLabel},
                      LayoutRef{"mode2v2", &L::mode2v2},
                      LayoutRef{"mode3v3", &L::mode3v3}};
  }
  static auto LayoutCalls() {
    using L = LevelUpAnimator;
    return std::tuple{ui::LayoutCall{"PlayVFX", &L::PlayVFX},
                      ui::LayoutCall{"AnimationFinished", &L::AnimationFinished}};
  }

  // The animation's events reach these by name.
  void Awake() override;

  void SetValues(int startLevel, int coins, int cash, int rookie, int pro, int elite);
  // Shows the body and starts the "LevelUp" animation.
  void PlayLevelUp();
  void SetPlayerName();
  void PlayVFX();
  void AnimationFinished() { OnAnimationFinished.Raise(); }

  Ref<Animator> animator;
  Ref<GameObject> levelUpVFX, mode2v2, mode3v3;
  Ref<ui::Text> previousLevel, currentLevel, usernameText, coinLabel, cashLabel, rookiePackLabel, proPackLabel,
      elitePackLabel;
  Event<> OnAnimationFinished;
};

}  // namespace slamvik
