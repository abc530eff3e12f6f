#pragma once
// The card of one catalogue item in the locker room and the store. Draw() brings the card up
// to date with `item`: its label, its price (or "FREE!") and whether the lock overlay shows
// (the user has not unlocked it). The card's picture needs the character and item drawing,
// which come with the locker room's screens; until then the card keeps what it would show as
// text and flags, and writes them into its text and overlay objects when it has them.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/profile/item.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class ItemCardController : public Component {
 public:
  static constexpr const char* FreeText = "FREE!";

  virtual void Draw();
  // Whether the profile has unlocked (or, for a player, owns) the item; false without a
  // game-data holder.
  static bool IsUnlocked(const Item& item);

  std::shared_ptr<Item> item;
  Ref<ui::Text> label, price;
  Ref<GameObject> lockOverlay;

  // What the card shows.
  std::string labelText, priceText;
  bool locked = false;

 protected:
  void Show();
};

}  // namespace slamvik
