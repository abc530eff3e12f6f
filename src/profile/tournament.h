#pragma once
// A tournament of the catalogue: a ladder of `Rounds` best-of-seven series on its courts, with
// its fee, its team size, its game length and its reward list (one entry per round, and the
// last for the won panel). Authored with the id of its reward bundle ("RewardBundle", 0 for
// none), resolved at load; checked at load by the catalogue validator.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "src/profile/bundle.h"

namespace engine {
class Sprite;
}

namespace slamvik {

class Tournament final : public Asset {
 public:
  int Id = 0;
  std::string Name;
  int Index = 0;         // order of the tier cards, key of the tier's reward set and trophy ring
  int EntryFee = 0;      // coins taken at the start
  int ContinueCost = 0;  // cash to replay the current round
  int rewardBundleId = 0;
  std::shared_ptr<Bundle> rewardBundle;  // may be empty
  int UnlockLevel = 0;
  int XpMatchWon = 0, XpMatchLost = 0;  // not read: matches use the court's values
  int Color = 0;                        // not read
  int PlayersPerTeam = 1;
  int GameTime = 0;  // seconds; 0 plays without a clock
  int EmblemId = 0;  // not read
  std::string EmblemShortCode;
  std::vector<int> LevelIds;
  int Rounds = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &Tournament::Id},
                      JsonField{"Name", &Tournament::Name},
                      JsonField{"Index", &Tournament::Index},
                      JsonField{"EntryFee", &Tournament::EntryFee},
                      JsonField{"ContinueCost", &Tournament::ContinueCost},
                      JsonField{"RewardBundle", &Tournament::rewardBundleId},
                      JsonField{"UnlockLevel", &Tournament::UnlockLevel},
                      JsonField{"XpMatchWon", &Tournament::XpMatchWon},
                      JsonField{"XpMatchLost", &Tournament::XpMatchLost},
                      JsonField{"Color", &Tournament::Color},
                      JsonField{"PlayersPerTeam", &Tournament::PlayersPerTeam},
                      JsonField{"GameTime", &Tournament::GameTime},
                      JsonField{"EmblemId", &Tournament::EmblemId},
                      JsonField{"EmblemShortCode", &Tournament::EmblemShortCode},
                      JsonField{"LevelIds", &Tournament::LevelIds},
                      JsonField{"Rounds", &Tournament::Rounds}};
  }

  // The emblem of the tournament emblem sheet; nothing when that sprite is not loaded.
  std::shared_ptr<Sprite> GetEmblem() const;
  // One of the courts, drawn uniformly; -1 when there is none (no game can start there).
  int GetRandomLevelId() const;
  // Whether `round` (from 0) is the last one.
  bool FinalRound(int round) const { return Rounds == round + 1; }
  // "Finals", "Semi Finals", "Quarter Finals" counting back from the last round; any earlier
  // round, and any at or past `Rounds`, is "First Round".
  std::string GetRoundName(int round) const;
};

}  // namespace slamvik
