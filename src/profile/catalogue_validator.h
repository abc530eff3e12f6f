#pragma once
// Checks a loaded catalogue against what the game's code expects of it: unique positive ids
// per kind; every id a record names exists; a rarity-1 starter player, jersey, pants, boots,
// emblem and basketball; the emblems "default" and "slamvik2"; upgrade rows for levels 2 to
// 10 of every player rarity; packs 1 to 3 and timers above 0; a court scene for every court;
// look numbers inside the ranges the art is drawn for (LookRanges); readable table rows; and
// a player-ratings table that agrees with the players' ratings.

#include <string>
#include <vector>

namespace slamvik {

class ItemCollection;
struct CatalogueFiles;

// Ids named by the settings record, which the catalogue keeps only as resolved records.
struct CatalogueReferences {
  std::vector<int> miniGameRewardBundles;
  int freeMiniGameRewardSet = 0;
  int goldenMiniGameRewardSet = 0;
};

class CatalogueValidator final {
 public:
  // Appends one line per problem, each naming the file and the record.
  static void Validate(const ItemCollection& catalogue, const CatalogueFiles& files, const CatalogueReferences& refs,
                       std::vector<std::string>& errors);
};

}  // namespace slamvik
