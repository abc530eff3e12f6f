#include "src/profile/game_result_tracker.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_file_formats.h"
#include "src/profile/save_file_reader.h"

namespace slamvik {

namespace F = SaveFileFormats;

void GameResultTracker::Awake() { filePath = Application::persistentDataPath() + FileName; }

void GameResultTracker::Start() { LoadGameResults(); }

void GameResultTracker::OnGameEnd(int aiLevel, int levelIndex, int userScore, int opponentScore) {
  // More than ten can only come from a file written elsewhere; the oldest go all the same.
  while (gameResults.size() >= MaxResults) gameResults.erase(gameResults.begin());
  gameResults.push_back({aiLevel, levelIndex, userScore, opponentScore});
  SaveGameResults();
}

// Through the holder beside it: a damaged file is kept aside like the profile's, and the
// write after a match is part of the match result, committed with the rest or not at all.
void GameResultTracker::LoadGameResults() {
  gameResults.clear();
  MainGameDataHolder* holder = gameObject().GetComponent<MainGameDataHolder>();
  std::optional<std::string> text = holder ? holder->ReadSaveFile(filePath, SaveFileKind::Any)
                                           : MainGameDataHolder::LoadLocalFromJSON_String(filePath);
  if (!text) return;
  gameResults = TextToResults(*text);
  // Some parts may be skipped, but a text with none that reads is no list of results.
  if (gameResults.empty() && !text->empty() && holder) holder->MarkDamaged(filePath, "it holds no match result");
}

void GameResultTracker::SaveGameResults() {
  if (MainGameDataHolder* holder = gameObject().GetComponent<MainGameDataHolder>())
    holder->Store(filePath, ResultsToText(gameResults));
  else
    MainGameDataHolder::SaveLocal(filePath, ResultsToText(gameResults), true);
}

std::string GameResultTracker::ResultsToText(const std::vector<GameResult>& results) {
  std::string text;
  for (const GameResult& r : results) {
    if (!text.empty()) text += ":";
    text += std::to_string(r.aiLevel) + "," + std::to_string(r.levelIndex) + "," + std::to_string(r.userScore) + "," +
            std::to_string(r.opponentScore);
  }
  return text;
}

std::vector<GameResultTracker::GameResult> GameResultTracker::TextToResults(std::string_view text) {
  std::vector<GameResult> results;
  if (text.empty()) return results;
  for (const std::string& part : F::Split(text, ":")) {
    auto pieces = F::Split(part, ",");
    std::optional<int> n[4];
    for (size_t k = 0; k < 4 && k < pieces.size(); ++k) n[k] = F::ParseNumber(pieces[k]);
    if (!n[0] || !n[1] || !n[2] || !n[3]) {
      Log::Error(Log::Text(FileName, ": the result '", part, "' is not four numbers; it is skipped"));
      continue;
    }
    results.push_back({*n[0], *n[1], *n[2], *n[3]});
  }
  return results;
}

}  // namespace slamvik
