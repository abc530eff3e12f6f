#pragma once
// A button: a click (pointer released over it after pressing it, without dragging) raises
// `onClick` while it is interactable. `onClick.Invoke()` clicks from code.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Button final : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
