#pragma once
// The main menu's tester panel (content/UI/Debug/TesterPanel, development builds only): grants
// cash, coins and levels, unlocks every item and switches the item locks. F2 on the main menu
// opens it.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/toggle.h"
#include "src/shell/ui/panel_opener.h"
#include "src/slamvik.h"

namespace slamvik {

class DebugPanelController final : public Component {
 public:
  // Levels one LevelUp grants, in units of the XP the next level needs.
  static constexpr int LevelUpXpFactor = 10;

  Ref<ui::InputField> cashValue, coinsValue;
  Ref<ui::Toggle> itemLockToggle;
  Ref<PanelOpener> panelOpener;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"cashValue", &DebugPanelController::cashValue},
                      ui::LayoutRef{"coinsValue", &DebugPanelController::coinsValue},
                      ui::LayoutRef{"itemLockToggle", &DebugPanelController::itemLockToggle},
                      ui::LayoutRef{"panelOpener", &DebugPanelController::panelOpener}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"ShowPanel", &DebugPanelController::ShowPanel},
                      ui::LayoutCall{"HidePanel", &DebugPanelController::HidePanel},
                      ui::LayoutCall{"LevelUp", &DebugPanelController::LevelUp},
                      ui::LayoutCall{"AddCash", &DebugPanelController::AddCash},
                      ui::LayoutCall{"AddCoins", &DebugPanelController::AddCoins},
                      ui::LayoutCall{"UnlockItems", &DebugPanelController::UnlockItems}};
  }

  void Awake() override;

  void ShowPanel();
  void HidePanel();
  void LevelUp();
  // The field read as a whole number; anything else grants nothing and is logged.
  void AddCash();
  void AddCoins();
  void UnlockItems();
  void ItemLockToggleChanged(bool value);
};

}  // namespace slamvik
