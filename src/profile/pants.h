/*
 * Holds the sprite variant and colour numbers of one pair of pants as plain data, and lists them
 * for the JSON reader after the fields shared by all items.
 */
#pragma once
// Pants: the belt and leg-overlay variants and the colour numbers of their layers.

#include <tuple>

#include "src/profile/item.h"

namespace slamvik {

class Pants final : public Item {
 public:
  int Belt = 0;
  int LegOverlay1 = 0;
  int ColorBase = 0;
  int ColorLegLower = 0;
  int ColorLegTop = 0;
  int ColorBeltLower = 0;
  int ColorBeltTop = 0;
  int ColorContour = 0;
  int ColorLegOverlay1 = 0;
  int ColorNumber = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    // Each entry ties a JSON key to its member, so a new number must be added here as well as
    // above, or it is left out of the JSON record.
    return std::tuple_cat(
        ItemJsonFields(),
        std::tuple{JsonField{"Belt", &Pants::Belt}, JsonField{"LegOverlay1", &Pants::LegOverlay1},
                   JsonField{"ColorBase", &Pants::ColorBase}, JsonField{"ColorLegLower", &Pants::ColorLegLower},
                   JsonField{"ColorLegTop", &Pants::ColorLegTop}, JsonField{"ColorBeltLower", &Pants::ColorBeltLower},
                   JsonField{"ColorBeltTop", &Pants::ColorBeltTop}, JsonField{"ColorContour", &Pants::ColorContour},
                   JsonField{"ColorLegOverlay1", &Pants::ColorLegOverlay1},
                   JsonField{"ColorNumber", &Pants::ColorNumber}});
  }
};

}  // namespace slamvik
