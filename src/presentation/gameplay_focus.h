#pragma once
// One step of a guided walk through the match's controls, as authored beside the tutorial.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik {

struct GameplayFocus {
  std::string Key;
  Ref<GameObject> target;  // the control to highlight
  Ref<GameObject> button;  // a button whose click the step forwards; may be empty
  Ref<GameObject> flashImage;
  std::string hint;
  Vector3 hintOffset;
};

}  // namespace slamvik
