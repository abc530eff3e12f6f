/*
 * Ties the menu's component classes to the strings by which layouts ask for them, and calls the
 * register functions of the widget, settings, online and competitions groups for theirs.
 * RegisterMenuScene calls this before it registers the scene, so the names are known by the time
 * the scene's callback builds its layouts.
 */
#include "src/menu/menu_layout_behaviours.h"

#include "engine/ui/ui_layout.h"
#include "src/competitions/competitions_layout_types.h"
#include "src/menu/ad_consent_popup_controller.h"
#include "src/menu/beta_menu_controller.h"
#include "src/menu/beta_profile_ui_controller.h"
#include "src/menu/chest_controller.h"
#include "src/menu/chest_popup_controller.h"
#include "src/menu/cutout_button_controller.h"
#include "src/menu/dunk_pack_button_controller.h"
#include "src/menu/item_purchase_controller.h"
#include "src/menu/launch_minigame.h"
#include "src/menu/level_up_animator.h"
#include "src/menu/level_up_reward_controller.h"
#include "src/menu/main_menu_controller.h"
#include "src/menu/menu_bar_controller.h"
#include "src/menu/mini_menu_controller.h"
#include "src/menu/pack_button_controller.h"
#include "src/menu/pack_card.h"
#include "src/menu/pack_cards_left_indicator.h"
#include "src/menu/pack_slot_animator.h"
#include "src/menu/pack_slot_controller.h"
#include "src/menu/reward_card_controller.h"
#include "src/menu/save_failed_notice.h"
#include "src/menu/user_chests_controller.h"
#include "src/online/online_layout_types.h"
#include "src/shell/settings/settings_layout_types.h"
#include "src/shell/ui/widget_layout_types.h"

namespace slamvik {

// A new behaviour for the menu's layouts needs its header included above and a row here. The
// compiler checks the class in the angle brackets but not the string, so a misspelt name still
// builds and shows only when a layout asks for it.
void RegisterMenuLayoutBehaviours() {
  RegisterWidgetLayoutTypes();  // the popups the menu's layouts hold
  ui::UiLayout::RegisterBehaviour<MiniMenuController>("MiniMenuController");
  ui::UiLayout::RegisterBehaviour<MenuBarController>("MenuBarController");
  ui::UiLayout::RegisterBehaviour<MainMenuController>("MainMenuController");
  // The string repeats the class name to the letter, underscore included. If the class is renamed,
  // layouts that use the old string must change along with the row.
  ui::UiLayout::RegisterBehaviour<Beta_MenuController>("Beta_MenuController");
  ui::UiLayout::RegisterBehaviour<Beta_ProfileUIController>("Beta_ProfileUIController");
  ui::UiLayout::RegisterBehaviour<LaunchMinigame>("LaunchMinigame");
  // This class and the next have no header of their own name in the list above; their declarations
  // come in through one of the other headers.
  ui::UiLayout::RegisterBehaviour<LockerRoom>("LockerRoom");
  ui::UiLayout::RegisterBehaviour<mAchievementController>("mAchievementController");
  // Settings and online types are registered by their own functions, so additions to those groups
  // belong there and not in this list.
  RegisterSettingsLayoutTypes();
  RegisterOnlineLayoutTypes();
  ui::UiLayout::RegisterBehaviour<SaveFailedNotice>("SaveFailedNotice");
  ui::UiLayout::RegisterBehaviour<AdConsentPopupController>("AdConsentPopupController");
  ui::UiLayout::RegisterBehaviour<ChestController>("ChestController");
  ui::UiLayout::RegisterBehaviour<PackCard>("PackCard");
  ui::UiLayout::RegisterBehaviour<PackCardsLeftIndicator>("PackCardsLeftIndicator");
  ui::UiLayout::RegisterBehaviour<RewardCardController>("RewardCardController");
  ui::UiLayout::RegisterBehaviour<UserChestsController>("UserChestsController");
  ui::UiLayout::RegisterBehaviour<PackSlotController>("PackSlotController");
  ui::UiLayout::RegisterBehaviour<PackSlotAnimator>("PackSlotAnimator");
  ui::UiLayout::RegisterBehaviour<ChestPopupController>("ChestPopupController");
  ui::UiLayout::RegisterBehaviour<PackButtonController>("PackButtonController");
  ui::UiLayout::RegisterBehaviour<DunkPackButtonController>("DunkPackButtonController");
  ui::UiLayout::RegisterBehaviour<LevelUpRewardController>("LevelUpRewardController");
  ui::UiLayout::RegisterBehaviour<LevelUpAnimator>("LevelUpAnimator");
  RegisterCompetitionsLayoutTypes();
  ui::UiLayout::RegisterBehaviour<CutoutButtonController>("CutoutButtonController");
  ui::UiLayout::RegisterBehaviour<ItemPurchaseController>("ItemPurchaseController");
}

}  // namespace slamvik
