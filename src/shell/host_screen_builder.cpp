#include "src/shell/host_screen_builder.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace slamvik {

namespace {
constexpr Color HostBackground{0.12f, 0.16f, 0.3f, 1};
constexpr int StatusFontSize = 48;
}  // namespace

HostScreen BuildHostScreen(std::string_view status) {
  HostScreen screen;
  screen.camera = GameObject::Create("Main Camera");
  screen.camera->SetTag("MainCamera");
  screen.camera->transform().SetPosition({0, 0, -10});
  auto* camera = screen.camera->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetBackgroundColor(HostBackground);

  ui::RectTransform& root = ui::RectTransform::Create("Canvas");
  screen.canvas = &root.gameObject();
  screen.canvas->AddComponent<ui::Canvas>();
  screen.canvas->AddComponent<ui::CanvasScaler>()->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
  ui::RectTransform& label = ui::RectTransform::Create("StatusText", &root.transform());
  label.SetSizeDelta({1600, 120});
  screen.status = label.gameObject().AddComponent<ui::Text>();
  screen.status->SetFontSize(StatusFontSize);
  screen.status->SetAlignment(TextAnchor::MiddleCenter);
  screen.status->SetColor(Color(1, 1, 1, 1));
  screen.status->SetText(std::string(status));

  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  return screen;
}

}  // namespace slamvik
