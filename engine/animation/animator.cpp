/*
 * Runs a state machine that plays one clip at a time on its game object. Each update advances the
 * state's time, fires the events passed, takes at most one transition and then samples the clip of
 * whichever state is current. Parameters set from outside are kept as floats in values_, parallel
 * to the controller's parameter list, and feed the transition conditions. Event receivers may
 * change the state or swap the controller in the middle of a step, so the code checks for that
 * after they run.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> c) {
  controller_ = std::move(c);
  values_.clear();
  // -1 means no state, and Advance does nothing while it holds.
  state_ = -1;
  if (!controller_) return;
  for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  // Poses the object at once from the default state's first frame. Enter indexes states without a
  // check, so defaultState must be valid.
  Enter(controller_->defaultState, 0);
}

// Gives the index into values_, or -1 with a warning when the name is unknown or has another type;
// setters then do nothing and getters return zero or false.
int Animator::Param(std::string_view n, AnimatorParameterType type) const {
  int i = controller_ ? controller_->ParameterIndex(n) : -1;
  if (i < 0 || controller_->parameters[i].type != type) {
    Log::Warning(Log::Text("Animator on '", name(), "' has no parameter '", n, "' of that type"));
    return -1;
  }
  return i;
}

void Animator::SetTrigger(std::string_view n) {
  // Stays set until ResetTrigger or a taken transition that tests it clears it.
  if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view n) {
  if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}
void Animator::SetBool(std::string_view n, bool v) {
  if (int i = Param(n, AnimatorParameterType::Bool); i >= 0) values_[i] = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view n) const {
  int i = Param(n, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetFloat(std::string_view n, float v) {
  if (int i = Param(n, AnimatorParameterType::Float); i >= 0) values_[i] = v;
}
float Animator::GetFloat(std::string_view n) const {
  int i = Param(n, AnimatorParameterType::Float);
  return i >= 0 ? values_[i] : 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
  // Stored as a float, so integers are exact only up to 16777216 in magnitude.
  if (int i = Param(n, AnimatorParameterType::Int); i >= 0) values_[i] = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view n) const {
  int i = Param(n, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  const auto& clip = controller_->states[state].clip;
  // Seconds, not a fraction: 0.5 on a 2 s clip starts at 1 s.
  time_ = clip ? normalizedTime * clip->length : 0.0f;
  // Makes the next step include events placed exactly at the start time, which would otherwise be
  // missed.
  fresh_ = true;
  // The small floor keeps fmod from dividing by zero on a looping clip of no length.
  if (clip) clip->Sample(gameObject(), clip->loop ? std::fmod(time_, std::max(clip->length, 1e-6f)) : time_);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  int s = controller_ ? controller_->StateIndex(stateName) : -1;
  if (s < 0) {
    Log::Warning(Log::Text("Animator on '", name(), "' has no state '", stateName, "'"));
    return;
  }
  Enter(s, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  if (!controller_ || state_ < 0) return info;
  const AnimatorState& s = controller_->states[state_];
  info.name = s.name;
  info.speed = s.speed;
  if (s.clip) {
    info.length = s.clip->length;
    info.loop = s.clip->loop;
    // Looping time is not wrapped, so this passes 1: 1.25 s into a 0.5 s loop gives 2.5.
    info.normalizedTime = s.clip->length > 0 ? time_ / s.clip->length : 1.0f;
  }
  return info;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  int i = controller_->ParameterIndex(c.parameter);
  if (i < 0) return false;
  float v = values_[i];
  switch (c.mode) {
    case AnimatorCondition::Mode::If:
      return v != 0;
    case AnimatorCondition::Mode::IfNot:
      return v == 0;
    case AnimatorCondition::Mode::Greater:
      return v > c.threshold;
    case AnimatorCondition::Mode::Less:
      return v < c.threshold;
    case AnimatorCondition::Mode::Equals:
      return v == c.threshold;
    case AnimatorCondition::Mode::NotEqual:
      return v != c.threshold;
  }
  return false;
}

bool Animator::TryTransitions() {
  const float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
  auto take = [&](const AnimatorTransition& t) {
    // Compared with total progress, so on a looping clip an exit time of 0.75 stays satisfied
    // after the first time it is reached.
    if (t.hasExitTime && normalized < t.exitTime) return false;
    for (auto& c : t.conditions)
      if (!Holds(c)) return false;
    // Triggers are cleared only once every condition has held, so a refused transition leaves them
    // for another to use.
    for (auto& c : t.conditions) {
      int i = controller_->ParameterIndex(c.parameter);
      if (controller_->parameters[i].type == AnimatorParameterType::Trigger) values_[i] = 0;
    }
    Enter(t.to, 0);
    return true;
  };
  // Transitions from any state (from below 0) go before those of the current state, and list order
  // decides within each group.
  for (auto& t : controller_->transitions)
    if (t.from < 0 && (t.to != state_ || t.canTransitionToSelf) && take(t)) return true;
  for (auto& t : controller_->transitions)
    if (t.from == state_ && take(t)) return true;
  return false;
}

void Animator::FireEvent(std::string_view fn) {
  bool received = false;
  for (auto& c : gameObject().components()) {
    // Each live component that knows the name is called, so one event can have several receivers.
    if (c->isBeingDestroyed() || !c->HasCall(fn)) continue;
    received = true;
    c->CallByName(fn);
  }
  if (!received) Log::Error(Log::Text("Animation event '", fn, "' on '", name(), "' has no receiver"));
}

// Events with times in (from, to] (or [from, to] on a state's first step), counting loops.
void Animator::FireEvents(float from, float to, bool includeFrom) {
  // Held by value: an event may swap the controller or change the state.
  const std::shared_ptr<AnimatorController> keep = controller_;
  const std::shared_ptr<AnimationClip> clip = keep->states[state_].clip;
  if (!clip || clip->events.empty() || to < from) return;
  const float len = clip->length;
  const int state = state_;
  // Leaving out the start stops repeats: a step from 0.1 to 0.2 fires an event at 0.2, and the
  // step from 0.2 to 0.3 does not.
  auto passed = [&](float t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
  if (!clip->loop || len <= 0) {
    for (auto& e : clip->events) {
      if (passed(e.time)) FireEvent(e.functionName);
      if (state_ != state || controller_ != keep) return;  // an event changed the state
    }
    return;
  }
  const int firstLoop = static_cast<int>(std::floor(from / len));
  const int lastLoop = static_cast<int>(std::floor(to / len));
  // With a length of 0.5, a step from 0.4 to 1.1 covers loops 0 to 2, and an event at 0.25 fires
  // once, at 0.75. The cap bounds the work when a step spans a huge number of loops.
  for (int loop = firstLoop; loop <= lastLoop && loop - firstLoop < 1000; ++loop) {
    for (auto& e : clip->events) {
      if (passed(loop * len + e.time)) FireEvent(e.functionName);
      if (state_ != state || controller_ != keep) return;
    }
  }
}

void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0) return;
  const AnimatorState& s = controller_->states[state_];
  float rate = speed_ * s.speed;
  if (!s.speedParameter.empty()) {
    int i = controller_->ParameterIndex(s.speedParameter);
    // The parameter multiplies the other speeds; an unknown name leaves the rate as it is.
    if (i >= 0) rate *= values_[i];
  }
  const float from = time_;
  const std::shared_ptr<AnimatorController> keep = controller_;
  // A negative rate counts as zero, so clips never play backwards.
  time_ += dt * std::max(0.0f, rate);
  // A finished clip holds at its end, where an exit time of 1 can still be met.
  if (s.clip && !s.clip->loop) time_ = std::min(time_, s.clip->length);
  const bool includeFrom = fresh_;
  // Cleared before events fire, because an event that enters a new state sets it again for that
  // state's first step.
  fresh_ = false;
  FireEvents(from, time_, includeFrom);
  // After a swap the new controller has already posed its default state, so the rest of this step
  // is dropped.
  if (controller_ != keep || state_ < 0) return;
  TryTransitions();
  // Looked up again, since an event or transition may have changed the state.
  const auto& clip = controller_->states[state_].clip;
  if (clip) clip->Sample(gameObject(), clip->loop ? std::fmod(time_, std::max(clip->length, 1e-6f)) : time_);
}

void Animator::Awake() {
  if (controller_ && state_ < 0) SetRuntimeAnimatorController(controller_);
}

void Animator::OnEnable() {
  // Like the platform the game was made on: re-enabling starts from the default state.
  if (everEnabled_ && controller_) SetRuntimeAnimatorController(controller_);
  // The first enable only sets this flag, so a state entered beforehand, for instance through
  // Play, is kept.
  everEnabled_ = true;
}

void Animator::Update() {
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
