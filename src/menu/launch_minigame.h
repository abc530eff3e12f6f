#pragma once
// The shoot-out button of the main menu.

#include "engine/core/component.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class LaunchMinigame final : public Component {
 public:
  static constexpr const char* ShootOutCode = "DealOrNoDeal";
  // Starts the shoot-out mini-game through the menu scene's mini-game manager.
  void LoadMinigame();

  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"LoadMinigame", &LaunchMinigame::LoadMinigame}}; }
};

// Components of the menu scene with nothing to do but be there.
class LockerRoom final : public Component {};
class mAchievementController final : public Component {};

}  // namespace slamvik
