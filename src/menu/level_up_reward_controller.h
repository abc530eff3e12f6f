#pragma once
// The level-up panel and its rewards. A level-up (one or more levels at once) credits the
// coins and cash of every level reached and queues its packs, all saved at once, as the
// stored level-up notifications are handed over; the panel then shows them and, once closed,
// the queued packs open one after another in the pack-opening popup, last queued first, once
// the login has finished. The queue ("/RewardChests.csv") outlives the run: packs left from
// an earlier run open after the next login. One opening routine runs at a time, so a pack is
// never opened twice. Layout content/UI/Popups/LevelUp:
//
//   LevelUp              LevelUpRewardController, PanelOpener (Dim)
//     Dim                CanvasGroup: the panel's fade
//       Panel            LevelUpAnimator, Animator "Animations/UI/LevelUp"; hidden until a level-up
//         Close          Button: ClosePanel

#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_types.h"
#include "src/menu/level_up_animator.h"
#include "src/shell/single_instance.h"
#include "src/shell/ui/panel_opener.h"
#include "src/slamvik.h"

namespace slamvik {

class LevelUpRewardController final : public SingleInstance<LevelUpRewardController> {
 public:
  static constexpr const char* LayoutPath = "UI/Popups/LevelUp";
  static constexpr float FadeSeconds = 0.4f;
  // The pack ids the panel counts as elite and pro; any other id is a rookie pack.
  static constexpr int ElitePackId = 3, ProPackId = 2;

  static auto LayoutRefs() {
    using C = LevelUpRewardController;
    return std::tuple{ui::LayoutRef{"levelUpAnimator", &C::levelUpAnimator},
                      ui::LayoutRef{"panelOpener", &C::panelOpener}, ui::LayoutRef{"canvasGroup", &C::canvasGroup}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"ClosePanel", &LevelUpRewardController::ClosePanel}}; }

  // Listens to the queue's load, to the handed-over level-ups and to the panel's animation.
  void Awake() override;

  // The levels reached, one entry a level-up.
  void OnUserLeveledUp(const std::vector<int>& levels);
  // Nothing until the panel's animation has finished.
  void ClosePanel();
  // Starts opening the queued packs unless that already runs or the queue is empty.
  void OpenPacks();
  void OnAnimationFinished() { canClosePanel = true; }
  bool Opening() const { return static_cast<bool>(opening_); }

  Ref<LevelUpAnimator> levelUpAnimator;
  Ref<PanelOpener> panelOpener;
  Ref<ui::CanvasGroup> canvasGroup;
  bool canClosePanel = false;
  std::vector<int> rewardPacks;  // this level-up's, ascending
  Event<> OnLevelUp;
  Event<> OnLevelUpFinished;  // no pack is left to open

 private:
  Routine HandOver(std::vector<int> levels);
  bool PanelUp() const { return panel_ || (levelUpAnimator && levelUpAnimator->gameObject().activeSelf()); }
  Routine Panel(int startLevel, int coins, int cash, int rookie, int pro, int elite);
  Routine OpeningPacks();
  RoutineHandle opening_, panel_;
};

}  // namespace slamvik
