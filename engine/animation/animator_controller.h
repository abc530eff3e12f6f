#pragma once
// State machines for animators, authored in data:
//
//   {"parameters": [{"name": "DoAnimation", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "IdleClip"},
//               {"name": "Pop", "clip": "PopClip", "speed": 2, "speedParameter": "Speed"}],
//    "transitions": [{"from": "Idle", "to": "Pop", "conditions": [{"parameter": "DoAnimation", "mode": "if"}]},
//                    {"from": "Pop", "to": "Idle", "exitTime": 1},
//                    {"from": "Any", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold":
//                    0.1}]}],
//    "clips": [ ...clips as AnimationClip reads them... ]}
//
// A state's clip is one of the file's clips by name, else a clip file by content path.
// Condition modes: if, ifNot (bools and triggers), greater, less, equals, notEqual (numbers).
// A transition with an exit time waits until the state's normalised time reaches it.
// Transitions are instant. "Any" transitions are checked first and never re-enter their own
// target unless "canTransitionToSelf" is set.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/resources.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be empty: the state only waits
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying the speed
};

struct AnimatorTransition {
  int from = -1;  // state index; -1 for Any
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;
};

class AnimatorController final : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int StateIndex(std::string_view stateName) const;
  int ParameterIndex(std::string_view parameterName) const;

  // Broken text logs an error and gives nothing; transitions naming unknown states are
  // logged and skipped.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string controllerName = "Controller");
  // A registered data asset, else a controller file under the content roots.
  static std::shared_ptr<AnimatorController> Load(std::string_view path);
};

}  // namespace engine
