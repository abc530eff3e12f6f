#pragma once
// The named-event analytics ("level_start", "level_finish") on the engine's event service,
// which writes them to the data folder's analytics log. Kept across scene loads from the first
// scene; a later copy removes itself at once and sends nothing. Callers check that the
// instance exists.

#include <string>

#include "engine/sdk/analytics.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class AnalyticsController final : public SingleInstance<AnalyticsController> {
 public:
  enum class GameResult { Win = 0, Lose = 1, Quit = 2, Game_Closed = 3 };

  // What an event reports of its match. The court record lives above the shell, so the
  // caller fills this from it (src/profile/analytics_level.h).
  struct Level {
    int Index = 0;
    std::string ShortCode;
    int currentXP = 0;  // the profile's, when the event is sent
  };

  engine::TrackingStatus trackingStatus = engine::TrackingStatus::Unavailable;  // stored only
  // Shared by both events for the whole run: a start reports 1, its finish 2, the next start 3.
  static inline int level_count = 0;
  float levelStartTime = 0;  // engine seconds at the last start; not read

  void Awake() override;

  void LevelStart(const Level& level);
  void LevelFinish(const Level& level, GameResult gameResult);
  // Only sends the event service's buffer.
  void LevelStart();

  // "diff_1" (below 150 XP) to "diff_6" (792 and above).
  static std::string Difficulty(int xp);
  // The game type's name ("League", ...), or its decimal digits when it is none (-1: unset).
  static std::string GameModeText(int gameType);
  static const char* ResultName(GameResult result);

 private:
  void Report(const char* eventName, const Level& level, const GameResult* result);
};

}  // namespace slamvik
