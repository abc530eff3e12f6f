#pragma once
// One side's match statistics, made by the match controller for each side and read by the end
// panel, the tournament series and the championship record.

#include <string>

namespace slamvik {

class CurrentGameData final {
 public:
  std::string teamName;  // the user's name on the left, the opponent's on the right
  int totalPoints = 0;   // raised by GameplayController::AddTotalPoints only
  int dunks = 0;         // on the right also the away-time penalty's dunks
  int shotsTaken = 0;
  int ballSteals = 0;  // balls taken from an opponent holder
  int rebounds = 0;    // balls caught back by the player who last held them
  int passes = 0;      // balls caught from a team-mate
};

}  // namespace slamvik
