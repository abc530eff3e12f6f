/*
 * Ends tweens on the component's object, MotionTweens first and then ValueTweens, with the same
 * `complete` choice.
 */
#include "engine/tween/kill_tweens_on_destroy.h"

#include "engine/core/game_object.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"

namespace engine {

void KillTweensOnDestroy::OnDestroy() {
  MotionTweens::Kill(&gameObject(), complete);
  ValueTweens::Kill(&gameObject(), complete);
}

}  // namespace engine
