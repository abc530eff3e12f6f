/*
 * Builds a host's layout and picks its camera, canvas and status text out by path, or makes a bare
 * orthographic camera on its own. A part that is not found stays null, so each field needs a test
 * before use.
 */
#include "src/shell/host_screen_builder.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/ui_layout.h"

namespace slamvik {

HostScreen BuildHostScreen(std::string_view sceneName) {
  HostScreen screen;
  GameObject* root = ui::UiLayout::Build("UI/Hosts/" + std::string(sceneName));
  if (!root) {
    Log::Error(Log::Text("The host scene '", sceneName, "' has no screen: its layout did not build"));
    return screen;
  }
  screen.camera = ui::FindByPath(*root, "Main Camera");
  if (screen.camera) screen.camera->SetTag("MainCamera");
  screen.canvas = ui::FindByPath(*root, "Canvas");
  if (GameObject* label = ui::FindByPath(*root, "Canvas/StatusText")) screen.status = label->GetComponent<ui::Text>();
  return screen;
}

GameObject* BuildHostCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  auto* view = camera->AddComponent<Camera>();
  view->SetOrthographic(true);
  // Colour channels run from 0 to 1, so each byte is divided by 255: 0x1F is 31, which gives about
  // 0.12.
  view->SetBackgroundColor(Color(0x1F / 255.0f, 0x29 / 255.0f, 0x4D / 255.0f, 1));
  return camera;
}

}  // namespace slamvik
