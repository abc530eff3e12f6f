#include "src/competitions/tournament_round.h"

#include "engine/core/game_object.h"
#include "src/shell/loading_manager.h"

namespace slamvik {

void TournamentRound::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
  // A return to the menu ends the series being carried.
  Listen(LoadingManager::MenuRequested, [this] { Destroy(&gameObject()); });
}

}  // namespace slamvik
