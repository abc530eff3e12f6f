#pragma once
// A player driven from the keyboard in the stress-test scene: arrows or A/D hop, up or W
// charges and throws, as the on-screen buttons do.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/match/player_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class TestingInputController final : public Component {
 public:
  Ref<PlayerController> myController;

  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"LeftDown", &TestingInputController::LeftDown},
                      ui::LayoutCall{"LeftUp", &TestingInputController::LeftUp},
                      ui::LayoutCall{"RightDown", &TestingInputController::RightDown},
                      ui::LayoutCall{"RightUp", &TestingInputController::RightUp},
                      ui::LayoutCall{"ThrowDown", &TestingInputController::ThrowDown},
                      ui::LayoutCall{"ThrowUp", &TestingInputController::ThrowUp}};
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  void LeftDown() { Hop(false, true); }
  void LeftUp() { Hop(false, false); }
  void RightDown() { Hop(true, true); }
  void RightUp() { Hop(true, false); }
  void ThrowDown();
  void ThrowUp();

 private:
  void Hop(bool right, bool down);
};

}  // namespace slamvik
