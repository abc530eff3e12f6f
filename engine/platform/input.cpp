/*
 * Turns SDL events into the input state that a game frame reads. Dispatch queues key, pointer and
 * text events, while quit and focus changes act at once. BeginFrame then clears the one-frame
 * flags and applies the queue in arrival order, so the getters keep giving the same answers until
 * the next BeginFrame or Reset. Everything sits in one process-wide State without a lock, so
 * feeding and reading belong on one thread.
 */
#include "engine/platform/input.h"

#include <SDL.h>

#include <array>
#include <variant>

#include "engine/core/application.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
constexpr int KeyCount = static_cast<int>(KeyCode::Count);
struct QueuedKey {
  KeyCode key;
  bool down;
};
struct QueuedText {
  std::string text;
};
using Queued = std::variant<QueuedKey, PointerEvent, QueuedText>;

// The held arrays carry over from frame to frame; the down and up arrays, scroll, events and text
// last one frame. The queue collects input for the next BeginFrame.
struct State {
  std::array<bool, KeyCount> held{}, down{}, up{};
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 mouse;
  Vector2 scroll;
  std::vector<Touch> touches;
  std::vector<PointerEvent> events;
  std::vector<Queued> queue;
  std::string text;
  Event<const PointerEvent&> onPointer;
};
State& S() {
  static State s;
  return s;
}
int Index(KeyCode k) {
  int i = static_cast<int>(k);
  // None is 0 and gives -1 like any value out of range, so unmapped keys never reach the arrays.
  return i > 0 && i < KeyCount ? i : -1;
}

void ApplyPointer(State& s, const PointerEvent& e) {
  s.events.push_back(e);
  if (e.isTouch) {
    auto it =
        std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
    if (e.phase == PointerPhase::Down) {
      // A Down for a finger already in the list adds no second entry, which keeps one touch per
      // finger id.
      if (it == s.touches.end()) s.touches.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
    } else if (it != s.touches.end()) {
      // Several moves in one frame add up in the delta, while the position takes the latest one.
      it->deltaPosition = it->deltaPosition + e.delta;
      it->position = e.position;
      // Began outlasts moves within the same frame; otherwise a touch that starts and moves at
      // once would never show its beginning.
      if (e.phase == PointerPhase::Move && it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
      if (e.phase == PointerPhase::Up) it->phase = TouchPhase::Ended;
      if (e.phase == PointerPhase::Cancel) it->phase = TouchPhase::Canceled;
    }
    return;
  }
  s.mouse = e.position;
  // Undoes the id scheme: -1, -2 and -3 become buttons 0, 1 and 2. Moves and scrolls carry the
  // default id -1 but change no button, because only the Down, Up and Cancel phases do so below.
  int button = -1 - e.pointerId;
  if (e.phase == PointerPhase::Scroll) s.scroll = s.scroll + e.scroll;
  if (button < 0 || button > 2) return;
  if (e.phase == PointerPhase::Down) {
    s.mouseHeld[button] = true;
    s.mouseDown[button] = true;
  } else if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) {
    s.mouseHeld[button] = false;
    s.mouseUp[button] = true;
  }
}
}  // namespace

namespace Input {
bool GetKey(KeyCode k) { return Index(k) >= 0 && S().held[Index(k)]; }
bool GetKeyDown(KeyCode k) { return Index(k) >= 0 && S().down[Index(k)]; }
bool GetKeyUp(KeyCode k) { return Index(k) >= 0 && S().up[Index(k)]; }
bool anyKey() {
  for (bool b : S().held)
    if (b) return true;
  for (bool b : S().mouseHeld)
    if (b) return true;
  return false;
}
bool anyKeyDown() {
  for (bool b : S().down)
    if (b) return true;
  for (bool b : S().mouseDown)
    if (b) return true;
  return false;
}
Vector2 mousePosition() { return S().mouse; }
bool GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
Vector2 mouseScrollDelta() { return S().scroll; }
int touchCount() { return static_cast<int>(S().touches.size()); }
Touch GetTouch(int i) { return i >= 0 && i < touchCount() ? S().touches[i] : Touch{}; }
const std::vector<PointerEvent>& pointerEvents() { return S().events; }
Event<const PointerEvent&>& onPointer() { return S().onPointer; }
const std::string& inputString() { return S().text; }

void QueueKey(KeyCode key, bool down) { S().queue.emplace_back(QueuedKey{key, down}); }
void QueuePointer(PointerEvent e) { S().queue.emplace_back(std::move(e)); }
void QueueText(std::string utf8) { S().queue.emplace_back(QueuedText{std::move(utf8)}); }

// Held keys and buttons vanish without an up flag, so code waiting for GetKeyUp sees none after a
// reset. Handlers on onPointer stay subscribed.
void Reset() {
  State& s = S();
  s.held.fill(false);
  s.down.fill(false);
  s.up.fill(false);
  s.mouseHeld.fill(false);
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.mouse = {};
  s.scroll = {};
  s.touches.clear();
  s.events.clear();
  s.queue.clear();
  s.text.clear();
}

// Order matters here: the one-frame state is cleared first, then the queue is applied, then
// handlers are told. Called twice in a frame, it would wipe the presses of the first call.
void BeginFrame() {
  State& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.scroll = {};
  s.events.clear();
  s.text.clear();
  // A finished touch stays readable for the frame in which it ended and is dropped at the start of
  // the next.
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<Queued> queue;
  // Swapping leaves the shared queue empty, so input that a pointer handler queues further down
  // waits for the next frame.
  queue.swap(s.queue);
  for (auto& q : queue) {
    if (auto* k = std::get_if<QueuedKey>(&q)) {
      int i = Index(k->key);
      if (i < 0) continue;
      // Edges are judged against the held state at this point in the queue. Press then release in
      // one frame sets down, then up, and leaves held false; a second press of a held key sets
      // nothing.
      if (k->down && !s.held[i]) s.down[i] = true;
      if (!k->down && s.held[i]) s.up[i] = true;
      s.held[i] = k->down;
    } else if (auto* p = std::get_if<PointerEvent>(&q)) {
      ApplyPointer(s, *p);
    } else if (auto* t = std::get_if<QueuedText>(&q)) {
      s.text += t->text;
    }
  }
  // Raised after the state is whole, so a handler sees the frame as the game will.
  std::vector<PointerEvent> raised = s.events;
  // Runs over a copy, so a handler that calls Reset can clear the event list without breaking this
  // loop.
  for (auto& e : raised) s.onPointer.Raise(e);
}
}  // namespace Input

