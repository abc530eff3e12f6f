#pragma once
// A kit: a family of matching jersey, pants and boots, one variant per colourway.

#include <memory>
#include <tuple>
#include <vector>

#include "src/profile/boots.h"
#include "src/profile/item.h"
#include "src/profile/jersey.h"
#include "src/profile/pants.h"

namespace slamvik {

// One colourway of a kit (a plain record, not an item): ids and the records resolved at load.
struct KitVariant {
  int Jersey = 0;
  int Pants = 0;
  int Boots = 0;
  std::shared_ptr<::slamvik::Jersey> jersey;
  std::shared_ptr<::slamvik::Pants> pants;
  std::shared_ptr<::slamvik::Boots> boots;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Jersey", &KitVariant::Jersey}, JsonField{"Pants", &KitVariant::Pants},
                      JsonField{"Boots", &KitVariant::Boots}};
  }
};

class Kit final : public Item {
 public:
  std::vector<KitVariant> Variants;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple_cat(ItemJsonFields(), std::tuple{JsonField{"Variants", &Kit::Variants}});
  }
};

}  // namespace slamvik
