#pragma once
// Boots: drawn from the sprite named by ShortCode ("<Brand>_<Base>").

#include <string>
#include <tuple>

#include "src/profile/item.h"

namespace slamvik {

class Boots final : public Item {
 public:
  std::string Brand;
  int Base = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple_cat(ItemJsonFields(),
                          std::tuple{JsonField{"Brand", &Boots::Brand}, JsonField{"Base", &Boots::Base}});
  }
};

}  // namespace slamvik
