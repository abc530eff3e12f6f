/*
 * Scans the stage points from the front: with {300, 200, 100}, 250 gives 1 and 50 gives 3.
 */
#include "src/profile/season_pass.h"

namespace slamvik {

int SeasonPass::CheckStage(int points) const {
  for (size_t stage = 0; stage < AdvancePoints.size(); ++stage)
    if (points >= AdvancePoints[stage]) return static_cast<int>(stage);
  return static_cast<int>(AdvancePoints.size());
}

}  // namespace slamvik
