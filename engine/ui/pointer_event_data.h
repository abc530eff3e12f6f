#pragma once
// What the event system knows of one pointer (the mouse buttons, each touch) and hands to
// the handlers. Positions are screen pixels, origin bottom-left; `delta` is the move since
// the pointer's last event.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class Graphic;

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<const Canvas> canvas;  // the root canvas
  Vector2 screenPosition;
  int sortingLayerValue = 0;
  int sortingOrder = 0;
  int depth = 0;  // place in drawing order within the layer and order
  bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
 public:
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  bool isTouch = false;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;

  // The object under the pointer (its topmost graphic), the one the press went to, the one
  // the press hit whether or not it took it, the one being dragged, and the last one pressed.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> lastPress;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Objects the pointer is inside, from the entered one up through its parents.
  std::vector<Ref<GameObject>> hovered;

  bool eligibleForClick = false;
  bool dragging = false;
  // Whether a drag waits for the event system's threshold; a potential-drag handler may
  // clear it.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;

  bool pressed() const { return pressed_; }
  // Cameras of the canvases under the pointer now and at the press (none for overlays).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

  // Marks the event as handled (the handler's choice; the event system does not read it).
  void Use() { used_ = true; }
  bool used() const { return used_; }

 private:
  friend class EventSystem;
  bool pressed_ = false;
  bool used_ = false;
};

}  // namespace engine::ui
