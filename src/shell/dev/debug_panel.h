#pragma once
// The second tester panel, shown and hidden from the first: a pack into a slot, every slot's
// timer run out, and coins and cash from its fields.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class DebugPanel final : public Component {
 public:
  // The pack AddUserChest puts into a slot.
  static constexpr int TesterPackId = 1;

  Ref<GameObject> panel;
  Ref<ui::InputField> coinIF, gemsIF;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"panel", &DebugPanel::panel}, ui::LayoutRef{"coinIF", &DebugPanel::coinIF},
                      ui::LayoutRef{"gemsIF", &DebugPanel::gemsIF}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"TogglePanel", &DebugPanel::TogglePanel},
                      ui::LayoutCall{"AddUserChest", &DebugPanel::AddUserChest},
                      ui::LayoutCall{"SetUserChestsUnlockable", &DebugPanel::SetUserChestsUnlockable},
                      ui::LayoutCall{"AddCoins", &DebugPanel::AddCoins}, ui::LayoutCall{"AddGem", &DebugPanel::AddGem}};
  }

  void TogglePanel();
  void AddUserChest();
  // Every slot's unlock time a day ago, saved; no slots, no change.
  void SetUserChestsUnlockable();
  // The field read as a whole number; anything else grants nothing and is logged.
  void AddCoins();
  void AddGem();
};

}  // namespace slamvik
