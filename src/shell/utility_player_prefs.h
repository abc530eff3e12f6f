#pragma once
// Preference helpers and the game's preference constants. Only the kinds of match are here
// so far; the preference access itself comes with the save store.

namespace slamvik {

struct Utility_PlayerPrefs {
  // Stored as an int under "GAME TYPE" in the cross-scene settings.
  enum class GameType { League = 1, Knockout = 2, MiniGame = 3, Tournament = 4, Championship = 5 };
};

}  // namespace slamvik
