#pragma once
// The main menu screen: re-announces the loaded profile when the menu starts, shows the
// version and the server's user id, switches the pack-system objects and starts matches.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class Beta_MenuController final : public Component {
 public:
  // The build scene that a quick or chosen match opens.
  static constexpr int MatchBuildScene = 1;
  // F2 on the main menu in a development build: the tester panel (a developer tool above the
  // menu's library) opens on it.
  static inline Event<> TesterPanelAsked;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Initialization();
  void BTN_SetPlayerCount(int ppt);
  void BTN_QuickPlay();
  void BTN_PlayGame();

  std::vector<Ref<GameObject>> activateGatchaGameObjects, deactivateGatchaGameObjects;
  Ref<ui::Text> versionLabel, userId;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"activateGatchaGameObjects", &Beta_MenuController::activateGatchaGameObjects},
                      ui::LayoutRef{"deactivateGatchaGameObjects", &Beta_MenuController::deactivateGatchaGameObjects},
                      ui::LayoutRef{"versionLabel", &Beta_MenuController::versionLabel},
                      ui::LayoutRef{"userId", &Beta_MenuController::userId}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"BTN_SetPlayerCount", &Beta_MenuController::BTN_SetPlayerCount},
                      ui::LayoutCall{"BTN_QuickPlay", &Beta_MenuController::BTN_QuickPlay},
                      ui::LayoutCall{"BTN_PlayGame", &Beta_MenuController::BTN_PlayGame}};
  }

 private:
  void ShowUserId();
  void LoadMatchScene();
};

}  // namespace slamvik
