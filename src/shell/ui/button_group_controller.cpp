/*
 * Reads button looks from layout JSON and paints a row of buttons so that one shows as chosen. A
 * click goes through UpdateValue, which reports a changed index and then repaints; SetValue
 * repaints without reporting.
 */
#include "src/shell/ui/button_group_controller.h"

#include "engine/tween/motion_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace slamvik {

// Parts gather in a local look that is copied to out only at the end, so a failing key leaves out
// untouched. An empty result means success.
std::string ReadLayoutValue(const JsonValue& j, State& out) {
  if (!j.is_object()) return "expected a look: {\"scale\", \"sprite\", \"tint\"}";
  State look;
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string why;
    if (it.key() == "scale")
      why = ui::ReadLayoutValue(it.value(), look.scale);
    else if (it.key() == "sprite")
      why = ui::ReadLayoutValue(it.value(), look.sprite);
    else if (it.key() == "tint")
      why = ui::ReadLayoutValue(it.value(), look.tint);
    else
      why = "unknown key '" + it.key() + "' in a look";
    if (!why.empty()) return it.key() + ": " + why;
  }
  out = look;
  return {};
}

void ButtonGroupController::Awake() {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (!buttons[i]) continue;
    // The index is captured by value, so each button reports its own place; empty slots are
    // skipped but still count.
    Listen(buttons[i]->onClick, [this, i] { UpdateValue(i); });
    if (i == UltraButton && buttons[i]->transform().childCount() > 0)
      if (auto* text = buttons[i]->transform().GetChild(0)->gameObject().GetComponent<ui::Text>())
        text->SetText("ULTRA");
  }
}

void ButtonGroupController::UpdateValue(int index) {
  // Listeners run while activeButton still holds the previous choice. Pressing the active button
  // again only repaints.
  if (index != activeButton) OnValueChanged.Invoke(index);
  activeButton = index;
  UpdateButtons();
}

void ButtonGroupController::SetValue(int index) {
  activeButton = index;
  UpdateButtons();
}

void ButtonGroupController::UpdateButtons() {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (!buttons[i]) continue;
    bool on = i == activeButton;
    if (i == UltraButton)
      SetState(*buttons[i], on ? onState120fps : offState120fps);
    else
      SetState(*buttons[i], on ? onState : offState);
  }
}

void ButtonGroupController::SetState(ui::Button& button, const State& state) {
  constexpr float Tolerance = 1e-10f;
  auto* image = button.GetComponent<ui::Image>();
  if (image && state.sprite) image->SetSprite(state.sprite);
  const Color& c = state.tint;
  // The tint counts as set by its squared length over all four channels: opaque black gives 1 and
  // is applied.
  if (image && c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= Tolerance) image->SetColor(c);
  // Scale comes last because this return must not skip the sprite and tint.
  if (state.scale.sqrMagnitude() < Tolerance) return;
  if (gameObject().activeInHierarchy())
    MotionTweens::Scale(button.transform(), state.scale, transitionSpeed);
  else
    button.transform().SetLocalScale(state.scale);
}

}  // namespace slamvik
