#pragma once
// The championship map's catalogue records, as far as the profile reads them: championships
// with their stages, map locations and cups. A championship is authored with the ids of its
// stages ("Stages"), resolved at load.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik::ChampionshipMode {

class Stage final : public Asset {
 public:
  static constexpr int CupStage = 2;

  int Id = 0;
  int StageType = 0;  // 2 marks a cup stage
  int EntryFee = 0;   // coins of a match or cup game there; a win pays twice this

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &Stage::Id}, JsonField{"StageType", &Stage::StageType},
                      JsonField{"EntryFee", &Stage::EntryFee}};
  }
};

class MapLocation final : public Asset {
 public:
  int Id = 0;

  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"Id", &MapLocation::Id}}; }
};

// A cup.
class Bowl final : public Asset {
 public:
  int Id = 0;
  int Index = 0;  // the cup's order

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &Bowl::Id}, JsonField{"Index", &Bowl::Index}};
  }
};

class Championship final : public Asset {
 public:
  int Id = 0;
  int ExpirationHours = 0;
  int ContinueCost = 0;  // cash
  std::vector<int> StageIds;
  std::vector<std::shared_ptr<Stage>> Stages;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &Championship::Id}, JsonField{"ExpirationHours", &Championship::ExpirationHours},
                      JsonField{"ContinueCost", &Championship::ContinueCost},
                      JsonField{"Stages", &Championship::StageIds}};
  }
};

}  // namespace slamvik::ChampionshipMode
