/*
 * Turns pointer, selection and interactable changes into one state and fades the target graphic's
 * tint to that state's colour. The event handlers only record flags and call ApplyState, which
 * derives the state afresh and starts a fade; Update carries the fade on. Derived widgets that
 * override a handler or OnEnable need to call the base version to keep the flags and tint right.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* g) {
  // The graphic being let go would otherwise keep the last state's tint.
  if (Graphic* old = target_.get(); old && old != g) old->SetTint(Color::white());
  target_ = g;
  // Stops Awake from looking up the object's own graphic, even when `g` is null.
  targetSet_ = true;
  ApplyState(true);
}

// The order of the tests is the priority: a selected widget under the pointer shows Selected, not
// Highlighted.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Skipped while the event system is already changing its selection, so a select or deselect
  // handler cannot start a nested change.
  if (es && !es->alreadySelecting()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (IsInteractable()) {
    EventSystem* es = EventSystem::current();
    if (es && !es->alreadySelecting()) es->SetSelectedGameObject(&gameObject(), e);
  }
  // Recorded even when not interactable; the state stays Disabled, but turns to Pressed if
  // interaction is allowed while the button is still held.
  pointerDown_ = true;
  ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = false;
  ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState(false);
}

void Selectable::OnSelect(PointerEventData&) {
  selected_ = true;
  ApplyState(false);
}

void Selectable::OnDeselect(PointerEventData&) {
  selected_ = false;
  ApplyState(false);
}

void Selectable::Awake() {
  if (!targetSet_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  // Forgets the pointer and selection, so enabling again does not bring back an old press or
  // highlight.
  pointerInside_ = pointerDown_ = selected_ = false;
  if (Graphic* g = target_.get()) g->SetTint(Color::white());
  hasState_ = false;
}

Color Selectable::TintFor(SelectionState s) const {
  Color c = colors_.normalColor;
  switch (s) {
    case SelectionState::Normal:
      c = colors_.normalColor;
      break;
    case SelectionState::Highlighted:
      c = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors_.pressedColor;
      break;
    case SelectionState::Selected:
      c = colors_.selectedColor;
      break;
    case SelectionState::Disabled:
      c = colors_.disabledColor;
      break;
  }
  return c * colors_.colorMultiplier;
}

// Without a graphic or a colour transition it only records the state. `instant` applies the tint
// even if the state is unchanged, as needed after enabling or a new target.
void Selectable::ApplyState(bool instant) {
  const SelectionState s = currentSelectionState();
  Graphic* g = target_.get();
  if (!g || transition_ != Transition::ColorTint) {
    shown_ = s;
    hasState_ = true;
    return;
  }
  if (hasState_ && s == shown_ && !instant) return;
  shown_ = s;
  hasState_ = true;
  // Starting from the tint on show lets a fade that is interrupted halfway turn without a jump.
  fadeFrom_ = g->tint();
  fadeTo_ = TintFor(s);
  fadeElapsed_ = 0;
  if (instant || colors_.fadeDuration <= 0) {
    g->SetTint(fadeTo_);
    // Marks the fade as finished, so Update leaves the tint alone.
    fadeElapsed_ = colors_.fadeDuration;
  }
}

void Selectable::Update() {
  // Canvas groups and the switch change without telling us; look each frame.
  if (currentSelectionState() != shown_) ApplyState(false);
  Graphic* g = target_.get();
  if (!g || transition_ != Transition::ColorTint || fadeElapsed_ >= colors_.fadeDuration) return;
  fadeElapsed_ += Time::unscaledDeltaTime();
  g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / colors_.fadeDuration));
}

}  // namespace engine::ui
