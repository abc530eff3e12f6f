#pragma once
// Input as the game reads it. The input system runs in the input stage of every frame: it
// takes the window's events (or events queued by tests) and updates this state, which then
// holds for the whole frame.
//
// Keys: held, pressed this frame (GetKeyDown) and released this frame (GetKeyUp). A press
// and release within one frame count as both, and the key is not held afterwards.
// Pointers: the mouse and every touch arrive as pointer events with positions in screen
// pixels, origin bottom-left (the convention of Camera screen points). Mouse pointers have
// ids -1 (left), -2 (right), -3 (middle); touches their finger id (0 or more).

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

enum class PointerPhase { Down, Move, Up, Cancel, Scroll };

struct PointerEvent {
  int pointerId = -1;
  PointerPhase phase = PointerPhase::Move;
  Vector2 position;  // screen pixels, origin bottom-left
  Vector2 delta;
  Vector2 scroll;  // wheel steps (Scroll)
  bool isTouch = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKey();
bool anyKeyDown();

Vector2 mousePosition();
// 0 left, 1 right, 2 middle.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mouseScrollDelta();

int touchCount();
// Touch by index this frame; a default touch for a bad index.
Touch GetTouch(int index);

// This frame's pointer events in arrival order; each is also raised on onPointer().
const std::vector<PointerEvent>& pointerEvents();
Event<const PointerEvent&>& onPointer();
// Text typed this frame (UTF-8).
const std::string& inputString();

// Feeding: events wait for the next input stage (tests, and the system itself).
void QueueKey(KeyCode key, bool down);
void QueuePointer(PointerEvent e);
void QueueText(std::string utf8);
// Forgets every state and queued event (tests, focus loss).
void Reset();

// Internal: applies the queue; called by the input system once per frame.
void BeginFrame();
}  // namespace Input

// Runs first in the input stage. With a window, it also pumps SDL's events: keys, mouse,
// touch, text, quit (Application::Quit), focus (loss raises Application::SetFocus(false) and
// SetPaused(true), regaining the reverse) and size changes.
class InputSystem final : public RuntimeSystem {
 public:
  explicit InputSystem(SDL_Window* window = nullptr) : window_(window) {}
  int priority() const override { return -1000; }
  void OnInput() override;
  // Handles one SDL event as if it came from the window (tests feed events here).
  void Dispatch(const SDL_Event& e);

 private:
  Vector2 ToScreen(float x, float y) const;
  SDL_Window* window_;
};

// The key for an SDL key code; None when we have no name for it.
KeyCode KeyFromSdl(int sdlKeycode);

}  // namespace engine
