/*
 * A data record whose fields are filled from JSON and then read as pairs: a group of four floats
 * says how a part is placed, and a path says which part. ApplyBodyType joins the two, and some
 * names differ across the pair, such as the Jersey floats going to torsoPath. Paths have working
 * defaults and placements default to "leave alone", so a file needs to give only what differs.
 * Adding a part takes four floats, a path, their entries in JsonFields and a call in
 * ApplyBodyType.
 */
#pragma once
// Where each part of a character's rig sits and how it is scaled for one body type
// ("Male_Normal", "Male_OldSchool", "Male_Large", "Female_Normal"), the child paths of those
// parts in the rig, and the jersey base sprite of the body type. The catalogue keeps one per
// body type (ItemCollection::BodyTypeSettings, from "BodyTypeSettings.json"); the character
// drawing reads the placements while it assigns sprites.
//
// A group of four floats is a placement: local offset (x, y) in the part's parent units and
// local scale (x, y). A placement with a zero scale is not applied (the part keeps the rig's
// own position and scale), so zero scales in the file mean "leave this part alone".

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

// A freshly built record has every placement scale at 0, so applying it changes nothing on the
// rig. Nothing here checks values or ties the fields to each other; they are used as loaded.
class BodyTypeSettings final : public Asset {
 public:
  int Id = 0;
  std::string ShortCode;  // the body type's name
  // Carried as data; ApplyBodyType reads neither.
  int ArmType = 0, LegType = 0;
  // These start at 1, unlike the placement scales, where 0 means "not applied". ApplyBodyType does
  // not read them: the head size it sets comes from HeadXScale and HeadYScale, not from HeadScale.
  float ArmScale = 1, LegScale = 1, HeadScale = 1;
  // Measured from the neck joint, the head's parent in headPath. Offsets 0.1 and 0.2 with scales
  // 1.2 and 1.1 put the head at (0.1, 0.2, 0) with scale (1.2, 1.1, 1).
  float HeadXOffset = 0, HeadYOffset = 0, HeadXScale = 0, HeadYScale = 0;
  // The arms in armPaths are children of the shoulders, so a shoulder's offset and scale carry its
  // arm along.
  float LeftShoulderXOffset = 0, LeftShoulderYOffset = 0, LeftShoulderXScale = 0, LeftShoulderYScale = 0;
  // Nothing is mirrored from the left side: a file that sets only the left shoulder leaves the
  // right one as the rig has it.
  float RightShoulderXOffset = 0, RightShoulderYOffset = 0, RightShoulderXScale = 0, RightShoulderYScale = 0;
  // Spelled with a small "c", unlike ShortCode above, and the JSON key is spelled the same way.
  std::string JerseyShortcode;  // the jersey base sprite ("Characters")
  // Applied to torsoPath, which names the jersey part.
  float JerseyXOffset = 0, JerseyYOffset = 0, JerseyXScale = 0, JerseyYScale = 0;
  // The two overlays have separate placements and separate paths; neither takes over the jersey's
  // values when its own are left out.
  float JerseyOverlayXOffset = 0, JerseyOverlayYOffset = 0, JerseyOverlayXScale = 0, JerseyOverlayYScale = 0;
  float JerseyOverlay2XOffset = 0, JerseyOverlay2YOffset = 0, JerseyOverlay2XScale = 0, JerseyOverlay2YScale = 0;
  // One placement for all three parts in armRingPaths, so skin, inner ring and outer ring cannot
  // be shifted against each other from the file.
  float JerseyArmXOffset = 0, JerseyArmYOffset = 0, JerseyArmXScale = 0, JerseyArmYScale = 0;
  // Shared in the same way by the three parts in neckRingPaths. The neckline below is a part of
  // its own with its own placement.
  float JerseyNeckXOffset = 0, JerseyNeckYOffset = 0, JerseyNeckXScale = 0, JerseyNeckYScale = 0;
  float JerseyHoodXOffset = 0, JerseyHoodYOffset = 0, JerseyHoodXScale = 0, JerseyHoodYScale = 0;
  float JerseyNecklineXOffset = 0, JerseyNecklineYOffset = 0, JerseyNecklineXScale = 0, JerseyNecklineYScale = 0;
  // Emblem, number and badge sit beside the jersey under Torso, not below it. Scaling the jersey
  // therefore does not move them, and a body type with a wider jersey has to place them itself.
  float JerseyEmblemXOffset = 0, JerseyEmblemYOffset = 0, JerseyEmblemXScale = 0, JerseyEmblemYScale = 0;
  float JerseyNumberXOffset = 0, JerseyNumberYOffset = 0, JerseyNumberXScale = 0, JerseyNumberYScale = 0;
  float JerseyBadgeXOffset = 0, JerseyBadgeYOffset = 0, JerseyBadgeXScale = 0, JerseyBadgeYScale = 0;
  // Also only carried as data; ApplyBodyType does not read it.
  int ShortsType = 0;
  // Meant for the inner "Pelvis" of pelvisPath, a child of the node with the same name. The belt
  // parts and leg joints hang on the outer node, so this placement does not carry them.
  float PelvisXOffset = 0, PelvisYOffset = 0, PelvisXScale = 0, PelvisYScale = 0;
  // The belt and its upper and lower parts are siblings in the rig. Each needs its own scales,
  // since a belt placement does not reach the other two.
  float BeltXOffset = 0, BeltYOffset = 0, BeltXScale = 0, BeltYScale = 0;
  float BeltUpperXOffset = 0, BeltUpperYOffset = 0, BeltUpperXScale = 0, BeltUpperYScale = 0;
  float BeltLowerXOffset = 0, BeltLowerYOffset = 0, BeltLowerXScale = 0, BeltLowerYScale = 0;
  // Both legs get these same numbers, each relative to its own leg joint. The x offset is not
  // mirrored: 0.1 shifts both parts by +0.1.
  float ShortsXOffset = 0, ShortsYOffset = 0, ShortsXScale = 0, ShortsYScale = 0;
  // The trims are siblings of the shorts under the leg joints, so resizing the shorts leaves them
  // as they are until these groups and the next are set to match.
  float ShortsUpperXOffset = 0, ShortsUpperYOffset = 0, ShortsUpperXScale = 0, ShortsUpperYScale = 0;
  float ShortsLowerXOffset = 0, ShortsLowerYOffset = 0, ShortsLowerXScale = 0, ShortsLowerYScale = 0;
  // Relative to the right leg's shorts, whose scale multiplies this one: shorts at 1.2 and overlay
  // at 0.5 give 0.6 as seen from the leg joint.
  float ShortsOverlayXOffset = 0, ShortsOverlayYOffset = 0, ShortsOverlayXScale = 0, ShortsOverlayYScale = 0;
  // Paths start below the character's own transform and do not include its name. They are part of
  // the JSON fields too, so a rig with other child names can be described in the file without a
  // code change. A path that matches nothing makes ApplyBodyType skip that part without a message.
  std::string headPath = "Pivot/NeckJoint/Head";
  std::string leftShoulderPath = "Pivot/LeftShoulder";
  std::string rightShoulderPath = "Pivot/RightShoulder";
  // Left comes first here but right comes first in legPaths, so the same index means opposite
  // sides in the two lists. ApplyBodyType uses neither list.
  std::vector<std::string> armPaths{"Pivot/LeftShoulder/LeftArm", "Pivot/RightShoulder/RightArm"};
  std::vector<std::string> legPaths{"Pivot/Pelvis/RightLegJoint/RightLeg", "Pivot/Pelvis/LeftLegJoint/LeftLeg"};
  // Points at the Jersey child and not at Torso itself; naming Torso here would make the jersey
  // placement move the overlays, rings, emblem, number and badge as well.
  std::string torsoPath = "Pivot/PlayerBody/Torso/Jersey";
  std::string overlayPath = "Pivot/PlayerBody/Torso/JerseyOverlay";
  std::string overlay2Path = "Pivot/PlayerBody/Torso/JerseyOverlay2";
  // The order does not matter to ApplyBodyType, because each entry gets the same placement.
  std::vector<std::string> armRingPaths{"Pivot/PlayerBody/Torso/JerseyArmSkin",
                                        "Pivot/PlayerBody/Torso/JerseyArmInnerRing",
                                        "Pivot/PlayerBody/Torso/JerseyArmOuterRing"};
  std::vector<std::string> neckRingPaths{"Pivot/PlayerBody/Torso/JerseyNeckSkin",
                                         "Pivot/PlayerBody/Torso/JerseyNeckInnerRing",
                                         "Pivot/PlayerBody/Torso/JerseyNeckOuterRing"};
  std::string hoodPath = "Pivot/PlayerBody/Torso/JerseyHood";
  std::string necklinePath = "Pivot/PlayerBody/Torso/JerseyNeckline";
  std::string emblemPath = "Pivot/PlayerBody/Torso/JerseyEmblem";
  std::string numberPath = "Pivot/PlayerBody/Torso/JerseyNumber";
  std::string badgePath = "Pivot/PlayerBody/Torso/JerseyBadge";
  // The repeated name is intended by the rig's layout: the first "Pelvis" is the parent node and
  // the second the part that is placed.
  std::string pelvisPath = "Pivot/Pelvis/Pelvis";
  std::string beltPath = "Pivot/Pelvis/PelvisBelt";
  std::string beltUpperPath = "Pivot/Pelvis/PelvisBeltUpper";
  std::string beltLowerPath = "Pivot/Pelvis/PelvisBeltLower";
  // Right leg first, as in the trim lists below.
  std::vector<std::string> shortsPath{"Pivot/Pelvis/RightLegJoint/RightLegShorts",
                                      "Pivot/Pelvis/LeftLegJoint/LeftLegShorts"};
  std::vector<std::string> shortsUpperPath{"Pivot/Pelvis/RightLegJoint/RightLegTrimUpper",
                                           "Pivot/Pelvis/LeftLegJoint/LeftLegTrimUpper"};
  std::vector<std::string> shortsLowerPath{"Pivot/Pelvis/RightLegJoint/RightLegTrimLower",
                                           "Pivot/Pelvis/LeftLegJoint/LeftLegTrimLower"};
  // Only the right leg has an overlay by default. Being a list, it can take a left-leg path from
  // the file, which would then share the ShortsOverlay placement.
  std::vector<std::string> shortsOverlayPath{"Pivot/Pelvis/RightLegJoint/RightLegShorts/RightLegOverlay"};

