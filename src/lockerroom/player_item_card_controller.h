#pragma once
// The card of one catalogue player: its level (the owned player's training level, 1 when not
// owned), rating, name, height and rarity; with no player it asks to choose one.

#include <string>

#include "src/lockerroom/item_card_controller.h"

namespace slamvik {

class PlayerItemCardController final : public ItemCardController {
 public:
  static constexpr const char* ChooseText = "CHOOSE A PLAYER!";

  void Draw() override;

  int levelShown = 0;
  int ratingShown = 0;
  std::string heightText;
  int rarityShown = 0;
};

}  // namespace slamvik
