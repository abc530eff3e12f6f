/*
 * Turns the start and finish of a level into named events whose parameters are a JSON object of
 * texts. Both calls end in Report, which takes the next number from the shared counter, derives
 * the difficulty from the XP, reads the game mode from the settings at that moment, then logs the
 * event and sends the buffer. The result pointer tells the two apart: it is null for a start.
 */
#include "src/shell/analytics_controller.h"

#include "engine/core/time.h"
#include "engine/json/json_record.h"
#include "src/shell/game_settings.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

void AnalyticsController::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
  engine::EventAnalytics::Current().RequestTrackingAuthorization(
      [this](engine::TrackingStatus status) { trackingStatus = status; }, this);
}

std::string AnalyticsController::Difficulty(int xp) {
  // The XP at which each difficulty step ends.
  static constexpr int StepEnds[] = {150, 250, 550, 660, 792};
  int step = 1;
  // Each end belongs to the step above it: 149 stays in step 1, 250 passes 150 and 250 and gives
  // "diff_3", and 900 passes all five ends and gives "diff_6".
  for (int end : StepEnds) {
    if (xp < end) break;
    ++step;
  }
  return "diff_" + std::to_string(step);
}

std::string AnalyticsController::GameModeText(int gameType) {
  using GameType = Utility_PlayerPrefs::GameType;
  // The setting may hold a number that names no game type; such a value matches no case and leaves
  // the switch for the digits below.
  switch (static_cast<GameType>(gameType)) {
    case GameType::League:
      return "League";
    case GameType::Knockout:
      return "Knockout";
    case GameType::MiniGame:
      return "MiniGame";
    case GameType::Tournament:
      return "Tournament";
    case GameType::Championship:
      return "Championship";
  }
  return std::to_string(gameType);
}

const char* AnalyticsController::ResultName(GameResult result) {
  switch (result) {
    case GameResult::Win:
      return "Win";
    case GameResult::Lose:
      return "Lose";
    case GameResult::Quit:
      return "Quit";
    case GameResult::Game_Closed:
      return "Game_Closed";
  }
  // Reached only by a value outside the enum, so the event still carries a valid text.
  return "Lose";
}

void AnalyticsController::LevelStart(const Level& level) {
  levelStartTime = Time::time();
  Report("level_start", level, nullptr);
}

void AnalyticsController::LevelFinish(const Level& level, GameResult gameResult) {
  Report("level_finish", level, &gameResult);
}

void AnalyticsController::LevelStart() { engine::EventAnalytics::Current().SendBuffer(); }

void AnalyticsController::Report(const char* eventName, const Level& level, const GameResult* result) {
  // Counted before the event is built, so starts and finishes draw from one sequence.
  const int counter = ++level_count;
  // Every member a text, in this order: the JSON writer keeps the order of insertion.
  engine::JsonValue parameters = engine::JsonValue::object();
  parameters["level_number"] = std::to_string(level.Index);
  parameters["level_name"] = level.ShortCode;
  parameters["level_counter"] = std::to_string(counter);
  parameters["level_diff"] = Difficulty(level.currentXP);
  parameters["level_loop"] = "0";
  parameters["level_random"] = "0";
  parameters["level_type"] = "normal";
  parameters["game_mode"] = GameModeText(GameSettings::Current()->GetInt(GameSettings::GameTypeKey));
  if (result) {
    parameters["result"] = ResultName(*result);
    parameters["time"] = "2";
    parameters["continue"] = "0";
  }
  engine::EventAnalytics& service = engine::EventAnalytics::Current();
  service.LogEvent(eventName, engine::DumpJson(parameters));
  service.SendBuffer();
}

}  // namespace slamvik
