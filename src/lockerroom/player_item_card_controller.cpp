#include "src/lockerroom/player_item_card_controller.h"

#include "src/profile/main_game_data_holder.h"
#include "src/profile/player.h"

namespace slamvik {

void PlayerItemCardController::Draw() {
  auto player = std::dynamic_pointer_cast<Player>(item);
  if (!player) {
    labelText = ChooseText;
    priceText.clear();
    heightText.clear();
    levelShown = ratingShown = rarityShown = 0;
    locked = false;
    Show();
    return;
  }
  ItemCardController::Draw();
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  std::shared_ptr<UserPlayer> owned;
  if (profile)
    if (auto it = profile->userPlayers.find(player->Id); it != profile->userPlayers.end()) owned = it->second;
  levelShown = owned ? owned->TrainingLevel : 1;
  ratingShown = owned ? owned->GetAverageStats() : player->GetAverageStats();
  heightText = player->GetHeight();
  rarityShown = player->Rarity;
}

}  // namespace slamvik
