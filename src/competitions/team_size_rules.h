#pragma once
// What the team-size pickers and the court select share: the level a team size needs, the
// user's level, and how a size reads.

#include <string>

namespace slamvik {

// The user's level from which a team of `playersPerTeam` may be chosen (0 for one player).
int RequiredLevelForTeamSize(int playersPerTeam);
// The user's level; 1 without a profile.
int CurrentUserLevel();
// "2 v 2".
std::string TeamSizeText(int playersPerTeam);

}  // namespace slamvik
