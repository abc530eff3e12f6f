#pragma once
// The user's season pass: the season, its points, whether the gold track is open, the stages
// reached on both tracks and the expiry day. Stored as JSON in "/SeasonPass.csv".

#include <string>
#include <tuple>

#include "engine/json/json_record.h"

namespace slamvik {

struct UserSeasonPass {
  // A new pass: season 1, no points, the free track only, both stages 0, expiring on the
  // first day of the next calendar month (local time).
  static UserSeasonPass CreateUserSeasonPass();

  int SeasonPassIndex = 1;
  int Points = 0;
  bool Golden = false;
  int GoldenStage = 0;
  int FreeStage = 0;
  std::string ExpiresAt;  // the culture's short date text

  static constexpr auto JsonFields() {
    using engine::JsonField;
    using S = UserSeasonPass;
    return std::tuple{JsonField{"SeasonPassIndex", &S::SeasonPassIndex},
                      JsonField{"Points", &S::Points},
                      JsonField{"Golden", &S::Golden},
                      JsonField{"GoldenStage", &S::GoldenStage},
                      JsonField{"FreeStage", &S::FreeStage},
                      JsonField{"ExpiresAt", &S::ExpiresAt}};
  }
};

}  // namespace slamvik
