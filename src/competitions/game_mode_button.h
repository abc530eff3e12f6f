#pragma once
// One button of the game-mode menu: its mode decides what a tap opens (the court select, the
// tournament or championship screens, or the shoot-out mini-game); a locked button shows its
// locked panel and takes no taps.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/utility_player_prefs.h"
#include "src/slamvik.h"

namespace slamvik {

class GameModeButton final : public Component {
 public:
  using GameType = Utility_PlayerPrefs::GameType;
  static constexpr const char* ShootOutCode = "DealOrNoDeal";

  // The shoot-out is started by the menu's mini-game manager, above this library; it takes
  // this event while it lives.
  static inline Event<const std::string&> MiniGameAsked;

  Ref<ui::Button> button;
  Ref<ui::Image> backgroundImg, iconImg;
  Ref<ui::Text> statusLabel, label;
  std::vector<std::shared_ptr<const Sprite>> backgroundSprites, iconSprites;  // 0 normal, 1 alternative
  GameType gameMode = GameType::League;
  bool locked = false;
  Ref<GameObject> lockedPanel;

  void Start() override;

  void Btn_LoadGameMode();
  void UpdateButton(const std::string& labelString, int spriteIndex);
  void UpdateButton(const std::string& labelString, std::shared_ptr<const Sprite> sprite);
  void UpdateStatusLabel(const std::string& status);
  void SetLockedPanel(bool showLockedPanel);

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"backgroundSprites", &GameModeButton::backgroundSprites},
                      JsonField{"iconSprites", &GameModeButton::iconSprites},
                      JsonField{"gameMode", &GameModeButton::gameMode}, JsonField{"locked", &GameModeButton::locked}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"button", &GameModeButton::button},
                      ui::LayoutRef{"backgroundImg", &GameModeButton::backgroundImg},
                      ui::LayoutRef{"iconImg", &GameModeButton::iconImg},
                      ui::LayoutRef{"statusLabel", &GameModeButton::statusLabel},
                      ui::LayoutRef{"label", &GameModeButton::label},
                      ui::LayoutRef{"lockedPanel", &GameModeButton::lockedPanel}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Btn_LoadGameMode", &GameModeButton::Btn_LoadGameMode}};
  }
};

}  // namespace slamvik
