#include "src/competitions/match_end_info.h"

#include "engine/core/game_object.h"
#include "src/shell/game_settings.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void MatchEndInfo::Awake() {
  if (!PublishInstance(instance, this)) return;
  DontDestroyOnLoad(&gameObject());
}

void MatchEndInfo::OnDestroy() { ClearInstance(instance, this); }

void MatchEndInfo::Init(int left, int right) {
  team1Score = left;
  team2Score = right;
  level = GameSettings::Instance()->GetDataAsset<Level>(GameSettings::GameplayLevelKey);
}

}  // namespace slamvik
