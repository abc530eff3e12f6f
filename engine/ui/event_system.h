#pragma once
// The event system: turns this frame's pointer events (engine Input) into interface events.
// One is current (the last enabled); switching it off (SetEnabled(false)) stops all pointer
// handling, ending drags and hover first, and clears the selection.
//
// For each pointer event, in arrival order, the topmost raycast target under the pointer is
// found through every canvas in drawing order (see CanvasSystem), honouring canvas groups
// that let pointers through and rect masks. Then:
// - down: the selection is cleared unless the press lands on the selected object; pointer
//   down goes up the hierarchy from the hit; the press belongs to the object that took it,
//   else to the first click handler up the hierarchy; the first drag handler up the
//   hierarchy becomes the potential drag and gets its initialize call;
// - move: enter and exit follow the pointer (mice always, touches while down); once a
//   pressed pointer has moved `pixelDragThreshold` pixels from its press, the drag object
//   gets begin-drag and from then on drag on every move; a drag that starts takes the
//   press away from a different pressed object (pointer up to it, no click);
// - up: pointer up to the pressed object; a click when it is released over the object
//   that took the press and no drag started; end-drag to the dragged object;
// - scroll: to the first scroll handler up the hierarchy.
// Pointer events arrive in the input stage; the event system handles them in its Update.

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class EventSystem final : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;

  // The enabled event system that was enabled last, if any.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object and selects the new one (select and deselect handlers), unless
  // a selection change is already under way.
  void SetSelectedGameObject(GameObject* object);
  void SetSelectedGameObject(GameObject* object, PointerEventData& data);
  bool alreadySelecting() const { return selecting_; }
  GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
  void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = object; }

  // Screen pixels a pressed pointer moves before a drag begins.
  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int px) { dragThreshold_ = std::max(0, px); }

  // Everything under a screen point, topmost first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
  // Whether a pointer (by id; -1 the mouse) is over a raycast target now.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The state of a pointer, if it has been seen.
  const PointerEventData* pointerData(int pointerId) const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Handles one pointer event now (Update does this for the frame's events).
  void Process(const PointerEvent& event);

 private:
  PointerEventData& DataFor(int pointerId, bool touch);
  void Raycast(PointerEventData& data) const;
  void Press(PointerEventData& data);
  void Release(PointerEventData& data, bool cancelled);
  void Move(PointerEventData& data);
  void Drag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* over, PointerEventData& data);
  void Clear();

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  Ref<GameObject> firstSelected_;
  bool selecting_ = false;
  int dragThreshold_ = 10;
};

}  // namespace engine::ui
