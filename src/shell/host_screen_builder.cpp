#include "src/shell/host_screen_builder.h"

#include <string>

#include "engine/core/log.h"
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

}  // namespace slamvik
