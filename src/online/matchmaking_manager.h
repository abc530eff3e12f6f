#pragma once
// The opponent search's pick of players: a random entry of the player-ratings table (player
// id, rating, training level) whose rating lies within ratingBuffer of a wanted rating. One per
// match-search scene, published in MatchmakingManager::Current().

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "src/profile/player.h"
#include "src/profile/player_ratings_table.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchmakingManager final : public SingleInstance<MatchmakingManager> {
 public:
  using PlayerRating = PlayerRatingsTable::Entry;

  static constexpr const char* PlayerRatingsPath = "Data/Catalogue/PlayerRatings.csv";

  // Publishes the instance and reads the table (LoadRatings).
  void Awake() override;

  // Fills the table from playerRatingsCSV, a content path; nothing when none is set.
  void LoadRatings();
  // Replaces the table with the entries of `text` (a line per player: id, then its ratings at
  // levels 1 to 10). A bad cell is logged with its line and column and left out; entries of a
  // player the catalogue lacks, or beyond level 10, are left out (logged).
  void LoadRatings(std::string_view text);
  const std::vector<PlayerRating>& playerRatings() const { return playerRatings_; }

  // A uniformly random row with |rating - wanted| < ratingBuffer whose player is not in
  // `exclude`; when none qualifies, `exclude` is emptied and the band is searched again. A
  // wanted rating beyond every row of the table takes the rows of the nearest rating instead
  // (logged). (nothing, 0) only for an empty table.
  std::pair<std::shared_ptr<Player>, int> GetRandomMatchedPlayer(int rating, std::vector<int>& exclude);

  int ratingBuffer = 4;
  std::string playerRatingsCSV = PlayerRatingsPath;

 private:
  std::vector<PlayerRating> playerRatings_;
};

}  // namespace slamvik
