#pragma once
// The rules of one match. The setters and the constructors clamp: players per team 1..6,
// length 0..600 s (0 = no clock), score limit 0..99 (0 = none). The crowd, steal and charge
// values travel with the rules but the match itself does not read them.

#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik {

class BaseGameSettings final {
 public:
  static constexpr int MinPlayersPerTeam = 1;
  static constexpr int MaxPlayersPerTeam = 6;
  static constexpr int MaxGameLengthInSeconds = 600;
  static constexpr int MaxScoreLimit = 99;

  // One player per side, 120 s, no score limit, no buzzer beater.
  BaseGameSettings() = default;
  explicit BaseGameSettings(int playersPerTeam);
  BaseGameSettings(int playersPerTeam, int timeLimit, int scoreLimit, bool buzzerBeater);

  int PlayersPerTeam() const { return playersPerTeam; }
  void SetPlayersPerTeam(int value);
  int GameLengthInSeconds() const { return gameLengthInSeconds; }
  void SetGameLengthInSeconds(int value);
  int ScoreLimit() const { return scoreLimit; }
  void SetScoreLimit(int value);
  bool BuzzerBeater() const { return buzzerBeater; }
  void SetBuzzerBeater(bool value) { buzzerBeater = value; }
  float BaseStealChance() const { return baseStealChance; }
  void SetBaseStealChance(float value) { baseStealChance = value; }

  int playersPerTeam = 1;
  int gameLengthInSeconds = 120;
  int scoreLimit = 0;
  bool buzzerBeater = false;
  float baseStealChance = 0.5f;
  int crowdFillPercentage = 0;
  int knockoutStartingFill = 0;
  int knockoutAdvanceFill = 0;
  Vector2 leagueFillLevelMinMax;
  int minTimeBetweenIncidents = 0;
  int maxTimeBetweenIncidents = 0;
  float crowdCheerTime = 0;
  float defaultThrowChargeTime = 2;
  float throwChargeAccuracyMod = 2;  // upper bound of the throw-accuracy spread
};

}  // namespace slamvik
