#pragma once
// The match scene's scoreboards: one per court look, the one of the chosen look shown.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/competitions/level_select_button.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameUIController final : public Component {
 public:
  std::vector<Ref<GameObject>> scoreboards;

  void Start() override;
  void ShowScoreboard(LevelSelection selection);

  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"scoreboards", &InGameUIController::scoreboards}}; }
};

// The scoreboard of a court look.
int ScoreboardIndex(LevelSelection selection);

}  // namespace slamvik
