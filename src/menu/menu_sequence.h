#pragma once
// A guided walk through menu controls: for each step it waits for the control to show, puts
// the spotlight over it and waits for the spotlight's tap (which may click the control too);
// after the last step it hides the spotlight and moves the profile on to the given first-run
// stage.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "src/profile/new_user_stage.h"
#include "src/slamvik.h"

namespace engine::ui {
class Button;
}

namespace slamvik {

class CutoutButtonController;

// One step of the walk.
struct SceneFocus {
  std::string Key;
  Ref<GameObject> target;  // the control to highlight (an interface rectangle)
  Ref<ui::Button> button;  // clicked with the spotlight's tap; may be empty
  Ref<GameObject> drag;    // a card to drag: makes the hand a drag gesture; may be empty
  std::string hint;
  Vector3 hintOffset, handOffset;
};

class MenuSequence final : public Component {
 public:
  static constexpr float TargetCheckSeconds = 0.5f;
  static constexpr Vector2 SpotlightMargin{50, 50};

  // Starts the walk on this component; `smoothFirst` changes nothing (every move is at once).
  RoutineHandle Run(std::vector<SceneFocus> sequenceStages, NewUserStage endStage, bool smoothFirst);

  Ref<CutoutButtonController> cutoutButtonController;
  // The step being shown, -1 before the first and after the last.
  int currentStep = -1;

 private:
  Routine Walk(std::vector<SceneFocus> steps, NewUserStage endStage);
};

}  // namespace slamvik
