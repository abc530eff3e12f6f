#pragma once
// Put on an object whose tweens must end with it: when the object (or this component) is
// destroyed, every tween of both engines on the object or on its components is killed, at
// once rather than at the next tweens stage. With `complete` they first jump to their end
// values and call back, while the object still exists.

#include "engine/core/component.h"

namespace engine {

class KillTweensOnDestroy final : public Component {
 public:
  bool complete = false;

  void OnDestroy() override;
};

}  // namespace engine
