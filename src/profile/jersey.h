/*
 * Holds one jersey as plain data: the JSON field table names the members that are read from
 * content, on top of the base item's, and the emblem pointer is filled in afterwards from the
 * emblem id.
 */
#pragma once
// A jersey: sprite-variant numbers of its layers and the colour numbers they are drawn in.
// Sleeve, NeckLine and Hood 0 mean the layer is absent.

#include <memory>
#include <tuple>

#include "src/profile/item.h"

namespace slamvik {

// A forward declaration is enough because the class holds the emblem only through a shared_ptr.
class Emblem;

// Catalogue records are shared, so changing a jersey in place would change it for every holder of
// the same pointer.
class Jersey final : public Item {
 public:
  int Overlay = 0;
  int Overlay2 = 0;
  int Sleeve = 0;
  int NeckRingType = 0;
  int ArmRingType = 0;
  int NeckLine = 0;
  int Hood = 0;
  int BadgeType = 0;
  // Inside the class this member hides the type of the same name, which is why the pointer below
  // spells its type with the full namespace.
  int Emblem = 0;  // emblem id, 0 for none
  int ColorBase = 0;
  int ColorOverlay = 0;
  int ColorOverlay2 = 0;
  int ColorNeckline = 0;
  int ColorHood = 0;
  int ColorSleeve = 0;
  int ColorNeckInnerRing = 0;
  int ColorNeckOuterRing = 0;
  int ColorArmInnerRing = 0;
  int ColorArmOuterRing = 0;
  int ColorArm = 0;
  int ColorNumber = 0;
  // Starts at 1, the neutral value for a scale, while the positions start at 0.
  float Overlay2Scale = 1;
  float Overlay2XPosition = 0;
  float Overlay2YPosition = 0;
  // Not in JsonFields, since content stores only the id. It is null until resolved, and it differs
  // from the id member only by the case of its first letter.
  std::shared_ptr<::slamvik::Emblem> emblem;  // resolved at load

  // The strings are the keys used in the content and are independent of the member names, so a
  // member can be renamed without touching content, but a changed string no longer matches it. A
  // new member must be added here too, or reading leaves it at its default.
  static constexpr auto JsonFields() {
    using engine::JsonField;
    // JsonFields must list the inherited fields itself; without this join a jersey would be read
    // without its Id, ShortCode, names and rarity.
    return std::tuple_cat(ItemJsonFields(), std::tuple{JsonField{"Overlay", &Jersey::Overlay},
                                                       JsonField{"Overlay2", &Jersey::Overlay2},
                                                       JsonField{"Sleeve", &Jersey::Sleeve},
                                                       JsonField{"NeckRingType", &Jersey::NeckRingType},
                                                       JsonField{"ArmRingType", &Jersey::ArmRingType},
                                                       JsonField{"NeckLine", &Jersey::NeckLine},
                                                       JsonField{"Hood", &Jersey::Hood},
                                                       JsonField{"BadgeType", &Jersey::BadgeType},
                                                       JsonField{"Emblem", &Jersey::Emblem},
                                                       JsonField{"ColorBase", &Jersey::ColorBase},
                                                       JsonField{"ColorOverlay", &Jersey::ColorOverlay},
                                                       JsonField{"ColorOverlay2", &Jersey::ColorOverlay2},
                                                       JsonField{"ColorNeckline", &Jersey::ColorNeckline},
                                                       JsonField{"ColorHood", &Jersey::ColorHood},
                                                       JsonField{"ColorSleeve", &Jersey::ColorSleeve},
                                                       JsonField{"ColorNeckInnerRing", &Jersey::ColorNeckInnerRing},
                                                       JsonField{"ColorNeckOuterRing", &Jersey::ColorNeckOuterRing},
                                                       JsonField{"ColorArmInnerRing", &Jersey::ColorArmInnerRing},
                                                       JsonField{"ColorArmOuterRing", &Jersey::ColorArmOuterRing},
                                                       JsonField{"ColorArm", &Jersey::ColorArm},
                                                       JsonField{"ColorNumber", &Jersey::ColorNumber},
                                                       JsonField{"Overlay2Scale", &Jersey::Overlay2Scale},
                                                       JsonField{"Overlay2XPosition", &Jersey::Overlay2XPosition},
                                                       JsonField{"Overlay2YPosition", &Jersey::Overlay2YPosition}});
  }
};

}  // namespace slamvik
