#pragma once
// Base of the widgets a pointer works (buttons, toggles, sliders, input fields, dropdowns):
// the interactable switch, the state a pointer puts it in, and the colour tint of its
// target graphic for that state, faded over `fadeDuration` real seconds.
//
// It is interactable when its own switch is on and no canvas group above forbids it.
// States: disabled when not interactable, else pressed while a pointer is down on it,
// selected while the event system has it selected, highlighted while a pointer is over it,
// else normal. A press selects it.

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class Graphic;

enum class Transition { None, ColorTint };

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;
  // The graphic the tint goes to: the object's own graphic unless set.
  Graphic* targetGraphic() const { return target_.get(); }
  void SetTargetGraphic(Graphic* g);
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }

  SelectionState currentSelectionState() const;
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  Selectable() = default;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return selected_; }

 private:
  Color TintFor(SelectionState s) const;
  void ApplyState(bool instant);

  bool interactable_ = true;
  Ref<Graphic> target_;
  bool targetSet_ = false;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  bool pointerInside_ = false, pointerDown_ = false, selected_ = false;
  Color fadeFrom_ = Color::white(), fadeTo_ = Color::white();
  float fadeElapsed_ = 0;
  bool hasState_ = false;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine::ui
