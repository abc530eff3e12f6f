#pragma once
// The user's last ten match results, for the computer opponents' difficulty. A component on
// the game-data holder's object (the holder adds it and keeps it in `gameResultTracker`),
// kept across scene loads with it. The list is read from "/GameResults.csv" in the data
// folder when its scene starts and written, encrypted like the profile files, after every
// match: per result `aiLevel,levelIndex,userScore,opponentScore`, results joined by ":".

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class GameResultTracker final : public Component {
 public:
  static constexpr const char* FileName = "/GameResults.csv";
  static constexpr size_t MaxResults = 10;

  struct GameResult {
    int aiLevel = 0;
    int levelIndex = 0;
    int userScore = 0;
    int opponentScore = 0;
    bool operator==(const GameResult&) const = default;
  };

  void Awake() override;
  void Start() override;

  // One finished match: the opponents' mean skill (rounded down), the court's Index, the
  // scores. The oldest results leave so that ten remain; the file is written.
  void OnGameEnd(int aiLevel, int levelIndex, int userScore, int opponentScore);
  // Replaces the list by the file's (empty without one). A part without four numbers is
  // skipped (logged).
  void LoadGameResults();
  void SaveGameResults();

  // The text form of the file, and back.
  static std::string ResultsToText(const std::vector<GameResult>& results);
  static std::vector<GameResult> TextToResults(std::string_view text);

  std::vector<GameResult> gameResults;  // oldest first
  std::string filePath;
};

}  // namespace slamvik
