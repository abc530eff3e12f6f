/*
 * Ties the behaviour names used in layout data to the component classes behind them. One public
 * call registers the display's types and, through a helper private to this file, those of the
 * courts' dressing. The registrations do not use each other's results. Each name is a string
 * literal of its own, so renaming a class in C++ does not change the name that data files have to
 * use.
 */
#include "src/presentation/presentation_layout_types.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/presentation/ball_indicator.h"
#include "src/presentation/bird_destruction_helper.h"
#include "src/presentation/button_sfx_controller.h"
#include "src/presentation/ceiling_controller.h"
#include "src/presentation/cloud_controller.h"
#include "src/presentation/coin_burst_controller.h"
#include "src/presentation/crowd_controller.h"
#include "src/presentation/crowd_renderer.h"
#include "src/presentation/emote_controller.h"
#include "src/presentation/game_end_panel_ui.h"
#include "src/presentation/in_game_bird.h"
#include "src/presentation/in_game_bird_area.h"
#include "src/presentation/in_game_car.h"
#include "src/presentation/in_game_object_cars.h"
#include "src/presentation/in_game_object_scoreboard.h"
#include "src/presentation/in_game_object_train.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/match_end_animator.h"
#include "src/presentation/pause_controller.h"
#include "src/presentation/pip_banner.h"
#include "src/presentation/scrolling_texture.h"
#include "src/presentation/settings_panel.h"
#include "src/presentation/sprite_crowd_controller.h"
#include "src/presentation/sprite_crowd_row.h"
#include "src/presentation/tutorial_mini_game.h"
#include "src/presentation/ui_control_buttons.h"

namespace slamvik {

namespace {
// What a court's dressing file (content/Courts/<ShortCode>.json) may name.
void RegisterCourtDressingTypes() {
  // The first three names work together: a SpriteCrowdController collects the CrowdRenderer seats
  // among its children and asks the scene's CrowdController for the fill percentage, the group
  // limits and, when it has no model of its own, the crowd model.
  ui::UiLayout::RegisterBehaviour<CrowdController>("CrowdController");
  ui::UiLayout::RegisterBehaviour<SpriteCrowdController>("SpriteCrowdController");
  ui::UiLayout::RegisterBehaviour<CrowdRenderer>("CrowdRenderer");
  ui::UiLayout::RegisterBehaviour<SpriteCrowdRow>("SpriteCrowdRow");
  // Its one data field is `scrollSpeed`, listed in the class's JsonFields; a banner that leaves it
  // alone scrolls at 0.5.
  ui::UiLayout::RegisterBehaviour<ScrollingTexture>("ScrollingTexture");
  ui::UiLayout::RegisterBehaviour<CloudController>("CloudController");
  ui::UiLayout::RegisterBehaviour<InGameCar>("InGameCar");
  ui::UiLayout::RegisterBehaviour<InGameObjectCars>("InGameObjectCars");
  ui::UiLayout::RegisterBehaviour<InGameObjectTrain>("InGameObjectTrain");
  ui::UiLayout::RegisterBehaviour<InGameObjectScoreboard>("InGameObjectScoreboard");
  ui::UiLayout::RegisterBehaviour<CeilingController>("CeilingController");
  ui::UiLayout::RegisterBehaviour<InGameBirdArea>("InGameBirdArea");
  ui::UiLayout::RegisterBehaviour<InGameBird>("InGameBird");
  ui::UiLayout::RegisterBehaviour<BirdDestructionHelper>("BirdDestructionHelper");
}
}  // namespace

// The court list sits in an unnamed namespace, so other source files reach it only through this
// function. A new behaviour needs its header included above, because the class is passed as a
// template argument.
void RegisterPresentationLayoutTypes() {
  ui::UiLayout::RegisterBehaviour<MainUI>("MainUI");
  // The class lists its own wiring beside this name: LayoutRefs gives the objects it refers to and
  // LayoutCalls the methods callable by name, such as "ClosePanel". Renaming one of those strings
  // affects layout data just as renaming the behaviour here would.
  ui::UiLayout::RegisterBehaviour<SettingsPanel>("SettingsPanel");
  ui::UiLayout::RegisterBehaviour<PauseController>("PauseController");
  ui::UiLayout::RegisterBehaviour<UIButtonLeft>("UIButtonLeft");
  ui::UiLayout::RegisterBehaviour<UIButtonRight>("UIButtonRight");
  ui::UiLayout::RegisterBehaviour<UIButtonThrow>("UIButtonThrow");
  ui::UiLayout::RegisterBehaviour<EmoteController>("EmoteController");
  // The court types go to the same UiLayout as the display's, and no name appears in both lists;
  // keep it so when adding one.
  RegisterCourtDressingTypes();
  ui::UiLayout::RegisterBehaviour<TutorialMiniGame>("TutorialMiniGame");
  ui::UiLayout::RegisterBehaviour<BallIndicator>("BallIndicator");
  ui::UiLayout::RegisterBehaviour<MatchEndAnimator>("MatchEndAnimator");
  ui::UiLayout::RegisterBehaviour<GameEndPanelUI>("GameEndPanelUI");
  ui::UiLayout::RegisterBehaviour<PiPBanner>("PiPBanner");
  ui::UiLayout::RegisterBehaviour<ButtonSFXController>("ButtonSFXController");
  ui::UiLayout::RegisterBehaviour<CoinBurstController>("CoinBurstController");
}

}  // namespace slamvik
