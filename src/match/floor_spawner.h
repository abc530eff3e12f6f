#pragma once
// Tints the court's floor by the court look a level-select button announces (on the match
// controller's object). The floor is the court scene's "CourtFloorArt": every picture under it
// takes the tint; the Tutorial look leaves it as it is.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/competitions/level_select_button.h"
#include "src/match/court_art.h"
#include "src/slamvik.h"

namespace slamvik {

class FloorSpawner final : public Component {
 public:
  static constexpr const char* CourtFloorName = CourtArt::FloorArtName;

  // The floor's tint for a look; nothing for a look that keeps the floor.
  static std::optional<Color> FloorTint(LevelSelection selectedLevel);

  void Start() override;
  void LevelSelectButton_onLevelSelected(LevelSelection selectedLevel);

  // The court floor; found by CourtFloorName when not set (the court scene may wake after this).
  Ref<GameObject> court;
};

}  // namespace slamvik
