#include "src/competitions/tournament_round.h"

#include "engine/core/game_object.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void TournamentRound::Awake() {
  if (!PublishInstance(instance, this)) return;
  DontDestroyOnLoad(&gameObject());
}

void TournamentRound::OnDestroy() { ClearInstance(instance, this); }

}  // namespace slamvik
