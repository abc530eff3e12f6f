/*
 * Holds five integers set at construction, each with a plain getter and setter; values are kept as
 * given, without range checks, and changing one, such as the current score, leaves the others
 * alone.
 */
#pragma once
// A player's standing as the analytics once described it; nothing uses it.

namespace slamvik {

class User final {
 public:
  // All five arguments are ints, so a swapped pair still compiles.
  User(int round, int lives, int level, int currentScore, int totalScore)
      : round_(round), lives_(lives), level_(level), currentScore_(currentScore), totalScore_(totalScore) {}

  int round() const { return round_; }
  void SetRound(int v) { round_ = v; }
  int lives() const { return lives_; }
  void SetLives(int v) { lives_ = v; }
  int level() const { return level_; }
  void SetLevel(int v) { level_ = v; }
  int currentScore() const { return currentScore_; }
  void SetCurrentScore(int v) { currentScore_ = v; }
  int totalScore() const { return totalScore_; }
  void SetTotalScore(int v) { totalScore_ = v; }

 private:
  int round_, lives_, level_, currentScore_, totalScore_;
};

}  // namespace slamvik
