/*
 * Reaches the ball chooser through a hook, tested first because calling an empty std::function
 * throws.
 */
#include "src/shell/match_ball_chooser.h"

#include "engine/core/log.h"

namespace slamvik {

Component* AddMatchBallChooser(bool rematch) {
  if (!CreateMatchBallChooser) {
    Log::Warning("No ball chooser is registered: the match ball is left as it is");
    return nullptr;
  }
  return CreateMatchBallChooser(rematch);
}

void PickMatchBallNow(Component* chooser) {
  // MatchBallChooser is no Component, so this casts across to it; null or another component picks
  // nothing.
  if (auto* picker = dynamic_cast<MatchBallChooser*>(chooser)) picker->PickBallNow();
}

}  // namespace slamvik
