/*
 * Listens for the court look announced by the look buttons and switches on the scoreboard that
 * belongs to it, switching off the others.
 */
#include "src/competitions/in_game_ui_controller.h"

namespace slamvik {

// The result is a position in the scoreboards list, not the enum's own number: Beach is 0 but uses
// entry 4. City and Green share entry 3, which also serves a value outside the enum.
int ScoreboardIndex(LevelSelection selection) {
  switch (selection) {
    case LevelSelection::Beach:
      return 4;
    case LevelSelection::City:
      return 3;
    case LevelSelection::Forest:
      return 1;
    case LevelSelection::Street:
      return 2;
    case LevelSelection::Green:
      return 3;
    case LevelSelection::Tutorial:
      return 5;
  }
  return 3;
}

void InGameUIController::Start() {
  Listen(LevelSelectButton::onLevelSelected, [this](LevelSelection selection) { ShowScoreboard(selection); });
}

void InGameUIController::ShowScoreboard(LevelSelection selection) {
  const int shown = ScoreboardIndex(selection);
  for (size_t k = 0; k < scoreboards.size(); ++k)
    if (scoreboards[k]) scoreboards[k]->SetActive(static_cast<int>(k) == shown);
}

}  // namespace slamvik
