/*
 * Two independent switch looks. ToggleButton follows a ui::Toggle: each change recolours its
 * parts, sets the focus mark and starts a scale tween. ToggleController keeps no on/off state: a
 * press reports the pressed face, slides that face's handle, then shows the other face.
 */
#include "src/shell/ui/toggle_button.h"

#include "engine/sdk/haptics.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/toggle.h"

namespace slamvik {

void ToggleButton::Awake() {
  if (auto* toggle = GetComponent<ui::Toggle>()) Listen(toggle->onValueChanged, [this](bool on) { ValueChanged(on); });
}

void ToggleButton::ValueChanged(bool val) {
  Color c = val ? onColor : offColor;
  if (label) label->SetColor(c);
  if (icon) icon->SetColor(c);
  if (focus) focus->SetActive(val);
  if (scaleObj) {
    Ref<ui::RectTransform> scaled = scaleObj;
    // The tween outlives this call, so its callback holds its own Ref and tests it again.
    MotionTweens::Scale(scaleObj->transform(), val ? onScale : offScale, ScaleSeconds).OnComplete([scaled, val] {
      if (val && scaled) scaled->transform().SetAsLastSibling();
    });
  }
  if (val) toggledOn.Invoke();
}

// The saved haptics setting picks the first face shown. Each face's first child is taken as its
// handle, so child order matters in the layout.
void ToggleController::Start() {
  bool on = Haptics::Current().enabled();
  if (toggleOn) toggleOn->SetActive(on);
  if (toggleOff) toggleOff->SetActive(!on);
  if (toggleOn && toggleOn->transform().childCount() > 0) onHandle = &toggleOn->transform().GetChild(0)->gameObject();
  if (toggleOff && toggleOff->transform().childCount() > 0)
    offHandle = &toggleOff->transform().GetChild(0)->gameObject();
  if (onHandle) originOnHandlePos = onHandle->transform().localPosition();
  if (offHandle) originOffHandlePos = offHandle->transform().localPosition();
}

// OnToggled gets the pressed face, not the new state: true means the switch is going off.
void ToggleController::Toggle_On_Click(bool toggleButton) {
  ToggleOnOff(toggleButton);
  GameObject* handle = toggleButton ? onHandle.get() : offHandle.get();
  Ref<ToggleController> self(this);
  auto sequence = MotionTweens::Sequence();
  // A handle at x 30 slides to -30. Without a handle the faces still swap.
  if (handle)
    sequence.Insert(
        0, MotionTweens::MoveLocalX(handle->transform(), -handle->transform().localPosition().x, SlideSeconds));
  sequence.InsertCallback(SwapSeconds, [self, toggleButton] {
    if (self) self->Swap(toggleButton);
  });
}

// Restoring both handles lets the next slide start from the recorded place instead of the mirrored
// one.
void ToggleController::Swap(bool pressedOn) {
  if (toggleOn) toggleOn->SetActive(!pressedOn);
  if (toggleOff) toggleOff->SetActive(pressedOn);
  if (onHandle) onHandle->transform().SetLocalPosition(originOnHandlePos);
  if (offHandle) offHandle->transform().SetLocalPosition(originOffHandlePos);
}

}  // namespace slamvik
