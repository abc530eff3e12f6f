#include "src/lockerroom/equipment_menu_controller.h"

#include "engine/core/log.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void EquipmentMenuController::Awake() {
  Listen(MainGameDataHolder::OnToggleAllItems, [this](bool on) { ToggleAllItems(on); });
  Listen(MainGameDataHolder::OnUnlockAllItems, [this](bool on) { UnlockAllItems(on); });
}

void EquipmentMenuController::ToggleAllItems(bool on) {
  showAllItems = on;
  RedrawItemCards();
}

void EquipmentMenuController::UnlockAllItems(bool) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error("EquipmentMenuController: nothing unlocked without the game-data holder");
    return;
  }
  ItemCollection* c = ItemCollection::Current();
  for (const auto& p : c->Players) holder->AddPlayerQuantity(p, 1);
  for (const auto& j : c->Jerseys) holder->UnlockJersey(*j);
  for (const auto& p : c->Pants) holder->UnlockPants(*p);
  for (const auto& b : c->Boots) holder->UnlockBoots(*b);
  for (const auto& e : c->Emblems) holder->UnlockEmblem(*e);
  for (const auto& a : c->AccessorySets) holder->UnlockAccessory(*a);
  for (const auto& b : c->Basketballs) holder->UnlockBasketball(*b);
  RedrawItemCards();
}

void EquipmentMenuController::RedrawItemCards() {
  for (const auto& card : itemCards)
    if (ItemCardController* c = card) c->Draw();
}

}  // namespace slamvik
