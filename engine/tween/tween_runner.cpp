/*
 * Advances, kills and counts the tweens of one registry. Each walk that can run callbacks raises
 * walking_, and Compact erases nothing until that counter is back at zero, so positions in the
 * list hold while a callback kills tweens or starts another walk. A tween with a parent is passed
 * over by the walks and dropped from the list at the next compaction.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

void TweenRunner::Register(const std::shared_ptr<Tween>& tween) {
  tween->runner_ = this;
  tween->SetEase(defaultEase_);
  tweens_.push_back(tween);
}

void TweenRunner::OnTweens() {
  double scaled = Time::deltaTime();
  double real = Time::unscaledDeltaTime();
  ++walking_;
  // By index: callbacks may add tweens, which wait for the next frame.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copied pointer keeps the tween reachable even when a callback's push_back reallocates
    // the vector.
    std::shared_ptr<Tween> t = tweens_[i];
    if (t->parent_ || !t->running()) continue;
    t->Advance((t->realTime_ ? real : scaled) * t->timeScale_);
  }
  --walking_;
  Compact();
}

void TweenRunner::OnShutdown() { tweens_.clear(); }

int TweenRunner::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  ++walking_;
  int ended = 0;
  // Completion callbacks may register tweens; walking a copy keeps the loop valid and leaves those
  // newcomers alone.
  auto now = tweens_;
  for (auto& t : now)
    if (!t->parent_) ended += t->KillOn(target, complete);
  --walking_;
  Compact();
  return ended;
}

int TweenRunner::KillAll(bool complete) { return KillAllExcept(nullptr, complete); }

int TweenRunner::KillAllExcept(const GameObject* spared, bool complete) {
  ++walking_;
  int ended = 0;
  auto now = tweens_;
  for (auto& t : now)
    if (!t->parent_ && t->running() && !(spared && t->IsUnder(spared))) {
      t->Kill(complete);
      ++ended;
    }
  --walking_;
  Compact();
  return ended;
}

bool TweenRunner::IsTweening(const Object* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const std::shared_ptr<Tween>& t) { return !t->parent_ && t->IsOn(target); });
}

int TweenRunner::runningCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const std::shared_ptr<Tween>& t) { return !t->parent_ && t->running(); }));
}

void TweenRunner::Compact() {
  if (walking_ > 0) return;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const std::shared_ptr<Tween>& t) { return t->parent_ || !t->running(); }),
                tweens_.end());
}

}  // namespace engine
