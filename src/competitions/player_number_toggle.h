#pragma once
// The cycling players-per-team toggle (1, 2, 3, 1): a size the user's level has not reached
// pops up its unlock level and falls back to one player. Also the locked team-size mode
// button, which opens at the level its size needs.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerNumberToggle final : public Component {
 public:
  static constexpr float PopupSeconds = 0.25f;
  static constexpr float PopupStaySeconds = 3;

  Ref<ui::Text> modeLabel, lockedModeLabel, lockedModeLevelLabel;
  Ref<GameObject> lockedPanel;  // the popup; scale 0 while hidden

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Btn_TogglePlayersPerTeam();
  void UpdateLabel();

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"modeLabel", &PlayerNumberToggle::modeLabel},
                      ui::LayoutRef{"lockedModeLabel", &PlayerNumberToggle::lockedModeLabel},
                      ui::LayoutRef{"lockedModeLevelLabel", &PlayerNumberToggle::lockedModeLevelLabel},
                      ui::LayoutRef{"lockedPanel", &PlayerNumberToggle::lockedPanel}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Btn_TogglePlayersPerTeam", &PlayerNumberToggle::Btn_TogglePlayersPerTeam}};
  }

 private:
  void ShowLockedPopup(int size, int level);
};

// The size after `current` on the toggle, and whether it is locked at `userLevel` (then the
// toggle falls back to 1 and names the locked size).
struct TeamSizeStep {
  int next = 1;
  bool locked = false;
  int lockedSize = 0;
  int unlockLevel = 0;
};
TeamSizeStep NextTeamSize(int current, int userLevel, int min2v2Level, int min3v3Level);

class PlayModeButton final : public Component {
 public:
  Ref<ui::Button> btn;
  int playMode = 2;  // players per team: 2 or 3
  Ref<ui::Text> unlockedAtLabel;

  void Awake() override;
  void OnEnable() override;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"playMode", &PlayModeButton::playMode}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"btn", &PlayModeButton::btn},
                      ui::LayoutRef{"unlockedAtLabel", &PlayModeButton::unlockedAtLabel}};
  }
};

}  // namespace slamvik
