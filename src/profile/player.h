#pragma once
// A catalogue player: the look numbers that name its sprites, its size, body type and its
// four stats at the top training level 10. An owned player (UserPlayer) derives its stats at
// lower levels from these.

#include <memory>
#include <string>
#include <tuple>

#include "src/profile/item.h"

namespace slamvik {

class Jersey;

class Player final : public Item {
 public:
  enum class BodyType { Male_Normal = 0, Male_OldSchool = 1, Male_Large = 2, Female_Normal = 3 };
  enum class Expression { Normal = 0, Happy = 1, Smug = 2, Shocked = 3, Angry = 4, Dead = 5 };

  float Scale = 1;     // size of the character, also used by the physics
  std::string Height;  // feet, a point and inches: "6.4"
  int Weight = 0;
  int PlayerNumber = 0;  // shirt number
  int PlayerBodyType = 0;
  int Face = 0;
  int SkinTone = 0;  // colour number
  int Headwear = 0;
  int ArmType = 0;
  int LeftArmSleeve = 0;
  int LeftArmAccessory = 0;
  int RightArmSleeve = 0;
  int RightArmAccessory = 0;
  int LegType = 0;
  int SockType = 0;
  int LeftLegSleeve = 0;
  int LeftLegAccessory = 0;
  int RightLegSleeve = 0;
  int RightLegAccessory = 0;
  int TailType = 0;
  int TailUseSkinTone = 0;  // 1: the tail takes the skin tone
  float HeadXOffset = 0;
  float HeadYOffset = 0;
  float HeadScale = 1;
  BodyType BodyType_ = BodyType::Male_Normal;  // picks the body-type rig settings by name
  int Speed = 0;                               // the four stats at training level 10
  int Jumping = 0;
  int Handling = 0;
  int Shooting = 0;
  int Jersey = 0;                             // default jersey id
  std::shared_ptr<::slamvik::Jersey> jersey;  // the default jersey, resolved at load

  // The catalogue rating: the mean of the four stats, halves to the even neighbour.
  int GetAverageStats() const;
  // Feet * 12 plus the inches part ("6.4" -> 76, "7" -> 84); parts that are not whole
  // numbers count as 0 (the catalogue refuses such heights at load).
  int GetHeightInches() const;
  // "6ft 4\"" for "6.4"; "5ft 0\"" for "5".
  std::string GetHeight() const;

  static const char* BodyTypeName(BodyType type);
  static const char* ExpressionName(Expression expression);

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple_cat(ItemJsonFields(), std::tuple{JsonField{"Scale", &Player::Scale},
                                                       JsonField{"Height", &Player::Height},
                                                       JsonField{"Weight", &Player::Weight},
                                                       JsonField{"PlayerNumber", &Player::PlayerNumber},
                                                       JsonField{"PlayerBodyType", &Player::PlayerBodyType},
                                                       JsonField{"Face", &Player::Face},
                                                       JsonField{"SkinTone", &Player::SkinTone},
                                                       JsonField{"Headwear", &Player::Headwear},
                                                       JsonField{"ArmType", &Player::ArmType},
                                                       JsonField{"LeftArmSleeve", &Player::LeftArmSleeve},
                                                       JsonField{"LeftArmAccessory", &Player::LeftArmAccessory},
                                                       JsonField{"RightArmSleeve", &Player::RightArmSleeve},
                                                       JsonField{"RightArmAccessory", &Player::RightArmAccessory},
                                                       JsonField{"LegType", &Player::LegType},
                                                       JsonField{"SockType", &Player::SockType},
                                                       JsonField{"LeftLegSleeve", &Player::LeftLegSleeve},
                                                       JsonField{"LeftLegAccessory", &Player::LeftLegAccessory},
                                                       JsonField{"RightLegSleeve", &Player::RightLegSleeve},
                                                       JsonField{"RightLegAccessory", &Player::RightLegAccessory},
                                                       JsonField{"TailType", &Player::TailType},
                                                       JsonField{"TailUseSkinTone", &Player::TailUseSkinTone},
                                                       JsonField{"HeadXOffset", &Player::HeadXOffset},
                                                       JsonField{"HeadYOffset", &Player::HeadYOffset},
                                                       JsonField{"HeadScale", &Player::HeadScale},
                                                       JsonField{"BodyType_", &Player::BodyType_},
                                                       JsonField{"Speed", &Player::Speed},
                                                       JsonField{"Jumping", &Player::Jumping},
                                                       JsonField{"Handling", &Player::Handling},
                                                       JsonField{"Shooting", &Player::Shooting},
                                                       JsonField{"Jersey", &Player::Jersey}});
  }
};

}  // namespace slamvik
