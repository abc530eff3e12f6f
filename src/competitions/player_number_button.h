#pragma once
// The players-per-team dropdown: a main button that opens a panel of three sizes (1, 2 and 3
// players), the locked ones showing the level that unlocks them. While open, a tap on the main
// button moves on to the next unlocked size; the panel closes by itself after a while.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/competitions/team_size_rules.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerNumberButton final : public Component {
 public:
  struct NumberButton {
    Ref<ui::Button> button;
    Ref<ui::Text> unlockAtLabel;
    Ref<ui::RectTransform> rectTransform;
  };
  static constexpr float OpenMaskHeight = 900;
  static constexpr float ClosingMaskHeight = 850;
  static constexpr float OptionSpacing = 180;

  float lerpTime = 0.25f;
  float hideTimeout = 4;
  Ref<ui::RectTransform> mask;
  Ref<ui::Text> playerCountLabel;
  std::vector<Ref<GameObject>> playerImages;
  Ref<ui::RectTransform> currentModeIndicator;
  std::vector<NumberButton> buttons;  // exactly three: 1, 2 and 3 players
  int maxPlayers = 0;
  float timer = 0;
  bool showingPanel = false;

  // How a layout lists the options (made into `buttons` when the dropdown wakes).
  std::vector<Ref<ui::Button>> optionButtons;
  std::vector<Ref<ui::Text>> unlockAtLabels;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void HandleUserChanged();
  void OnPlayersPerTeamUpdated();
  void TogglePanel();
  void SetPlayersPerTeam(int playersPerTeam);
  void HidePanel(bool smooth);
  void ShowPanel();
  void UpdateMaskHeight(float value);

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"lerpTime", &PlayerNumberButton::lerpTime},
                      JsonField{"hideTimeout", &PlayerNumberButton::hideTimeout}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"mask", &PlayerNumberButton::mask},
                      ui::LayoutRef{"playerCountLabel", &PlayerNumberButton::playerCountLabel},
                      ui::LayoutRef{"playerImages", &PlayerNumberButton::playerImages},
                      ui::LayoutRef{"currentModeIndicator", &PlayerNumberButton::currentModeIndicator},
                      ui::LayoutRef{"optionButtons", &PlayerNumberButton::optionButtons},
                      ui::LayoutRef{"unlockAtLabels", &PlayerNumberButton::unlockAtLabels}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"TogglePanel", &PlayerNumberButton::TogglePanel},
                      ui::LayoutCall{"SetPlayersPerTeam", &PlayerNumberButton::SetPlayersPerTeam}};
  }

 private:
  Routine SetPlayersPerTeamRoutine(int playersPerTeam);
  void MoveOptions(bool open, bool smooth);
};

}  // namespace slamvik
