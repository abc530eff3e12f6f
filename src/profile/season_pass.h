#pragma once
// A season pass (its colours and the points of its stages) and the free and gold rewards of
// each stage.

#include <string>
#include <tuple>
#include <vector>

#include "src/profile/bundle.h"

namespace slamvik {

class SeasonPass final : public Asset {
 public:
  int Id = 0;
  int Index = 0;
  std::string Name;
  int PremiumColor = 0;
  int PremiumGradientColor = 0;
  int FreeColor = 0;
  int FreeGradientColor = 0;
  std::vector<int> AdvancePoints;  // points of each stage

  // The index of the first stage whose points `points` reaches (at least them); the number
  // of stages when it reaches none.
  int CheckStage(int points) const;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &SeasonPass::Id},
                      JsonField{"Index", &SeasonPass::Index},
                      JsonField{"Name", &SeasonPass::Name},
                      JsonField{"PremiumColor", &SeasonPass::PremiumColor},
                      JsonField{"PremiumGradientColor", &SeasonPass::PremiumGradientColor},
                      JsonField{"FreeColor", &SeasonPass::FreeColor},
                      JsonField{"FreeGradientColor", &SeasonPass::FreeGradientColor},
                      JsonField{"AdvancePoints", &SeasonPass::AdvancePoints}};
  }
};

class SeasonPassRewards final : public Asset {
 public:
  struct SeasonPassRewardItems {
    RewardBundle Free;
    RewardBundle Gold;

    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"Free", &SeasonPassRewardItems::Free},
                        JsonField{"Gold", &SeasonPassRewardItems::Gold}};
    }
  };

  std::string SeasonName;
  std::vector<SeasonPassRewardItems> RewardItems;  // one per stage

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"SeasonName", &SeasonPassRewards::SeasonName},
                      JsonField{"RewardItems", &SeasonPassRewards::RewardItems}};
  }
};

}  // namespace slamvik
