#pragma once
// The end-of-match panel's own timer and buttons (on the root of "UI/Match/EndPanel", placed
// in the match display as "gameEndPanel"). Ten seconds after it first shows, or on its
// continue button, the match leaves once: a tournament game for the series scene, any other
// for the post-match scene, which learns how long the panel was open.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class MainUI;

class GameEndPanelUI final : public Component {
 public:
  static constexpr float FadeSeconds = 0.5f;

  GameEndPanelUI();
  // Takes the display above it, else the scene's; without one it removes itself.
  void Start() override;
  void Update() override;

  // Continue: the series scene for a tournament game, else the post-match scene.
  void UI_Button_Retry();
  // Back to the menu, ending a tournament round's carrier.
  void UI_Button_FreeCoins();
  void LoadMenuScene();
  // Once: hides the display for good, fades the overlay in when there is one and then asks
  // for the post-match scene with the seconds the panel was open.
  void LoadRematchScene();

  Ref<MainUI> mainUI;
  Ref<GameObject> canvasCamera;  // shown with the panel
  float secondsToWait = 10;
  float timer = 0;  // seconds since the panel first showed
  // Set once the match is leaving, for either scene: a tournament game asks for the series
  // scene once, not on every frame until the scene changes.
  bool loadedRematchScene = false;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"secondsToWait", &GameEndPanelUI::secondsToWait}}; }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"canvasCamera", &GameEndPanelUI::canvasCamera}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"UI_Button_Retry", &GameEndPanelUI::UI_Button_Retry},
                      ui::LayoutCall{"UI_Button_FreeCoins", &GameEndPanelUI::UI_Button_FreeCoins},
                      ui::LayoutCall{"LoadMenuScene", &GameEndPanelUI::LoadMenuScene}};
  }

 private:
  static bool IsTournamentGame();
  void LoadPlayoffSeries();
  void DelayedLoadRematchScene();
};

}  // namespace slamvik
