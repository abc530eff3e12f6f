#pragma once
// One tween engine's registry: it owns that engine's running tweens and plays them in the
// frame's tweens stage. Each engine is its own runner type (MotionTweenSystem,
// ValueTweenSystem), added to the runtime on first use, so the two never see each other's
// tweens.

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenRunner : public RuntimeSystem {
 public:
  // Plays every tween by this frame's scaled time, or real time for real-time tweens. A
  // tween made during this stage (by a callback) first moves in the next frame.
  void OnTweens() override;
  // Drops every tween without callbacks: nothing of the game runs while the runtime ends.
  void OnShutdown() override;

  // Takes a fresh tween, gives it this engine's default ease, and returns it.
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
    Register(tween);
    return tween;
  }
  // Kills the running tweens on `target` (or on a component of it, when it is a game object),
  // also inside sequences; with `complete` each first jumps to its end and calls back.
  // Returns how many tweens were ended.
  int Kill(const Object* target, bool complete);
  // Kills every tween of this engine that runs now; tweens made by their callbacks live on.
  int KillAll(bool complete);
  // The same, sparing every tween on `spared` or below it (a sequence holding one is spared
  // whole): a transition overlay stops the screens' tweens but not its own.
  int KillAllExcept(const GameObject* spared, bool complete);
  bool IsTweening(const Object* target) const;
  // Tweens of this engine that still run, sequences counted once.
  int runningCount() const;
  Ease defaultEase() const { return defaultEase_; }

 protected:
  explicit TweenRunner(Ease defaultEase) : defaultEase_(defaultEase) {}

 private:
  void Register(const std::shared_ptr<Tween>& tween);
  void Compact();

  Ease defaultEase_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  int walking_ = 0;
};

}  // namespace engine
