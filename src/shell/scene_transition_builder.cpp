/*
 * Builds the transition overlay under a parent and returns its MainSceneLoader, or null when the
 * layout fails.
 */
#include "src/shell/scene_transition_builder.h"

#include "engine/core/log.h"
#include "engine/ui/ui_layout.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_flow_layouts.h"

namespace slamvik {

MainSceneLoader* BuildSceneTransition(Transform* parent) {
  // Comes before Build, which needs the layout's behaviour names registered.
  RegisterSceneFlowLayoutTypes();
  GameObject* overlay = ui::UiLayout::Build(SceneTransitionLayout, parent);
  if (!overlay) {
    Log::Error("The scene has no transition overlay: its layout did not build");
    return nullptr;
  }
  return overlay->GetComponent<MainSceneLoader>();
}

}  // namespace slamvik
