/*
 * Fills the profile's DrawRewardOnCard hook with a lambda that hands an item reward to whichever
 * card component the object carries, returning false when the reward holds no Item or the object
 * has neither card.
 */
#include "src/lockerroom/reward_card_drawing.h"

#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/profile/item.h"
#include "src/profile/reward_card_hook.h"

namespace slamvik {

void ConnectRewardCardDrawing() {
  DrawRewardOnCard = [](GameObject& card, const Reward& reward) {
    auto item = std::dynamic_pointer_cast<Item>(reward.item);
    if (!item) return false;
    // The player card is tried first, so it wins on an object that carries both.
    if (auto* player = card.GetComponent<PlayerItemCardController>()) {
      player->packCard = true;
      player->increase = reward.quantity;
      player->item = item;
      player->Draw();
      return true;
    }
    if (auto* itemCard = card.GetComponent<ItemCardController>()) {
      itemCard->isPackCard = true;
      itemCard->DrawItem(item);
      return true;
    }
    return false;
  };
}

}  // namespace slamvik
