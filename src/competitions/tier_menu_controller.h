#pragma once
// The court select: a snapping row of court cards, the focused court's fee, prize, pack tier
// and team-size bonus, and the start of a league match on a court (its fee spent, the court
// handed to the match scene, the load started). One start per menu scene.

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/ui/horizontal_scroll_snap.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/competitions/tier_card_controller.h"
#include "src/profile/level.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class TierMenuController final : public SingleInstance<TierMenuController> {
 public:
  std::shared_ptr<const Template> cardTemplate;
  Ref<GameObject> levelContainer;
  Ref<ui::HorizontalScrollSnap> levelScroll;  // the snapping row over levelContainer
  Ref<ui::Text> entryFee, rewardAmount, levelName, playerCountLabel, bonusLabel, bonusAmount;
  Ref<GameObject> overlay, bonusGO;
  std::vector<Ref<GameObject>> playerIcons;  // index 0 for 1 v 1
  Ref<Animator> packAnimator;

  std::vector<Ref<TierCardController>> tierCards;
  int currentCard = 0;
  int playerCount = 0;
  bool startingLevel = false;

  void Awake() override;
  void Start() override;

  void DrawLevels();
  void OnTierChanged(int index);
  void UpdateLevelInfo();
  void SetBonus();
  void PlayButton_OnClick();
  void PlayLevel(std::shared_ptr<Level> level);
  void OnPlayersPerTeamUpdated();
  void Anim_SetPlayerCount();
  void Btn_SetPlayerCount(int i);
  // Until the locker room answers it: the first `playerCount` team slots hold players.
  bool CheckTeamIsValid() const;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"cardTemplate", &TierMenuController::cardTemplate},
                      ui::LayoutRef{"levelContainer", &TierMenuController::levelContainer},
                      ui::LayoutRef{"levelScroll", &TierMenuController::levelScroll},
                      ui::LayoutRef{"entryFee", &TierMenuController::entryFee},
                      ui::LayoutRef{"rewardAmount", &TierMenuController::rewardAmount},
                      ui::LayoutRef{"levelName", &TierMenuController::levelName},
                      ui::LayoutRef{"playerCountLabel", &TierMenuController::playerCountLabel},
                      ui::LayoutRef{"bonusLabel", &TierMenuController::bonusLabel},
                      ui::LayoutRef{"bonusAmount", &TierMenuController::bonusAmount},
                      ui::LayoutRef{"overlay", &TierMenuController::overlay},
                      ui::LayoutRef{"bonusGO", &TierMenuController::bonusGO},
                      ui::LayoutRef{"playerIcons", &TierMenuController::playerIcons},
                      ui::LayoutRef{"packAnimator", &TierMenuController::packAnimator}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"PlayButton_OnClick", &TierMenuController::PlayButton_OnClick},
                      ui::LayoutCall{"OnTierChanged", &TierMenuController::OnTierChanged},
                      ui::LayoutCall{"Anim_SetPlayerCount", &TierMenuController::Anim_SetPlayerCount},
                      ui::LayoutCall{"Btn_SetPlayerCount", &TierMenuController::Btn_SetPlayerCount}};
  }

 private:
  Routine FocusWhenShown();
};

// The pack-tier trigger of a court with that many reward packs ("Elite" 3, "Pro" 2, "Rookie"
// 1); nothing for any other count.
const char* PackTierTrigger(size_t rewardPacks);

}  // namespace slamvik
