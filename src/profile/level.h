#pragma once
// A court of the catalogue: where a match is played, its scene (named by ShortCode), its
// basket model, its stakes and the packs a match there can award. Read-only at run time.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

// The basket model of a court.
enum class NetType { Simple = 0, WaterBase = 1, Large = 2, SimpleHanging = 3, SimpleBendedPole = 4 };

class Level final : public Asset {
 public:
  struct LevelReward {
    int PackId = 0;
    float WeightedChance = 0;  // relative weight of the pack in the draw after a match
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

  // Reads a court from its JSON text; nothing (and a logged error) when the text is not a
  // court record. Missing optional fields keep their defaults.
  static std::shared_ptr<Level> FromJson(std::string_view text, std::string_view origin);
};

// Short codes name files and scenes, so only letters, digits, "_" and "-" are accepted.
bool IsValidCourtCode(std::string_view shortCode);

// Loads the court authored as "Data/Courts/<shortCode>" under the content roots.
std::shared_ptr<Level> LoadCourt(std::string_view shortCode);

}  // namespace slamvik
