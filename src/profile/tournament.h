#pragma once
// A tournament of the catalogue: its place (Index, also the key of its stored reward set),
// its number of rounds and its reward list. Authored with the id of its reward bundle
// ("RewardBundle", 0 for none), resolved at load.

#include <memory>
#include <tuple>

#include "src/profile/bundle.h"

namespace slamvik {

class Tournament final : public Asset {
 public:
  int Id = 0;
  int Index = 0;
  int Rounds = 0;
  int rewardBundleId = 0;
  std::shared_ptr<Bundle> rewardBundle;  // may be empty

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &Tournament::Id}, JsonField{"Index", &Tournament::Index},
                      JsonField{"Rounds", &Tournament::Rounds}, JsonField{"RewardBundle", &Tournament::rewardBundleId}};
  }
};

}  // namespace slamvik
