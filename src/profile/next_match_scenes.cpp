/*
 * Builds the list with the match scene always first and the court's ShortCode second, so a missing
 * court shortens the list instead of stopping the match.
 */
#include "src/profile/next_match_scenes.h"

#include "engine/core/log.h"
#include "src/profile/level.h"
#include "src/shell/game_settings.h"
#include "src/shell/scene_names.h"

namespace slamvik {

std::vector<std::string> NextMatchScenes() {
  std::vector<std::string> scenes{GameSceneName};
  if (auto court = GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey))
    scenes.push_back(court->ShortCode);
  else
    Log::Warning("The next match has no court; only the match scene is loaded");
  return scenes;
}

}  // namespace slamvik
