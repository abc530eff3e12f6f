#pragma once
// The locker room's equipment menu: its item cards, the show-all-items switch and the
// developer's unlock-everything action.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class ItemCardController;

class EquipmentMenuController final : public Component {
 public:
  // Listens to the profile's tester switches for every item.
  void Awake() override;
  // Sets the show-all switch and redraws the cards.
  void ToggleAllItems(bool on);
  // Grants one card of every catalogue player and unlocks every jersey, pants, boots,
  // emblem, accessory set and basketball through the game-data holder, then redraws the
  // cards. The argument is not used. Nothing (logged) without the holder.
  void UnlockAllItems(bool on);
  void RedrawItemCards();

  bool showAllItems = false;
  std::vector<Ref<ItemCardController>> itemCards;
};

}  // namespace slamvik
