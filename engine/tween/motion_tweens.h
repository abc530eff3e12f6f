#pragma once
// The move-and-scale tween engine: moves, scales, rotations and fades of interface and scene
// objects, with sequences. Eases are linear unless one is named. Its tweens live in their own
// registry: ValueTweens::KillAll never touches them.

#include "engine/tween/tween_engine_api.h"
#include "engine/tween/tween_runner.h"

namespace engine {

class MotionTweenSystem final : public TweenRunner {
 public:
  MotionTweenSystem() : TweenRunner(Ease::Linear) {}
};

class MotionTweens final : public TweenEngineApi<MotionTweens> {
 public:
  using System = MotionTweenSystem;
};

}  // namespace engine
