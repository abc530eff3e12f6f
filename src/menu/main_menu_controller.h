/*
 * Declares the component that a layout fills and the login event drives. LayoutRefs pairs the
 * buttons and texts with their names in the layout, JsonFields exposes the logging switch, and the
 * methods work on whichever references were filled.
 */
#pragma once
// The main menu's buttons, kept off from the scene's start until the login is reported.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class MainMenuController final : public Component {
 public:
  void Start() override;
  // Listens to the login's success (the start-up login reports through it).
  void Awake() override;
  // The listener set up in Awake passes true, so false can come only from a direct call.
  void ServerManager_OnLogin(bool success);

  bool Debugging = false;
  // An empty reference is skipped, so a layout may leave buttons out. A new button needs a row in
  // LayoutRefs and a place in the list in SetButtons.
  Ref<GameObject> settingsButton, dailyGiftButton, singlePlayerButton, multiplayerButton, lockerRoomButton, shopButton,
      coinsButton;
  Ref<ui::Text> loginStatus, connectionStatus;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"Debugging", &MainMenuController::Debugging}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"settingsButton", &MainMenuController::settingsButton},
                      ui::LayoutRef{"dailyGiftButton", &MainMenuController::dailyGiftButton},
                      ui::LayoutRef{"singlePlayerButton", &MainMenuController::singlePlayerButton},
                      ui::LayoutRef{"multiplayerButton", &MainMenuController::multiplayerButton},
                      ui::LayoutRef{"lockerRoomButton", &MainMenuController::lockerRoomButton},
                      ui::LayoutRef{"shopButton", &MainMenuController::shopButton},
                      ui::LayoutRef{"coinsButton", &MainMenuController::coinsButton},
                      ui::LayoutRef{"loginStatus", &MainMenuController::loginStatus},
                      ui::LayoutRef{"connectionStatus", &MainMenuController::connectionStatus}};
  }

 private:
  void SetButtons(bool on);
};

}  // namespace slamvik
