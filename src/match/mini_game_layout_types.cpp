// The record readers come first: the panels and shot positions are lists of records.
#include "src/shell/layout_records.h"
//
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/match/deal_or_no_deal.h"
#include "src/match/free_practice_mini_game.h"
#include "src/match/mini_game_layout_types.h"
#include "src/match/mini_game_panel.h"
#include "src/match/mini_game_panel_animator.h"
#include "src/match/reward_row.h"

namespace slamvik {

// Ties each class to the name by which a template asks for it, so it must run before a layout
// using one of these names is built. RegisterGameScene calls it ahead of registering the match
// scene. The strings are the contract with the templates: changing one means changing the
// templates too.
void RegisterMiniGameLayoutTypes() {
  ui::UiLayout::RegisterBehaviour<DealOrNoDeal>("DealOrNoDeal");
  ui::UiLayout::RegisterBehaviour<MiniGamePanel>("MiniGamePanel");
  ui::UiLayout::RegisterBehaviour<MiniGamePanelAnimator>("MiniGamePanelAnimator");
  ui::UiLayout::RegisterBehaviour<RewardRow>("RewardRow");
  ui::UiLayout::RegisterBehaviour<FreePracticeMiniGame>("FreePracticeMiniGame");
}

}  // namespace slamvik
