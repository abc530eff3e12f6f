#pragma once
// Plays an animator controller on its object: the current state's clip is sampled every
// frame after the ordinary updates (scaled time, or real time in UnscaledTime mode, times
// `speed`), transitions are taken when their conditions hold, and clip events call the
// operation of that name (Component::RegisterCall) on every component of this object that
// has it. Controllers can be swapped while running; the animator then starts over in the new
// controller's default state with its default parameters.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // whole loops count up: 1.5 is half way through the second loop
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator final : public Component {
 public:
  // After ordinary game updates, as clips override what scripts set.
  static constexpr int ExecutionOrder = 10000;

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> c);

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Unknown parameters log a warning and change nothing (getters read 0 / false).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;

  // Jumps to a state at a normalised time (an unknown state logs a warning).
  void Play(std::string_view stateName, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  bool IsInState(std::string_view stateName) const { return GetCurrentAnimatorStateInfo().IsName(stateName); }

  // Advances by dt seconds (before `speed`), as a frame does; tests call it directly.
  void Advance(float dt);
  // Calls an event's operation as if the clip had reached it.
  void FireEvent(std::string_view functionName);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Enter(int state, float normalizedTime);
  bool Holds(const AnimatorCondition& c) const;
  bool TryTransitions();
  void FireEvents(float from, float to, bool includeFrom);
  int Param(std::string_view name, AnimatorParameterType type) const;

  std::shared_ptr<AnimatorController> controller_;
  std::vector<float> values_;
  int state_ = -1;
  float time_ = 0;  // seconds into the state
  bool fresh_ = true;
  float speed_ = 1;
  bool everEnabled_ = false;
};

}  // namespace engine
