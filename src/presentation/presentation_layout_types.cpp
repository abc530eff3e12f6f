#include "src/presentation/presentation_layout_types.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/presentation/game_end_panel_ui.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/match_end_animator.h"
#include "src/presentation/pause_controller.h"
#include "src/presentation/settings_panel.h"
#include "src/presentation/ui_control_buttons.h"

namespace slamvik {

void RegisterPresentationLayoutTypes() {
  ui::UiLayout::RegisterBehaviour<MainUI>("MainUI");
  ui::UiLayout::RegisterBehaviour<SettingsPanel>("SettingsPanel");
  ui::UiLayout::RegisterBehaviour<PauseController>("PauseController");
  ui::UiLayout::RegisterBehaviour<UIButtonLeft>("UIButtonLeft");
  ui::UiLayout::RegisterBehaviour<UIButtonRight>("UIButtonRight");
  ui::UiLayout::RegisterBehaviour<UIButtonThrow>("UIButtonThrow");
  ui::UiLayout::RegisterBehaviour<MatchEndAnimator>("MatchEndAnimator");
  ui::UiLayout::RegisterBehaviour<GameEndPanelUI>("GameEndPanelUI");
}

}  // namespace slamvik
