#pragma once
// The team-wide holder of the computer players: the list of computer controls the match
// placed (every one registers at its start; the match rebuilds the list at every spawn) and
// the press and pause ranges that the user's side's computer players copy.
//
// Times are game seconds.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "src/slamvik.h"

namespace slamvik {

class AI_Controller;

class TeamAIController final : public Component {
 public:
  // A team tactic; nothing in play reads it.
  enum class AIPlayStyle { Waiter = 0, Jumper = 1, Shooter = 2 };

  // Does nothing: the difficulty comes from each player's own skill.
  void SetDifficultyModifiers() {}
  void AssignRandomPlayStyle();
  // After the end of the frame: the difficulty from the user's recent results in the
  // game-data holder's tracker (a draw is no win).
  Routine DelaySetDifficultyModifiers();
  // `results` recent matches, `userWins` of them won by the user (whole-number ratios): a
  // record with a loss scales the eight timer values by the loss part, and every registered
  // player's difficulty is set again from its skill times the win part (1 without results).
  void ApplyRecentResults(int results, int userWins);

  AIPlayStyle playStyle = AIPlayStyle::Waiter;
  std::vector<Ref<AI_Controller>> playerAIControllers;
  bool scaleTimersByLossRatio = true;
  float downEasyLow = 0.05f, downEasyHigh = 0.1f;
  float downHardLow = 0.2f, downHardHigh = 0.3f;
  float upEasyLow = 0.4f, upEasyHigh = 1;
  float upHardLow = 0.1f, upHardHigh = 0.2f;
};

}  // namespace slamvik
