#pragma once
// The match's pause: showing its object stops time, locks the on-screen buttons and hides the
// scoreboards that were shown; resume undoes exactly that, quit leaves the scoreboards hidden
// (its button also leaves the scene).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine::ui {
class Button;
}

namespace slamvik {

class PauseController final : public Component {
 public:
  using onPause = Event<bool>;
  static inline onPause OnPauseChanged;  // true when paused

  void OnEnable() override;
  void onResumeButtonPressed();
  void onQuitButtonPressed();

  bool Debugging = false;
  std::vector<Ref<ui::Button>> Inputs;
  Ref<GameObject> ArcadeSB, QuickSB;
  bool Arcade = false, Quick = false;
  float prevTimeScale = 1;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"Debugging", &PauseController::Debugging}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"Inputs", &PauseController::Inputs},
                      ui::LayoutRef{"ArcadeSB", &PauseController::ArcadeSB},
                      ui::LayoutRef{"QuickSB", &PauseController::QuickSB}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"onResumeButtonPressed", &PauseController::onResumeButtonPressed},
                      ui::LayoutCall{"onQuitButtonPressed", &PauseController::onQuitButtonPressed}};
  }

 private:
  void Trace(const char* step) const;
  void SetInputsInteractable(bool on);
};

}  // namespace slamvik
