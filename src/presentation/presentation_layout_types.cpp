#include "src/presentation/presentation_layout_types.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/presentation/ball_indicator.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/pause_controller.h"
#include "src/presentation/settings_panel.h"
#include "src/presentation/tutorial_mini_game.h"
#include "src/presentation/ui_control_buttons.h"

namespace slamvik {

void RegisterPresentationLayoutTypes() {
  ui::UiLayout::RegisterBehaviour<MainUI>("MainUI");
  ui::UiLayout::RegisterBehaviour<SettingsPanel>("SettingsPanel");
  ui::UiLayout::RegisterBehaviour<PauseController>("PauseController");
  ui::UiLayout::RegisterBehaviour<UIButtonLeft>("UIButtonLeft");
  ui::UiLayout::RegisterBehaviour<UIButtonRight>("UIButtonRight");
  ui::UiLayout::RegisterBehaviour<UIButtonThrow>("UIButtonThrow");
  ui::UiLayout::RegisterBehaviour<TutorialMiniGame>("TutorialMiniGame");
  ui::UiLayout::RegisterBehaviour<BallIndicator>("BallIndicator");
}

}  // namespace slamvik
