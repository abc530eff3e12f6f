#pragma once
// Today's quick match, until the menus' own road to a match (court select, opponent search)
// lands: a league match on the first court between the profile's team (a new profile gets the
// starter team) and a random catalogue team matched to it by rating.

#include <optional>
#include <string_view>

namespace slamvik {

// The court of the quick match.
inline constexpr const char* QuickMatchCourt = "Harbourside";

// Loads the match through the pre-match scene. False (logged) without its catalogue or court.
bool StartLeagueMatch(std::string_view courtCode, std::optional<int> playersPerTeam);

// Registers build scene 1, "QuickMatch", which starts the quick match when it opens (the main
// menu's play buttons open it).
void RegisterQuickMatchScene(std::optional<int> playersPerTeam);

}  // namespace slamvik
