/*
 * Clamps the match rules as they are set; the constructors go through the setters, so both obey
 * the same limits.
 */
#include "src/profile/base_game_settings.h"

namespace slamvik {

BaseGameSettings::BaseGameSettings(int players) { SetPlayersPerTeam(players); }

// For example, (8, 700, -1, true) gives 6 players, 600 s, score limit 0 and the buzzer beater on.
BaseGameSettings::BaseGameSettings(int players, int timeLimit, int limit, bool buzzer) {
  SetPlayersPerTeam(players);
  SetGameLengthInSeconds(timeLimit);
  SetScoreLimit(limit);
  buzzerBeater = buzzer;
}

void BaseGameSettings::SetPlayersPerTeam(int value) {
  playersPerTeam = Mathf::Clamp(value, MinPlayersPerTeam, MaxPlayersPerTeam);
}

void BaseGameSettings::SetGameLengthInSeconds(int value) {
  gameLengthInSeconds = Mathf::Clamp(value, 0, MaxGameLengthInSeconds);
}

void BaseGameSettings::SetScoreLimit(int value) { scoreLimit = Mathf::Clamp(value, 0, MaxScoreLimit); }

}  // namespace slamvik
