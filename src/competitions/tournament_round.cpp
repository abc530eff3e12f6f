#include "src/competitions/tournament_round.h"

#include "engine/core/game_object.h"
#include "src/shell/loading_manager.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void TournamentRound::Awake() {
  if (!PublishInstance(instance, this)) return;
  DontDestroyOnLoad(&gameObject());
  // A return to the menu ends the series being carried.
  Listen(LoadingManager::MenuRequested, [this] { Destroy(&gameObject()); });
}

void TournamentRound::OnDestroy() { ClearInstance(instance, this); }

}  // namespace slamvik
