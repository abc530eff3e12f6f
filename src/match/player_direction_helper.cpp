/*
 * Shifts the two leg ranges by equal and opposite offsets and reflects the elbow's about zero; an
 * unmirrored player keeps its limits, and the component is destroyed in both cases.
 */
#include "src/match/player_direction_helper.h"

#include "engine/core/game_object.h"

namespace slamvik {

void PlayerDirectionHelper::Start() {
  if (transform().localScale().x < 0) {
    if (LeftLeg) {
      limits = LeftLeg->limits();
      LeftLeg->SetLimits({limits.min + flipOffset, limits.max + flipOffset});
    }
    if (RightLeg) {
      limits = RightLeg->limits();
      RightLeg->SetLimits({limits.min - flipOffset, limits.max - flipOffset});
    }
    if (leftElbow) {
      limits = leftElbow->limits();
      // Negation reverses the order, so the ends swap: 10 to 50 becomes -50 to -10.
      leftElbow->SetLimits({-limits.max, -limits.min});
    }
  }
  Destroy(this);
}

}  // namespace slamvik
