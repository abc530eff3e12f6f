/*
 * Fills two callbacks of the loading manager with catalogue lookups. The catalogue is fetched when
 * a callback runs, not on connecting, so it must exist by then. An asset that is no mini-game
 * gives no court.
 */
#include "src/match/scene_flow_catalogue.h"

#include "src/match/mini_game.h"
#include "src/profile/item_collection.h"
#include "src/profile/level.h"
#include "src/shell/ilist_extensions.h"
#include "src/shell/loading_manager.h"

namespace slamvik {

void ConnectSceneFlowToCatalogue() {
  LoadingManager::catalogue.courtOfMiniGame = [](const Asset& asset) -> std::shared_ptr<Asset> {
    auto* miniGame = dynamic_cast<const MiniGame*>(&asset);
    if (!miniGame) return nullptr;
    return ItemCollection::Current()->GetLevelByShortCode(miniGame->LevelShortcode);
  };
  LoadingManager::catalogue.shuffleCourtIds = [] {
    std::vector<std::shared_ptr<Level>>& courts = ItemCollection::Current()->Levels;
    // Shuffles the catalogue's own list in place, so its order changes for other readers too.
    IListExtensions::Shuffle(courts);
    std::vector<int> ids;
    for (const auto& court : courts)
      if (court) ids.push_back(court->Id);
    return ids;
  };
}

}  // namespace slamvik
