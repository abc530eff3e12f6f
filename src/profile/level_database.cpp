#include "src/profile/level_database.h"

#include "src/profile/item_collection.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void LevelDatabase::Awake() {
  instance = this;
  AllLevels = ItemCollection::Instance()->Levels;
}

void LevelDatabase::OnDestroy() { ClearInstance(instance, this); }

}  // namespace slamvik
