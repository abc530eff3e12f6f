#pragma once
// A match ball: its sprite (by ShortCode), the coins a dunk with it drops, and whether its
// card shines.

#include <tuple>

#include "src/profile/item.h"

namespace slamvik {

class Basketball final : public Item {
 public:
  int SpriteIndex = 0;
  int ReleaseCoinsOnDunk = 0;
  bool GoldenEffect = false;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple_cat(ItemJsonFields(), std::tuple{JsonField{"SpriteIndex", &Basketball::SpriteIndex},
                                                       JsonField{"ReleaseCoinsOnDunk", &Basketball::ReleaseCoinsOnDunk},
                                                       JsonField{"GoldenEffect", &Basketball::GoldenEffect}});
  }
};

}  // namespace slamvik