KeyCode KeyFromSdl(int k) {
  // Letters, digits and function keys are mapped by distance, which needs both enums to keep these
  // runs unbroken and in order: SDLK_c lies 2 past SDLK_a and lands on KeyCode::C.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

// Converts window points with a top-left origin to screen pixels with a bottom-left one. With a
// 960x540 window drawn at 1920x1080 and a screen height of 1080, point (100, 100) becomes (200,
// 880).
Vector2 InputSystem::ToScreen(float x, float y) const {
  float sx = 1, sy = 1;
  if (window_) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetWindowSizeInPixels(window_, &dw, &dh);
    // A window reporting no size keeps the scale at 1 instead of dividing by zero.
    if (ww > 0 && wh > 0) sx = static_cast<float>(dw) / ww, sy = static_cast<float>(dh) / wh;
  }
  return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

void InputSystem::Dispatch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      // The reset below also throws away events queued earlier in the same poll, so a key pressed
      // just before focus went leaves no trace.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        Application::SetFocus(false);
        Application::SetPaused(true);
        // Keys held when focus goes are never released to us.
        Input::Reset();
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
        Application::SetFocus(true);
        Application::SetPaused(false);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so holding a key queues one press. Keys without a mapping are
      // queued as None, which BeginFrame skips.
      if (e.key.repeat == 0) Input::QueueKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::QueueText(e.text.text);
      break;
    case SDL_MOUSEMOTION: {
      // SDL also reports touches as mouse events under this id. The finger events below cover
      // them, so taking both would count a touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      PointerEvent p;
      p.phase = PointerPhase::Move;
      p.position = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      // The earlier point goes through the same conversion, so the delta is in pixels with y up: 5
      // points down at scale 2 gives -10.
      Vector2 before =
          ToScreen(static_cast<float>(e.motion.x - e.motion.xrel), static_cast<float>(e.motion.y - e.motion.yrel));
      p.delta = p.position - before;
      Input::QueuePointer(p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = e.button.button == SDL_BUTTON_LEFT     ? 0
              : e.button.button == SDL_BUTTON_RIGHT  ? 1
              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                     : -1;
      if (b < 0) break;
      PointerEvent p;
      // Must match the decoding in ApplyPointer: button 2 (middle) becomes id -3.
      p.pointerId = -1 - b;
      p.phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
      p.position = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      Input::QueuePointer(p);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      PointerEvent p;
      p.phase = PointerPhase::Scroll;
      p.position = Input::mousePosition();
      p.scroll = {e.wheel.preciseX, e.wheel.preciseY};
      Input::QueuePointer(p);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      PointerEvent p;
      p.isTouch = true;
      // Keeping the low 31 bits makes the id 0 or more, so a finger can't be mistaken for a mouse
      // button's negative id.
      p.pointerId = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
      p.phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                : e.type == SDL_FINGERUP ? PointerPhase::Up
                                         : PointerPhase::Move;
      const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
      // SDL gives finger positions as fractions of the window from the top left: y 0.25 on a 1080
      // high screen becomes 810.
      p.position = {e.tfinger.x * w, h - e.tfinger.y * h};
      p.delta = {e.tfinger.dx * w, -e.tfinger.dy * h};
      Input::QueuePointer(p);
      break;
    }
    default:
      break;
  }
}

void InputSystem::OnInput() {
  // Without a window or SDL events there is nothing to poll, but BeginFrame still runs, so input
  // queued by hand is applied.
  if (window_ || SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Dispatch(e);
  }
  Input::BeginFrame();
}

}  // namespace engine