  // Positions and scales the parts of `character`'s rig found at the paths above (arms and
  // legs are not touched). Missing parts are skipped; nothing happens without a character.
  void ApplyBodyType(Transform* character) const;

  // Pairs every field of this class with a JSON key equal to the member's name. The key is a
  // separate string, so renaming a member does not rename it, and changing a key means files with
  // the former spelling no longer reach the field.
  static constexpr auto JsonFields() {
    using B = BodyTypeSettings;
    using engine::JsonField;
    // The inner tuples only group the entries for reading; tuple_cat flattens them into one. A
    // member missing from this list would have no key and keep its default.
    return std::tuple_cat(
        std::tuple{JsonField{"Id", &B::Id}, JsonField{"ShortCode", &B::ShortCode}, JsonField{"ArmType", &B::ArmType},
                   JsonField{"LegType", &B::LegType}, JsonField{"ArmScale", &B::ArmScale},
                   JsonField{"LegScale", &B::LegScale}, JsonField{"HeadScale", &B::HeadScale}},
        std::tuple{JsonField{"HeadXOffset", &B::HeadXOffset}, JsonField{"HeadYOffset", &B::HeadYOffset},
                   JsonField{"HeadXScale", &B::HeadXScale}, JsonField{"HeadYScale", &B::HeadYScale},
                   JsonField{"LeftShoulderXOffset", &B::LeftShoulderXOffset},
                   JsonField{"LeftShoulderYOffset", &B::LeftShoulderYOffset},
                   JsonField{"LeftShoulderXScale", &B::LeftShoulderXScale},
                   JsonField{"LeftShoulderYScale", &B::LeftShoulderYScale},
                   JsonField{"RightShoulderXOffset", &B::RightShoulderXOffset},
                   JsonField{"RightShoulderYOffset", &B::RightShoulderYOffset},
                   JsonField{"RightShoulderXScale", &B::RightShoulderXScale},
                   JsonField{"RightShoulderYScale", &B::RightShoulderYScale}},
        std::tuple{JsonField{"JerseyShortcode", &B::JerseyShortcode}},
        std::tuple{JsonField{"JerseyXOffset", &B::JerseyXOffset},
                   JsonField{"JerseyYOffset", &B::JerseyYOffset},
                   JsonField{"JerseyXScale", &B::JerseyXScale},
                   JsonField{"JerseyYScale", &B::JerseyYScale},
                   JsonField{"JerseyOverlayXOffset", &B::JerseyOverlayXOffset},
                   JsonField{"JerseyOverlayYOffset", &B::JerseyOverlayYOffset},
                   JsonField{"JerseyOverlayXScale", &B::JerseyOverlayXScale},
                   JsonField{"JerseyOverlayYScale", &B::JerseyOverlayYScale},
                   JsonField{"JerseyOverlay2XOffset", &B::JerseyOverlay2XOffset},
                   JsonField{"JerseyOverlay2YOffset", &B::JerseyOverlay2YOffset},
                   JsonField{"JerseyOverlay2XScale", &B::JerseyOverlay2XScale},
                   JsonField{"JerseyOverlay2YScale", &B::JerseyOverlay2YScale},
                   JsonField{"JerseyArmXOffset", &B::JerseyArmXOffset},
                   JsonField{"JerseyArmYOffset", &B::JerseyArmYOffset},
                   JsonField{"JerseyArmXScale", &B::JerseyArmXScale},
                   JsonField{"JerseyArmYScale", &B::JerseyArmYScale},
                   JsonField{"JerseyNeckXOffset", &B::JerseyNeckXOffset},
                   JsonField{"JerseyNeckYOffset", &B::JerseyNeckYOffset},
                   JsonField{"JerseyNeckXScale", &B::JerseyNeckXScale},
                   JsonField{"JerseyNeckYScale", &B::JerseyNeckYScale},
                   JsonField{"JerseyHoodXOffset", &B::JerseyHoodXOffset},
                   JsonField{"JerseyHoodYOffset", &B::JerseyHoodYOffset},
                   JsonField{"JerseyHoodXScale", &B::JerseyHoodXScale},
                   JsonField{"JerseyHoodYScale", &B::JerseyHoodYScale},
                   JsonField{"JerseyNecklineXOffset", &B::JerseyNecklineXOffset},
                   JsonField{"JerseyNecklineYOffset", &B::JerseyNecklineYOffset},
                   JsonField{"JerseyNecklineXScale", &B::JerseyNecklineXScale},
                   JsonField{"JerseyNecklineYScale", &B::JerseyNecklineYScale},
                   JsonField{"JerseyEmblemXOffset", &B::JerseyEmblemXOffset},
                   JsonField{"JerseyEmblemYOffset", &B::JerseyEmblemYOffset},
                   JsonField{"JerseyEmblemXScale", &B::JerseyEmblemXScale},
                   JsonField{"JerseyEmblemYScale", &B::JerseyEmblemYScale},
                   JsonField{"JerseyNumberXOffset", &B::JerseyNumberXOffset},
                   JsonField{"JerseyNumberYOffset", &B::JerseyNumberYOffset},
                   JsonField{"JerseyNumberXScale", &B::JerseyNumberXScale},
                   JsonField{"JerseyNumberYScale", &B::JerseyNumberYScale},
                   JsonField{"JerseyBadgeXOffset", &B::JerseyBadgeXOffset},
                   JsonField{"JerseyBadgeYOffset", &B::JerseyBadgeYOffset},
                   JsonField{"JerseyBadgeXScale", &B::JerseyBadgeXScale},
                   JsonField{"JerseyBadgeYScale", &B::JerseyBadgeYScale}},
        std::tuple{JsonField{"ShortsType", &B::ShortsType}},
        std::tuple{JsonField{"PelvisXOffset", &B::PelvisXOffset},
                   JsonField{"PelvisYOffset", &B::PelvisYOffset},
                   JsonField{"PelvisXScale", &B::PelvisXScale},
                   JsonField{"PelvisYScale", &B::PelvisYScale},
                   JsonField{"BeltXOffset", &B::BeltXOffset},
                   JsonField{"BeltYOffset", &B::BeltYOffset},
                   JsonField{"BeltXScale", &B::BeltXScale},
                   JsonField{"BeltYScale", &B::BeltYScale},
                   JsonField{"BeltUpperXOffset", &B::BeltUpperXOffset},
                   JsonField{"BeltUpperYOffset", &B::BeltUpperYOffset},
                   JsonField{"BeltUpperXScale", &B::BeltUpperXScale},
                   JsonField{"BeltUpperYScale", &B::BeltUpperYScale},
                   JsonField{"BeltLowerXOffset", &B::BeltLowerXOffset},
                   JsonField{"BeltLowerYOffset", &B::BeltLowerYOffset},
                   JsonField{"BeltLowerXScale", &B::BeltLowerXScale},
                   JsonField{"BeltLowerYScale", &B::BeltLowerYScale},
                   JsonField{"ShortsXOffset", &B::ShortsXOffset},
                   JsonField{"ShortsYOffset", &B::ShortsYOffset},
                   JsonField{"ShortsXScale", &B::ShortsXScale},
                   JsonField{"ShortsYScale", &B::ShortsYScale},
                   JsonField{"ShortsUpperXOffset", &B::ShortsUpperXOffset},
                   JsonField{"ShortsUpperYOffset", &B::ShortsUpperYOffset},
                   JsonField{"ShortsUpperXScale", &B::ShortsUpperXScale},
                   JsonField{"ShortsUpperYScale", &B::ShortsUpperYScale},
                   JsonField{"ShortsLowerXOffset", &B::ShortsLowerXOffset},
                   JsonField{"ShortsLowerYOffset", &B::ShortsLowerYOffset},
                   JsonField{"ShortsLowerXScale", &B::ShortsLowerXScale},
                   JsonField{"ShortsLowerYScale", &B::ShortsLowerYScale},
                   JsonField{"ShortsOverlayXOffset", &B::ShortsOverlayXOffset},
                   JsonField{"ShortsOverlayYOffset", &B::ShortsOverlayYOffset},
                   JsonField{"ShortsOverlayXScale", &B::ShortsOverlayXScale},
                   JsonField{"ShortsOverlayYScale", &B::ShortsOverlayYScale}},
        std::tuple{JsonField{"headPath", &B::headPath},
                   JsonField{"leftShoulderPath", &B::leftShoulderPath},
                   JsonField{"rightShoulderPath", &B::rightShoulderPath},
                   JsonField{"armPaths", &B::armPaths},
                   JsonField{"legPaths", &B::legPaths},
                   JsonField{"torsoPath", &B::torsoPath},
                   JsonField{"overlayPath", &B::overlayPath},
                   JsonField{"overlay2Path", &B::overlay2Path},
                   JsonField{"armRingPaths", &B::armRingPaths},
                   JsonField{"neckRingPaths", &B::neckRingPaths},
                   JsonField{"hoodPath", &B::hoodPath},
                   JsonField{"necklinePath", &B::necklinePath},
                   JsonField{"emblemPath", &B::emblemPath},
                   JsonField{"numberPath", &B::numberPath},
                   JsonField{"badgePath", &B::badgePath},
                   JsonField{"pelvisPath", &B::pelvisPath},
                   JsonField{"beltPath", &B::beltPath},
                   JsonField{"beltUpperPath", &B::beltUpperPath},
                   JsonField{"beltLowerPath", &B::beltLowerPath},
                   JsonField{"shortsPath", &B::shortsPath},
                   JsonField{"shortsUpperPath", &B::shortsUpperPath},
                   JsonField{"shortsLowerPath", &B::shortsLowerPath},
                   JsonField{"shortsOverlayPath", &B::shortsOverlayPath}});
  }
};

}  // namespace slamvik
