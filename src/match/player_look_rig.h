#pragma once
// The character drawing's side of a player rig: sprite renderers on the children the drawing's
// child paths name, their sorting, the masks the overlays are cut by, the shirt-number text,
// the hands and the PlayerCharacterSpriteController on the root with its parent groups.
//
// The match's ragdoll (player_rig.h) gets it as the last step of its build. Menus, tests and
// screenshots use the display rig: the same objects, names and rest pose, without physics or
// controllers, registered as "Prefabs/Players/DisplayCharacter_<BodyType>" (and
// "Prefabs/Players/DisplayCharacter" for the default body type).
//
// Sorting (before the drawing's SortingOrderOffset), back to front: back arm, tail, back leg,
// pelvis, front leg, jersey, head, front arm. The left arm (the ball arm) is the front one, the
// right leg the front leg. A mask sits on the jersey, each leg and the front leg's shorts; in
// a match each arm also has one that keeps the arm's outline off the hand.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "src/match/player_rig.h"
#include "src/slamvik.h"

namespace slamvik {

class Player;
class UserTeam;

inline constexpr const char* DisplayTemplatePath = "Prefabs/Players/DisplayCharacter";
// "Prefabs/Players/DisplayCharacter_<bodyType>".
std::string DisplayTemplatePathFor(std::string_view bodyType);

// Adds the look onto a rig whose objects follow the drawing's names (missing placeholders are
// created). `gameplay` marks a match character: match outline sizes, unscaled body (the
// spawner scales the actor), masked arm outlines with the "_GP" hand outlines, no shadow.
void AttachPlayerLook(GameObject& root, const PlayerRigSettings& rig, bool gameplay);
// The display rig: the ragdoll's objects in their rest pose without any physics, and the look.
void BuildDisplayRig(GameObject& root, const PlayerRigSettings& rig);
// One display template per body type and the default one. Each reads its rig file once.
void RegisterDisplayTemplates();

// Draws a spawned match player as `player` in its side's kit: the team's jersey, pants and
// emblem, and the boots and accessories of the team's slot holding that player (else of slot
// `position`, counted round the team's slots). A mirrored actor's shirt number is turned to
// read. Nothing without the actor's look, the player, the team or the catalogue.
void DrawMatchLook(GameObject& actor, const std::shared_ptr<Player>& player, UserTeam* team, int position);

}  // namespace slamvik
