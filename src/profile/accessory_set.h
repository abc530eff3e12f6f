/*
 * A plain data record: the shared Item fields plus ten integers that stay 0 until something sets
 * them, with JsonFields tying each one to its JSON key.
 */
#pragma once
// Arm and leg accessories (sprite variants with their colour numbers) worn over a player.

#include <tuple>

#include "src/profile/item.h"

namespace slamvik {

class AccessorySet final : public Item {
 public:
  int LeftArmAccessory = 0;
  int LeftArmAccessoryCol = 0;
  int RightArmAccessory = 0;
  int RightArmAccessoryCol = 0;
  // One sock variant and colour serve both legs, while arm and leg accessories are chosen per
  // side.
  int SockType = 0;
  int SockCol = 0;
  int LeftLegAccessory = 0;
  int LeftLegAccessoryCol = 0;
  int RightLegAccessory = 0;
  int RightLegAccessoryCol = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    // Joins Item's own fields and these ten into one flat tuple. A member added above but not
    // listed here has no JSON key.
    return std::tuple_cat(
        ItemJsonFields(),
        std::tuple{JsonField{"LeftArmAccessory", &AccessorySet::LeftArmAccessory},
                   JsonField{"LeftArmAccessoryCol", &AccessorySet::LeftArmAccessoryCol},
                   JsonField{"RightArmAccessory", &AccessorySet::RightArmAccessory},
                   JsonField{"RightArmAccessoryCol", &AccessorySet::RightArmAccessoryCol},
                   JsonField{"SockType", &AccessorySet::SockType}, JsonField{"SockCol", &AccessorySet::SockCol},
                   JsonField{"LeftLegAccessory", &AccessorySet::LeftLegAccessory},
                   JsonField{"LeftLegAccessoryCol", &AccessorySet::LeftLegAccessoryCol},
                   JsonField{"RightLegAccessory", &AccessorySet::RightLegAccessory},
                   JsonField{"RightLegAccessoryCol", &AccessorySet::RightLegAccessoryCol}});
  }
};

}  // namespace slamvik
