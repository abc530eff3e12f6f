/*
 * Ties the behaviour names used in the scene flow's layouts to their classes. BuildSceneTransition
 * calls it before building its overlay, so the names are known by then.
 */
#include "src/shell/scene_flow_layouts.h"

#include "engine/ui/ui_layout.h"
#include "src/shell/animated_ellipsis.h"
#include "src/shell/load_game.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_transition_controller.h"

namespace slamvik {

void RegisterSceneFlowLayoutTypes() {
  ui::UiLayout::RegisterBehaviour<MainSceneLoader>("MainSceneLoader");
  ui::UiLayout::RegisterBehaviour<AnimatedEllipsis>("AnimatedEllipsis");
  ui::UiLayout::RegisterBehaviour<SceneTransitionController>("SceneTransitionController");
  ui::UiLayout::RegisterBehaviour<LoadGame>("LoadGame");
}

}  // namespace slamvik
