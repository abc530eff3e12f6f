#pragma once
// The opponent search's pick of players: a random row of the player-ratings table (player id,
// rating, training level) whose rating lies within ratingBuffer of a wanted rating. One per
// match-search scene, published in MatchmakingManager::Current().

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "src/profile/player.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchmakingManager final : public SingleInstance<MatchmakingManager> {
 public:
  struct PlayerRating {
    int PlayerId = 0;
    int Rating = 0;
    int TrainingLevel = 1;
  };

  static constexpr const char* PlayerRatingsPath = "Data/Catalogue/PlayerRatings.csv";

  // Publishes the instance and reads the table from the content roots.
  void Awake() override;

  // Replaces the table with the rows of `text` (header "PlayerId,Rating,TrainingLevel").
  // Rows naming a player the catalogue lacks, or a level outside 1..10, are left out (logged).
  void LoadPlayerRatings(std::string_view text);
  const std::vector<PlayerRating>& playerRatings() const { return playerRatings_; }

  // A uniformly random row with |rating - wanted| < ratingBuffer whose player is not in
  // `exclude`; when none qualifies, `exclude` is emptied and the band is searched again. A
  // wanted rating beyond every row of the table takes the rows of the nearest rating instead
  // (logged). (nothing, 0) only for an empty table.
  std::pair<std::shared_ptr<Player>, int> GetRandomMatchedPlayer(int rating, std::vector<int>& exclude);

  int ratingBuffer = 4;

 private:
  std::vector<PlayerRating> playerRatings_;
};

}  // namespace slamvik
