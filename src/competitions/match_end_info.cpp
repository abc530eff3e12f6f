/*
 * Makes the newest result object the current one, keeps it across scene loads and fills it when a
 * match ends.
 */
#include "src/competitions/match_end_info.h"

#include "engine/core/game_object.h"
#include "src/shell/game_settings.h"

namespace slamvik {

void MatchEndInfo::Awake() {
  // The earlier object has to be found before TakeOverInstance, after which Current would give
  // this one.
  if (MatchEndInfo* earlier = Current(); earlier && earlier != this) Destroy(&earlier->gameObject());
  TakeOverInstance();
  DontDestroyOnLoad(&gameObject());
}

void MatchEndInfo::Init(int left, int right) {
  team1Score = left;
  team2Score = right;
  level = GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey);
}

}  // namespace slamvik
