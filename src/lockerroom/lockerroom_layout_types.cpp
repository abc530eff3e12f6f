/*
 * Prepares the layout system for the locker room in one call. It connects drawing hooks and ties
 * component classes to the names layouts use, then installs the function that draws a player's
 * face, and last loads one drawer layout per item kind and publishes it as a template. The loads
 * stand after the registrations so that the names inside a drawer layout are already known when it
 * is read.
 */
#include "src/lockerroom/lockerroom_layout_types.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/equipment_drag_controller.h"
#include "src/lockerroom/equipment_menu_controller.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/item_notifications.h"
#include "src/lockerroom/item_purchase_card.h"
#include "src/lockerroom/item_variant_card_controller.h"
#include "src/lockerroom/kit_card_controller.h"
#include "src/lockerroom/menu_panel_events.h"
#include "src/lockerroom/player_detail_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/lockerroom/reward_card_drawing.h"
#include "src/lockerroom/stat_bar.h"
#include "src/lockerroom/switch_button_positioner.h"
#include "src/lockerroom/team_stat_controller.h"
#include "src/lockerroom/team_view.h"
#include "src/lockerroom/team_view_drawing.h"
#include "src/lockerroom/training_level_controller.h"
#include "src/lockerroom/ui_accessory_set_controller.h"
#include "src/lockerroom/ui_basketball_controller.h"
#include "src/lockerroom/ui_boots_controller.h"
#include "src/lockerroom/ui_emblem_controller.h"
#include "src/lockerroom/ui_jersey_controller.h"
#include "src/lockerroom/ui_pack.h"
#include "src/lockerroom/ui_pants_controller.h"
#include "src/lockerroom/ui_player_face_controller.h"
#include "src/lockerroom/variant_selector.h"
#include "src/profile/player_face_drawing.h"
#include "src/shell/ui/panel_widgets.h"
#include "src/shell/ui/reward_labels.h"

namespace slamvik {

// Has to run before a screen loads a locker room layout or a card asks for a drawer template,
// since both look things up by what is registered here.
void RegisterLockerRoomLayoutTypes() {
  ConnectRewardCardDrawing();
  ConnectTeamViewDrawing();
  // The string is the lookup key and has to match the spelling in the layout data; renaming a
  // class must not change its key unless the layouts change with it.
  ui::UiLayout::RegisterBehaviour<UIJerseyController>("UIJerseyController");
  ui::UiLayout::RegisterBehaviour<UIPantsController>("UIPantsController");
  ui::UiLayout::RegisterBehaviour<UIBootsController>("UIBootsController");
  ui::UiLayout::RegisterBehaviour<UIEmblemController>("UIEmblemController");
  ui::UiLayout::RegisterBehaviour<UIAccessorySetController>("UIAccessorySetController");
  ui::UiLayout::RegisterBehaviour<UIBasketballController>("UIBasketballController");
  ui::UiLayout::RegisterBehaviour<UIPlayerFaceController>("UIPlayerFaceController");
  ui::UiLayout::RegisterBehaviour<UIPack>("UIPack");
  ui::UiLayout::RegisterBehaviour<TeamView>("TeamView");
  ui::UiLayout::RegisterBehaviour<DragCard>("DragCard");
  ui::UiLayout::RegisterBehaviour<ItemCardController>("ItemCardController");
  ui::UiLayout::RegisterBehaviour<PlayerItemCardController>("PlayerItemCardController");
  ui::UiLayout::RegisterBehaviour<TrainingLevelController>("TrainingLevelController");
  ui::UiLayout::RegisterBehaviour<KitCardController>("KitCardController");
  ui::UiLayout::RegisterBehaviour<StatBar>("StatBar");
  ui::UiLayout::RegisterBehaviour<TeamStatController>("TeamStatController");
  ui::UiLayout::RegisterBehaviour<PlayerDetailCardController>("PlayerDetailCardController");
  ui::UiLayout::RegisterBehaviour<SwitchButtonPositioner>("SwitchButtonPositioner");
  ui::UiLayout::RegisterBehaviour<EquipmentMenuController>("EquipmentMenuController");
  ui::UiLayout::RegisterBehaviour<ItemNotifications>("ItemNotifications");
  ui::UiLayout::RegisterBehaviour<MenuPanelEvents>("MenuPanelEvents");
  ConnectItemPurchaseCards();
  ui::UiLayout::RegisterBehaviour<ItemVariantCardController>("ItemVariantCardController");
  ui::UiLayout::RegisterBehaviour<VariantSelector>("VariantSelector");
  ui::UiLayout::RegisterBehaviour<ItemPurchaseCard>("ItemPurchaseCard");
  ui::UiLayout::RegisterBehaviour<EquipmentDragController>("EquipmentDragController");
  // Callers reach the face drawer through this hook and need only a GameObject, not the
  // controller's type. An object without the controller is left undrawn.
  DrawPlayerFace = [](GameObject& drawer, std::shared_ptr<Player> player) {
    auto* face = drawer.GetComponent<UIPlayerFaceController>();
    if (!face) return;
    // The item goes in first because Draw works from the controller's fields; the pointer is moved
    // since the lambda owns its copy.
    face->item = std::move(player);
    face->Draw();
  };
  // The kinds are named as the catalogue's item classes.
  for (const char* kind : {"Jersey", "Pants", "Boots", "Emblem", "AccessorySet", "Basketball", "Player"}) {
    // The folder constant is a string_view, so it is turned into a string before joining. For
    // "Jersey" this loads UI/Prefabs/UIJersey, and the template below becomes Prefabs/UIJersey.
    const std::string layout = std::string(DrawerLayoutFolder) + "UI" + kind;
    auto drawer = ui::UiLayout::Load(layout);
    // One missing layout costs only its own kind: it is logged and the loop goes on to the
    // remaining kinds.
    if (!drawer) {
      Log::Error("No item drawer layout " + layout);
      continue;
    }
    Resources::RegisterTemplate(std::string(DrawerTemplatePrefix) + kind, drawer);
  }
}

}  // namespace slamvik
