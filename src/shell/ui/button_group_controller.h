#pragma once
// A row of buttons that behaves as one choice (the quality-level buttons). The fourth
// button is the 120-fps level: it reads "ULTRA" and takes its own looks.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_types.h"
#include "src/shell/ui/ui_events.h"
#include "src/slamvik.h"

namespace slamvik {

// A button's look. A zero scale, no sprite or a fully zero tint leaves that part as it is.
struct State {
  Vector3 scale{0, 0, 0};
  std::shared_ptr<const Sprite> sprite;
  Color tint{0, 0, 0, 0};
};

// A look in a layout file: {"scale": [x, y, z], "sprite": "Sheet#Name", "tint": "#RRGGBB"},
// each part optional.
std::string ReadLayoutValue(const JsonValue& j, State& out);

class ButtonGroupController final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"onState", &ButtonGroupController::onState},
                      JsonField{"offState", &ButtonGroupController::offState},
                      JsonField{"onState120fps", &ButtonGroupController::onState120fps},
                      JsonField{"offState120fps", &ButtonGroupController::offState120fps},
                      JsonField{"transitionSpeed", &ButtonGroupController::transitionSpeed},
                      JsonField{"activeButton", &ButtonGroupController::activeButton},
                      JsonField{"enableIPhone13QualitySetting", &ButtonGroupController::enableIPhone13QualitySetting}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"buttons", &ButtonGroupController::buttons}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"UpdateValue", &ButtonGroupController::UpdateValue},
                      ui::LayoutCall{"SetValue", &ButtonGroupController::SetValue},
                      ui::LayoutCall{"OnButtonPressed", &ButtonGroupController::OnButtonPressed},
                      ui::LayoutCall{"UpdateButtons", &ButtonGroupController::UpdateButtons}};
  }
  static constexpr int UltraButton = 3;

  std::vector<Ref<ui::Button>> buttons;
  float transitionSpeed = 0;  // seconds of the scale tween
  State onState, offState;
  State onState120fps, offState120fps;
  IntEvent OnValueChanged;
  int activeButton = 0;
  bool enableIPhone13QualitySetting = true;  // never read

  void Awake() override;
  void OnEnable() override { UpdateButtons(); }

  void UpdateValue(int index);
  void SetValue(int index);
  void OnButtonPressed(int index) { UpdateValue(index); }
  void UpdateButtons();
  void SetState(ui::Button& button, const State& state);
};

}  // namespace slamvik
