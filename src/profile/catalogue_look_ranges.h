#pragma once
// The look numbers the catalogue may use. Each names a sprite ("Arm" + ArmType, ...), so the
// art is drawn for exactly these values and the catalogue refuses any other at load;
// docs/content.md lists the sprites each range implies. Widening a range means drawing its
// new sprites first.

#include <array>

namespace slamvik::LookRanges {

struct Range {
  int min;
  int max;
  bool Contains(int v) const { return v >= min && v <= max; }
};

// Players.
inline constexpr Range Face{1, 6};
inline constexpr Range Headwear{0, 5};  // 0: bare head
inline constexpr Range ArmType{1, 2};
inline constexpr Range ArmSleeve{0, 3};           // 0: none
inline constexpr Range PlayerArmAccessory{0, 0};  // accessories come from the accessory set
inline constexpr Range LegType{1, 2};
inline constexpr Range PlayerSockType{0, 2};  // not drawn: every player wears "Sock2"
inline constexpr Range LegSleeve{0, 3};       // 0: none
inline constexpr Range PlayerLegAccessory{0, 0};
inline constexpr Range TailType{0, 3};  // 0: no tail
inline constexpr Range Flag{0, 1};      // TailUseSkinTone, StarterItem
inline constexpr Range BodyType{0, 3};
inline constexpr Range Stat{0, 99};
// The four skin tones, as colour numbers.
inline constexpr std::array<int, 4> SkinTones{0xF2C9A0, 0xD9A066, 0xA86B3C, 0x6B4226};

// Jerseys.
inline constexpr Range JerseyOverlay{0, 6};      // 0: plain
inline constexpr Range JerseyOverlay2{0, 4};     // 0: plain
inline constexpr Range RingType{1, 3};           // neck and arm rings and their skin cut-outs
inline constexpr Range JerseyAbsentLayer{0, 0};  // Sleeve, NeckLine and Hood (see docs/content.md)
inline constexpr Range BadgeType{0, 3};          // 0: no badge; drawn on kit jerseys only

// Pants.
inline constexpr Range Belt{1, 1};
inline constexpr Range LegOverlay{0, 4};  // jersey overlay sprites on the shorts; 0: plain

// Boots: ShortCode is Brand + "_" + Base.
inline constexpr Range BootsBase{1, 4};

// Emblems.
inline constexpr Range EmblemVariants{0, 3};

// Accessory sets.
inline constexpr Range ArmAccessory{0, 4};  // 0: none
inline constexpr Range LegAccessory{0, 4};  // 0: none
inline constexpr Range SetSockType{0, 2};   // not drawn

// Basketballs.
inline constexpr Range BallSpriteIndex{1, 4};

// A colour number is read as upper-case hexadecimal after "#": only six-digit values (a
// non-zero first digit) make a valid colour text; 1 is the drawing's "keep the sprite's own
// colours" (white).
inline bool IsColourNumber(int v) { return v == 1 || (v >= 0x100000 && v <= 0xFFFFFF); }

}  // namespace slamvik::LookRanges
