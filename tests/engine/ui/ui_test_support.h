#pragma once
// Interface tests: a runtime with the input stage, a screen of a chosen size, canvases,
// widgets by the handful, and pointers injected through the engine's input queue.

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_axes.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class UiTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Screen::SetSize(1920, 1080);
    runtime->AddSystem<engine::InputSystem>();
  }

  // A screen overlay scaled from 1920x1080 by width (match 0) unless told otherwise.
  engine::ui::Canvas& MakeCanvas(const std::string& name = "Canvas", float match = 0) {
    auto* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    go->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(match);
    return *canvas;
  }

  engine::ui::EventSystem& MakeEventSystem() {
    return *engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }

  // A rectangle anchored at its parent's centre.
  static engine::ui::RectTransform& Box(const std::string& name, engine::Component& parent, engine::Vector2 position,
                                        engine::Vector2 size) {
    auto& rt = engine::ui::RectTransform::Create(name, &parent.transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }
  static engine::ui::Image& Panel(const std::string& name, engine::Component& parent, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color = engine::Color::white()) {
    auto* image = Box(name, parent, position, size).gameObject().AddComponent<engine::ui::Image>();
    image->SetColor(color);
    return *image;
  }
  static engine::ui::Button& MakeButton(const std::string& name, engine::Component& parent, engine::Vector2 position,
                                        engine::Vector2 size) {
    auto& image = Panel(name, parent, position, size);
    return *image.gameObject().AddComponent<engine::ui::Button>();
  }

  // ---- pointers (screen pixels, origin bottom-left); they reach the next frame ----
  static void Queue(engine::PointerPhase phase, engine::Vector2 at, int id = -1, bool touch = false) {
    engine::PointerEvent e;
    e.pointerId = id;
    e.phase = phase;
    e.position = at;
    e.isTouch = touch;
    engine::Input::QueuePointer(e);
  }
  void Press(engine::Vector2 at, int id = -1) {
    Queue(engine::PointerPhase::Down, at, id);
    Step();
  }
  void MoveTo(engine::Vector2 at, int id = -1) {
    Queue(engine::PointerPhase::Move, at, id);
    Step();
  }
  void Release(engine::Vector2 at, int id = -1) {
    Queue(engine::PointerPhase::Up, at, id);
    Step();
  }
  void Click(engine::Vector2 at) {
    Queue(engine::PointerPhase::Down, at);
    Queue(engine::PointerPhase::Up, at);
    Step();
  }
  // Press, move there in `steps` frames, release.
  void DragPointer(engine::Vector2 from, engine::Vector2 to, int steps = 10, int id = -1) {
    Press(from, id);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps), id);
    Release(to, id);
  }
};

// An event system and one canvas on a 1920x1080 screen, so canvas units are pixels and the
// canvas's centre is the screen's.
class CanvasTest : public UiTest {
 protected:
  static constexpr engine::Vector2 Centre{960, 540};
  void SetUp() override {
    UiTest::SetUp();
    events = &MakeEventSystem();
    canvas = &MakeCanvas();
  }
  engine::ui::EventSystem* events = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace slamvik::testing
