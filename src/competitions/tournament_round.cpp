/*
 * Marks the round to outlive scene loads only after it claims the instance.
 */
#include "src/competitions/tournament_round.h"

#include "engine/core/game_object.h"

namespace slamvik {

void TournamentRound::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
}

}  // namespace slamvik
