#pragma once
// A team emblem, drawn from the sprite named by its ShortCode in upper case, and its colour
// variants (sprites named ShortCode followed by the variant number).

#include <memory>
#include <string>
#include <tuple>

#include "src/profile/item.h"

namespace slamvik {

class Emblem final : public Item {
 public:
  int VariantCount = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple_cat(ItemJsonFields(), std::tuple{JsonField{"VariantCount", &Emblem::VariantCount}});
  }
};

// One colour variant of an emblem (not an item of its own).
class EmblemVariant final : public Asset {
 public:
  int Id = 0;
  int EmblemId = 0;
  int Variant = 0;  // 1..the emblem's VariantCount
  std::string Name;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &EmblemVariant::Id}, JsonField{"EmblemId", &EmblemVariant::EmblemId},
                      JsonField{"Variant", &EmblemVariant::Variant}, JsonField{"Name", &EmblemVariant::Name}};
  }
};

}  // namespace slamvik
