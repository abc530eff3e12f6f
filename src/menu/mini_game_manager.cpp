/*
 * Turns a request for a mini-game, made by short code, list index or entry, into a scene load. The
 * code and index overloads only pick an entry and pass its address on; the pointer overload makes
 * the remaining checks and does the starting. Nothing can be found by code or index while the list
 * is empty, so Awake has to run first.
 */
#include "src/menu/mini_game_manager.h"

#include "engine/core/log.h"
#include "src/competitions/game_mode_button.h"
#include "src/profile/item_collection.h"
#include "src/shell/game_settings.h"
#include "src/shell/loading_manager.h"

namespace slamvik {

void MiniGameManager::Awake() {
  if (!ClaimInstance()) return;
  Listen(GameModeButton::MiniGameAsked, [this](const std::string& code) { LoadMiniGame(code); });
  std::vector<std::string> errors;
  miniGames = MiniGameList::Load(MiniGameList::ContentPath, errors);
  for (const auto& e : errors) Log::Error(e);
}

const MiniGameObject* MiniGameManager::Find(std::string_view miniGameShortCode) const {
  if (miniGameShortCode.empty()) return nullptr;
  for (const auto& entry : miniGames)
    if (entry.data && entry.data->Shortcode == miniGameShortCode) return &entry;
  return nullptr;
}

bool MiniGameManager::LoadMiniGame(std::string_view miniGameShortCode) { return LoadMiniGame(Find(miniGameShortCode)); }

bool MiniGameManager::LoadMiniGame(int index) {
  // With three entries 0 to 2 pass; -1 and 3 are refused before the cast to size_t.
  if (index < 0 || index >= static_cast<int>(miniGames.size())) return false;
  return LoadMiniGame(&miniGames[static_cast<size_t>(index)]);
}

bool MiniGameManager::LoadMiniGame(const MiniGameObject* miniGame) {
  if (!miniGame || !miniGame->data) return false;
  if (auto court = ItemCollection::Current()->GetLevelByShortCode(miniGame->data->LevelShortcode))
    GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, court);
  // Checked after the court is written, so a false result can still have changed the gameplay
  // level.
  if (!miniGame->prefab) return false;
  LoadingManager::Current()->LoadMiniGame(miniGame->prefab, miniGame->data);
  return true;
}

}  // namespace slamvik
