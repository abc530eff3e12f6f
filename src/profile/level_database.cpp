/*
 * Takes the court list once, on waking, so the item catalogue must have its levels by then.
 */
#include "src/profile/level_database.h"

#include "src/profile/item_collection.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void LevelDatabase::Awake() {
  if (!ClaimInstance()) return;
  AllLevels = ItemCollection::Current()->Levels;
}

void LevelDatabase::OnDestroy() { ReleaseInstance(); }

}  // namespace slamvik
