#pragma once
// Reads the catalogue's authored content into an ItemCollection: one JSON file of records per
// kind, two comma-separated tables and a settings record, all loaded by name from the content
// roots (under one folder, "Data/Catalogue" for the game). References between records (a
// player's default jersey, a kit's variants, a tournament's rewards, ...) are resolved, every
// court gets its scene, and the whole catalogue is validated (CatalogueValidator).
//
// Content problems never stop the load: a record that cannot be read is left out, and each
// problem becomes one error line naming its file and record.

#include <string>
#include <string_view>
#include <vector>

namespace slamvik {

class ItemCollection;

// The content path of every catalogue file under one folder.
struct CatalogueFiles {
  explicit CatalogueFiles(std::string_view folder);

  std::string folder;
  std::string players, jerseys, pants, boots, emblems, emblemVariants, accessorySets, basketballs, kits;
  std::string bodyTypeSettings;
  std::string courts, packs, bundles, bundleGroups, tournaments, seasonPasses, seasonPassRewards;
  std::string championships, championshipStages, mapLocations, bowls;
  std::string settings, miniGameRewardSettings, xpLevels, itemUpgrades, playerRatings;
};

class CatalogueLoader final {
 public:
  // Replaces every authored array of `catalogue` with the content under `folder` and returns
  // the problems found (empty for a sound catalogue).
  static std::vector<std::string> Load(std::string_view folder, ItemCollection& catalogue);
};

}  // namespace slamvik
