#pragma once
// A court of the catalogue: where a match is played, its scene (named by ShortCode), its
// basket model, its stakes and the packs a match there can award. Read-only at run time; the
// catalogue holds every court in ItemCollection::Levels.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace engine {
class Sprite;
}

namespace slamvik {

// The basket model of a court.
enum class NetType { Simple = 0, WaterBase = 1, Large = 2, SimpleHanging = 3, SimpleBendedPole = 4 };

class Level final : public Asset {
 public:
  struct LevelReward {
    int PackId = 0;
    float WeightedChance = 0;  // relative weight of the pack in the draw after a match

    static constexpr auto JsonFields() {
      return std::tuple{engine::JsonField{"PackId", &LevelReward::PackId},
                        engine::JsonField{"WeightedChance", &LevelReward::WeightedChance}};
    }
  };

  int Id = 0;
  std::string ShortCode;
  std::string Name;
  int Index = 0;
  int EntryFee = 0;  // coins each side stakes
  int Prize = 0;     // coins the winner takes
  float Tax = 0;
  int UnlockLevel = 0;
  int XpMatchWon = 0;
  int XpMatchLost = 0;
  NetType netType = NetType::Simple;
  std::vector<LevelReward> LevelRewards;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &Level::Id},
                      JsonField{"ShortCode", &Level::ShortCode},
                      JsonField{"Name", &Level::Name},
                      JsonField{"Index", &Level::Index},
                      JsonField{"EntryFee", &Level::EntryFee},
                      JsonField{"Prize", &Level::Prize},
                      JsonField{"Tax", &Level::Tax},
                      JsonField{"UnlockLevel", &Level::UnlockLevel},
                      JsonField{"XpMatchWon", &Level::XpMatchWon},
                      JsonField{"XpMatchLost", &Level::XpMatchLost},
                      JsonField{"netType", &Level::netType},
                      JsonField{"LevelRewards", &Level::LevelRewards}};
  }

  // The court emblem ("LevelEmblems" sheet, by ShortCode) and the court picture (ShortCode +
  // "_Background", "Levels" sheet); nothing when the sprite catalogue has no such sprite.
  std::shared_ptr<Sprite> GetEmblem() const;
  std::shared_ptr<Sprite> GetBackground() const;

  // Reads one court record; nothing (and a logged error naming `origin`) when the text is not
  // a court: not an object, no Id, a wrongly typed field, or a short code that is not a
  // valid code. An unknown basket model falls back to the simple one (logged).
  static std::shared_ptr<Level> FromJson(std::string_view text, std::string_view origin);
};

// Short codes name files and scenes, so only letters, digits, "_" and "-" are accepted.
bool IsValidCourtCode(std::string_view shortCode);

}  // namespace slamvik
