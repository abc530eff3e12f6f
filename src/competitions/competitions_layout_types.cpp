/*
 * Ties the type names written in layout files to the competition behaviour classes, so that a
 * layout can create them by name; this has to happen before a layout that uses one of the names is
 * built. It also fills the DrawCourtCard hook, through which other code can have a court card
 * drawn.
 */
#include "src/competitions/competitions_layout_types.h"

#include "engine/ui/ui_layout.h"
#include "src/competitions/game_mode_button.h"
#include "src/competitions/game_mode_menu_controller.h"
#include "src/competitions/in_game_ui_controller.h"
#include "src/competitions/level_scroll_view_controller.h"
#include "src/competitions/level_select_button.h"
#include "src/competitions/player_number_button.h"
#include "src/competitions/player_number_toggle.h"
#include "src/competitions/rematch_controller.h"
#include "src/competitions/rematch_scene_controller.h"
#include "src/competitions/tier_card_controller.h"
#include "src/competitions/tier_menu_controller.h"
#include "src/profile/court_card_drawing.h"

namespace slamvik {

void RegisterCompetitionsLayoutTypes() {
  ui::UiLayout::RegisterBehaviour<GameModeButton>("GameModeButton");
  ui::UiLayout::RegisterBehaviour<GameModeMenuController>("GameModeMenuController");
  ui::UiLayout::RegisterBehaviour<TierMenuController>("TierMenuController");
  ui::UiLayout::RegisterBehaviour<TierCardController>("TierCardController");
  ui::UiLayout::RegisterBehaviour<PlayerNumberButton>("PlayerNumberButton");
  ui::UiLayout::RegisterBehaviour<PlayerNumberToggle>("PlayerNumberToggle");
  ui::UiLayout::RegisterBehaviour<PlayModeButton>("PlayModeButton");
  ui::UiLayout::RegisterBehaviour<LevelScrollViewController>("LevelScrollViewController");
  ui::UiLayout::RegisterBehaviour<LevelSelectButton>("LevelSelectButton");
  ui::UiLayout::RegisterBehaviour<InGameUIController>("InGameUIController");
  ui::UiLayout::RegisterBehaviour<RematchSceneController>("RematchSceneController");
  ui::UiLayout::RegisterBehaviour<RematchController>("RematchController");
  // The hook is declared on the profile side, so its callers need to know neither
  // TierCardController nor this directory. A card without that component is left as it is.
  DrawCourtCard = [](GameObject& card, std::shared_ptr<Level> court) {
    if (auto* controller = card.GetComponent<TierCardController>()) {
      // The court goes in before Draw, which is given only a flag and so has to find the level in
      // the field.
      controller->level = std::move(court);
      controller->Draw(true);
    }
  };
}

}  // namespace slamvik
