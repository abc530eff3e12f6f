#pragma once
// An authoring list of catalogue items for building reward bundles; nothing in the game reads it.

#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "src/profile/item.h"

namespace slamvik {

class CreateItemRewardBundles final : public Asset {
 public:
  std::vector<std::shared_ptr<Item>> itemObjects;
};

}  // namespace slamvik
