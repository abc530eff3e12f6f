#pragma once
// The user's last match results, kept beside the game-data holder for the computer opponents'
// difficulty. So far a match result is only logged; the list and its file ("/GameResults.csv")
// come with the last-results work, so gameResults stays empty.

#include <vector>

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class GameResultTracker final : public Component {
 public:
  struct GameResult {
    int aiLevel = 0;
    int levelIndex = 0;
    int userScore = 0;
    int opponentScore = 0;
  };

  // One finished match: the opponents' mean skill (rounded down), the court's Index, the scores.
  void OnGameEnd(int aiLevel, int levelIndex, int userScore, int opponentScore);

  std::vector<GameResult> gameResults;  // oldest first
};

}  // namespace slamvik
