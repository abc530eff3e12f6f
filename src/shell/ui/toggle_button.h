#pragma once
// The on and off look of a toggle (on the same object): colours, a focus mark and a scale,
// the scaled part drawn on top of its siblings once switched on.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "src/slamvik.h"

namespace slamvik {

class ToggleButton final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"onScale", &ToggleButton::onScale}, JsonField{"offScale", &ToggleButton::offScale},
                      JsonField{"onColor", &ToggleButton::onColor}, JsonField{"offColor", &ToggleButton::offColor}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"label", &ToggleButton::label}, ui::LayoutRef{"icon", &ToggleButton::icon},
                      ui::LayoutRef{"focus", &ToggleButton::focus}, ui::LayoutRef{"scaleObj", &ToggleButton::scaleObj}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"ValueChanged", &ToggleButton::ValueChanged}}; }
  static constexpr float ScaleSeconds = 0.15f;

  Ref<ui::Text> label;
  Ref<ui::Image> icon;
  Ref<GameObject> focus;
  Ref<ui::RectTransform> scaleObj;
  Vector3 onScale{1, 1, 1};
  Vector3 offScale{1, 1, 1};
  Color onColor = Color::white();
  Color offColor = Color::white();
  ui::UiEvent<> toggledOn;

  void Awake() override;
  void ValueChanged(bool val);
};

// A two-faced on/off switch (the haptics switch). A press raises OnToggled at once, slides
// the pressed face's handle to its mirrored x in 0.1 s and swaps the faces 0.15 s after the
// press, with the handles back at their recorded places.
class ToggleController final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"toggleOn", &ToggleController::toggleOn},
                      ui::LayoutRef{"toggleOff", &ToggleController::toggleOff}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Toggle_On_Click", &ToggleController::Toggle_On_Click},
                      ui::LayoutCall{"ToggleOnOff", &ToggleController::ToggleOnOff}};
  }
  static constexpr float SlideSeconds = 0.1f;
  static constexpr float SwapSeconds = 0.15f;

  Ref<GameObject> toggleOn;
  Ref<GameObject> toggleOff;
  Ref<GameObject> onHandle;
  Ref<GameObject> offHandle;
  Vector3 originOnHandlePos;
  Vector3 originOffHandlePos;
  ui::UiEvent<bool> OnToggled;

  void Start() override;
  // The argument tells which face was pressed: true for the on face.
  void Toggle_On_Click(bool toggleButton);
  void ToggleOnOff(bool isOn) { OnToggled.Invoke(isOn); }

 private:
  void Swap(bool pressedOn);
};

}  // namespace slamvik
