// prototype: the two-button motor on a floor, its camera and its read-out, run offscreen for
// --frames frames (300 unless given) with the right arrow pressed once a second, the last
// frame saved as a picture when asked.

#include <charconv>
#include <cstdio>

#include "engine/physics/box_collider_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "src/shell/dev/quorp_examples.h"
#include "tools/authoring/authoring.h"

namespace slamvik::authoring {

namespace {
constexpr int PictureWidth = 960, PictureHeight = 540;
constexpr float FrameSeconds = 1.0f / 60.0f;

// Both anchors sit on the canvas's top left corner, so the size delta is the label's full size,
// 400 by 80, and a negative y in the offset moves it down.
engine::ui::Text* Label(engine::Transform& canvas, const char* name, engine::Vector2 at) {
  auto* go = engine::GameObject::Create(name, &canvas);
  auto* rect = go->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetSizeDelta({400, 80});
  rect->SetAnchoredPosition(at);
  auto* text = go->AddComponent<engine::ui::Text>();
  text->SetFontSize(30);
  return text;
}
}  // namespace

int Prototype(const Args& args) {
  bool missing = false;
  auto framesText = Option(args, "--frames", missing);
  auto screenshot = Option(args, "--screenshot", missing);
  if (missing) return Usage("prototype: --frames and --screenshot need a value");
  int frames = 300;
  if (framesText) {
    // The whole text must be a number: "12x" and a value too large for an int are refused, not cut
    // short.
    auto [end, ec] = std::from_chars(framesText->data(), framesText->data() + framesText->size(), frames);
    if (ec != std::errc{} || end != framesText->data() + framesText->size() || frames < 1)
      return Usage("--frames needs a whole number above 0");
  }
  OffscreenRuntime world(PictureWidth, PictureHeight);
  // The input system is given null; the loop below queues the key events itself.
  world.runtime.AddSystem<engine::InputSystem>(nullptr);

  auto* floor = engine::GameObject::Create("Floor");
  // The floor is 1 high around y -1, so its top is at -0.5. The motor's box has its lower edge at
  // 0.5 and starts one unit above it.
  floor->transform().SetPosition({0, -1, 0});
  floor->AddComponent<engine::BoxCollider2D>()->SetSize({40, 1});
  auto* body = engine::GameObject::Create("Motor");
  body->transform().SetPosition({0, 1, 0});
  body->AddComponent<engine::Rigidbody2D>();
  body->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  auto* motor = body->AddComponent<Quorp_Examples::Motor>();
  motor->jumpBoostModifier = {1, 0.5f};
  // The input, the camera and the read-out reach the motor or its body through pointers set here,
  // before the first frame runs.
  body->AddComponent<Quorp_Examples::Input>()->motor = motor;

  auto* camObject = engine::GameObject::Create("Camera");
  camObject->transform().SetPosition({0, 1, -12});
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // Ten world units over 540 pixels make 54 pixels a unit, so the picture is about 17.8 units wide
  // and the 40-unit floor runs past both sides.
  camera->SetOrthographicSize(5);
  auto* cam = camObject->AddComponent<Quorp_Examples::Cam>();
  cam->lookTarget = body;

  auto* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::ui::Canvas>();
  canvasObject->AddComponent<engine::ui::CanvasScaler>();
  auto* readout = canvasObject->AddComponent<Quorp_Examples::UI>();
  readout->motor = motor;
  // The labels are 80 apart, which is their height, so they stack without overlapping.
  readout->moveTypeText = Label(canvasObject->transform(), "MoveType", {220, -60});
  readout->groundedText = Label(canvasObject->transform(), "Grounded", {220, -140});

  for (int frame = 0; frame < frames; ++frame) {
    // The key goes down at frames 0, 60, 120 and so on, and up ten frames later, a hold of a sixth
    // of a second. The default 300 frames give five presses. Events are queued ahead of the frame
    // that is to see them.
    if (frame % 60 == 0) engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    if (frame % 60 == 10) engine::Input::QueueKey(engine::KeyCode::RightArrow, false);
    world.runtime.Frame(FrameSeconds);
  }
  // Printed before the picture is saved, so the figures appear even if that fails.
  std::printf("prototype: %d frames, %d impulses, the motor at x %.2f, %s\n", frames, motor->impulses(),
              static_cast<double>(body->transform().position().x), motor->Grounded() ? "grounded" : "in the air");
  // A missing renderer is an error only when a picture was asked for.
  if (screenshot && !(world.render && world.render->SaveScreenshot(*screenshot))) {
    std::fprintf(stderr, "slamvik-authoring: cannot write '%s'\n", screenshot->c_str());
    return 1;
  }
  return 0;
}

}  // namespace slamvik::authoring
