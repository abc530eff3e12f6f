/*
 * Builds the drawable side of a character: sprite renderers, masks, shirt number and the
 * components that drive them, hung on a tree of named objects. AttachPlayerLook dresses a tree,
 * either a match ragdoll or the plain one BuildDisplayRig makes, and its gameplay flag chooses
 * between match components and a ground shadow. The path table in Layers ties it together: its
 * names must match the objects of the rig, and its orders decide what covers what. DrawMatchLook
 * comes last, once an actor has its look component, and fills it from the team before drawing.
 */
#include "src/match/player_look_rig.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/match/face_animator.h"
#include "src/match/head_look_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/player_motor.h"
#include "src/match/player_tail.h"
#include "src/profile/item_collection.h"
#include "src/profile/user_team.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

std::string DisplayTemplatePathFor(std::string_view bodyType) {
  // Registration receives this same function, so code that needs a template's path should build it
  // here to get a match. A body type of "slim" ends the path in "_slim".
  return std::string(DisplayTemplatePath) + "_" + std::string(bodyType);
}

namespace {

// ---- the objects ----

GameObject* Child(GameObject& parent, const std::string& name, RigVector at = {}, float angle = 0) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  // Positions and angles are local to the parent, so a part placed under a rotated joint turns
  // with it.
  go->transform().SetLocalPosition({at.X, at.Y, 0});
  if (angle != 0) go->transform().SetLocalEulerAngles({0, 0, angle});
  return go;
}

// The object at `path` under `root`, made (as an empty child at its parent's origin) when missing.
GameObject* Ensure(GameObject& root, std::string_view path) {
  GameObject* at = &root;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // For "A/B" the first round finds or makes A, and the second does the same for B under A, so a
    // partly built tree is completed and existing objects keep their place.
    Transform* next = at->transform().Find(part);
    at = next ? &next->gameObject() : Child(*at, part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return at;
}

// ---- sorting of one character, before its offset ----

struct Layer {
  const char* path;
  int order;
  bool mask = false;  // the sprite also cuts the layers just above it
};

constexpr const char* Torso = "Pivot/PlayerBody/Torso/";
constexpr const char* Head = "Pivot/NeckJoint/Head/";
// The left arm is the front one but the right leg is the front leg, so side names don't tell
// depth; use these constants.
constexpr const char* FrontArm = "Pivot/LeftShoulder/";
constexpr const char* BackArm = "Pivot/RightShoulder/";
constexpr const char* Pelvis = "Pivot/Pelvis/";
constexpr const char* BackLeg = "Pivot/Pelvis/LeftLegJoint/";
constexpr const char* FrontLeg = "Pivot/Pelvis/RightLegJoint/";

// Where a drawing path lists alternatives (a sleeve directly under the arm or under the arm's
// own object), only the first has a renderer, so nothing is drawn twice.
const std::vector<std::pair<std::string, Layer>>& Layers() {
  // Built on the first call and shared by later ones. Each entry pairs the full path with its
  // layer, whose own path stays relative to the group.
  static const std::vector<std::pair<std::string, Layer>> layers = [] {
    std::vector<std::pair<std::string, Layer>> out;
    auto add = [&out](const char* group, std::initializer_list<Layer> list) {
      for (const Layer& l : list) out.emplace_back(std::string(group) + l.path, l);
    };
    // Higher orders draw in front. The groups run from the back arm at -40 to the front hand at
    // 26, and an outline sits below the part it surrounds.
    add(BackArm, {{"RightArmOutline", -40},
                  {"RightArm", -39},
                  {"RightArmSleeve", -38},
                  {"RightArmOverlay2Outline", -37},
                  {"RightArmAccessory", -36},
                  {"RightForearm/RightHand/RightHandOutline", -35},
                  {"RightForearm/RightHand/RightHandSprite", -34}});
    // The tail's outline goes behind both legs, and the tail itself lies just behind the back
    // leg's outline at -20.
    add(Pelvis, {{"TailJoint/TailOutline", -30}, {"TailJoint/Tail", -21}});
    // The leg at -19 masks orders -18 and -17, its sleeve and sock. A layer inserted between them
    // would push the sock out of that range.
    add(BackLeg, {{"LeftLegOutline", -20},
                  {"LeftLeg", -19, true},
                  {"LeftLegSleeve", -18},
                  {"LeftLegSock", -17},
                  {"LeftLegAccessory", -16},
                  {"LeftLegShortsOutline", -15},
                  {"LeftLegShorts", -14},
                  {"LeftLegTrimUpper", -13},
                  {"LeftLegTrimLower", -13},
                  {"LeftFoot/BootOutline", -12},
                  {"LeftFoot/Boot", -11}});
    add(Pelvis,
        {{"PelvisOutline", -10}, {"Pelvis", -9}, {"PelvisBelt", -8}, {"PelvisBeltUpper", -7}, {"PelvisBeltLower", -7}});
    // Two masks here: the leg at -5 covers sleeve and sock, and the shorts at 0 cover the overlay
    // at 1 and the trims at 2.
    add(FrontLeg, {{"RightLegOutline", -6},
                   {"RightLeg", -5, true},
                   {"RightLegSleeve", -4},
                   {"RightLegSock", -3},
                   {"RightLegAccessory", -2},
                   {"RightLegShortsOutline", -1},
                   {"RightLegShorts", 0, true},
                   {"RightLegShorts/RightLegOverlay", 1},
                   {"RightLegTrimUpper", 2},
                   {"RightLegTrimLower", 2},
                   {"RightFoot/BootOutline", 3},
                   {"RightFoot/Boot", 4}});
    // The jersey at 6 masks 7 and 8, which are its two overlays; skin, rings and emblem from 9 up
    // lie outside the range.
    add(Torso, {{"JerseyOutline", 5},
                {"JerseyHoodOutline", 5},
                {"Jersey", 6, true},
                {"Jersey/JerseyOverlay", 7},
                {"Jersey/JerseyOverlay2", 8},
                {"JerseyArmSkin", 9},
                {"JerseyNeckSkin", 9},
                {"JerseyArmInnerRing", 10},
                {"JerseyNeckInnerRing", 10},
                {"JerseyArmOuterRing", 11},
                {"JerseyNeckOuterRing", 11},
                {"JerseyNeckline", 12},
                {"JerseyHood", 12},
                {"JerseyEmblem", 13},
                {"JerseyBadge", 13}});
    add(Head, {{"FaceOutline", 15}, {"Face", 16}, {"HeadwearOutline", 17}, {"Headwear", 18}});
    add(FrontArm, {{"LeftArmOutline", 19},
                   {"LeftArm", 20},
                   {"LeftArm2", 21},
                   {"LeftArmSleeve", 22},
                   {"LeftArmOverlay2Outline", 23},
                   {"LeftArmAccessory", 24},
                   {"LeftForearm/LeftHand/LeftHandOutline", 25},
                   {"LeftForearm/LeftHand/LeftHandSprite", 26}});
    return out;
  }();
  return layers;
}

// Fits the gap between the emblem and badge at 13 and the face outline at 15.
constexpr int NumberOrder = 14;
// Below the back arm's -40, so the shadow lies behind the whole character.
constexpr int ShadowOrder = -60;
constexpr Color OutlineColour{0.118f, 0.102f, 0.149f, 1};

void MaskRange(SpriteMask& mask, int back, int front) {
  // Without the custom range the two order bounds would not confine the mask.
  mask.SetCustomRangeActive(true);
  mask.SetBackSortingOrder(back);
  mask.SetFrontSortingOrder(front);
}

// A mask shaped by a sprite of the catalogue, covering the masked layers in (back, front].
SpriteMask* ArmOutlineMask(GameObject& shoulder, const char* name, int outlineOrder) {
  auto* mask = Child(shoulder, name)->AddComponent<SpriteMask>();
  mask->SetSprite(SpriteManager::Current()->GetCharacterHandsSprite("ArmMask"));
  // The back bound is exclusive, so this range holds one order: for 19 it runs from 18 to 19 and
  // takes in the outline alone.
  MaskRange(*mask, outlineOrder - 1, outlineOrder);
  return mask;
}

GameObject* At(GameObject& root, const char* path) {
  // Unlike Ensure, this makes nothing and gives null for a missing object.
  Transform* t = root.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

void AttachPlayerLook(GameObject& root, const PlayerRigSettings& rig, bool gameplay) {
  // Meant to run once per rig, since components are added without looking for existing ones.
  // Objects the rig lacks are made here, which lets the ragdoll supply only its physical parts.
  for (const auto& [path, layer] : Layers()) {
    GameObject* go = Ensure(root, path);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSortingOrder(layer.order);
    // The range starts at the sprite's own order, which is left out, and reaches the two orders
    // above it.
    if (layer.mask) MaskRange(*go->AddComponent<SpriteMask>(), layer.order, layer.order + 2);
  }

  GameObject* number = Ensure(root, std::string(Torso) + PlayerCharacterSpriteController::PlayerNumberPath);
  // The number sits on the back half of the shirt, clear of the front arm.
  number->transform().SetLocalPosition({-rig.Torso.Size.X * 0.24f, -rig.Torso.Size.Y * 0.06f, 0});
  auto* text = number->AddComponent<TextMesh>();
  // If the font can't be loaded, the text keeps the one it has.
  if (auto bold = Font::Load("DejaVuSans-Bold")) text->SetFont(bold);
  text->SetFontSize(48);
  text->SetCharacterSize(0.36f);
  text->SetAnchor(TextAnchor::MiddleCenter);
  text->SetAlignment(TextAlignment::Center);
  text->SetSortingOrder(NumberOrder);

  // These lookups must follow the loop above: by then each parent of a layer exists, so the parent
  // lists below hold no nulls.
  GameObject* pivot = At(root, "Pivot");
  auto* look = root.AddComponent<PlayerCharacterSpriteController>();
  look->pivot = pivot;
  look->neckParents = {At(root, "Pivot/NeckJoint")};
  look->jerseyParents = {At(root, "Pivot/PlayerBody/Torso")};
  // The front limb comes first here and in bootsParents: left arm, then right foot.
  look->armParents = {At(root, "Pivot/LeftShoulder"), At(root, "Pivot/RightShoulder")};
  look->pelvisParents = {At(root, "Pivot/Pelvis")};
  look->bootsParents = {At(root, "Pivot/Pelvis/RightLegJoint/RightFoot"),
                        At(root, "Pivot/Pelvis/LeftLegJoint/LeftFoot")};
  auto renderer = [&root](const std::string& path) {
    GameObject* go = Ensure(root, path);
    return go->GetComponent<SpriteRenderer>();
  };
  look->frontHand = renderer(std::string(FrontArm) + "LeftForearm/LeftHand/LeftHandSprite");
  look->frontHandOutline = renderer(std::string(FrontArm) + "LeftForearm/LeftHand/LeftHandOutline");
  look->backHand = renderer(std::string(BackArm) + "RightForearm/RightHand/RightHandSprite");
  look->backHandOutline = renderer(std::string(BackArm) + "RightForearm/RightHand/RightHandOutline");
  look->outlineColor = OutlineColour;
  look->gameplayCharacter = gameplay;
  look->useGameplayHandOutlines = gameplay;

  // Both kinds of rig have this object, but only the display branch gives it a renderer and hands
  // it to the look.
  GameObject* shadow = Ensure(root, "Shadow");
  if (gameplay) {
    // The actor's scale is the player's size in a match; the ragdoll itself stays unscaled.
    // The spawner draws the character (before it sizes the head), so Start must not redraw.
    look->overridePlayerScale = 1;
    look->DrawOnStart = false;
    // The 19 and -40 repeat the orders of LeftArmOutline and RightArmOutline in the table and must
    // change with them.
    look->frontHandSpriteMask = ArmOutlineMask(*At(root, "Pivot/LeftShoulder"), "LeftArmOutlineMask", 19);
    look->backHandSpriteMask = ArmOutlineMask(*At(root, "Pivot/RightShoulder"), "RightArmOutlineMask", -40);
    // The motor is looked for on the pivot. Without one the look is still built, and the face and
    // head components get a null motor.
    auto* motor = pivot ? pivot->GetComponent<PlayerMotor>() : nullptr;
    if (motor) motor->playerCharacterSpriteController = look;
    auto* face = root.AddComponent<FaceAnimator>();
    face->spriteController = look;
    face->motor = motor;
    if (GameObject* head = At(root, "Pivot/NeckJoint/Head")) {
      auto* headLook = head->AddComponent<HeadLookController>();
      headLook->motor = motor;
      // The face needs the head component, so it is linked once that exists; a rig without a head
      // leaves the link unset.
      face->headLookController = headLook;
    }
    if (GameObject* tailJoint = At(root, "Pivot/Pelvis/TailJoint")) tailJoint->AddComponent<PlayerTail>()->body = pivot;
  } else {
    const RigLeg& l = rig.RightLeg;
    // Follows the right leg down to the sole: pelvis, hip, the upright share of the leg, then the
    // foot's radius. With pelvis -1, hip -0.2, length 1 at 60 degrees and radius 0.1 this is -1 -
    // 0.2 - 0.5 - 0.1 = -1.8.
    float feet = rig.Pelvis.Y + l.Hip.Y - l.Length * std::cos(l.Rotation * Mathf::Deg2Rad) - l.FootRadius;
    shadow->transform().SetLocalPosition({0, feet, 0});
    auto* r = shadow->AddComponent<SpriteRenderer>();
    r->SetSprite(SpriteManager::Current()->GetCharacterSprite("Shadow"));
    r->SetSortingOrder(ShadowOrder);
    look->shadow = shadow;
  }
}

void BuildDisplayRig(GameObject& root, const PlayerRigSettings& rig) {
  // The names repeat the table's paths so that AttachPlayerLook finds these objects. A misspelt
  // joint would be made again at its parent's origin, losing the offset and angle given here.
  GameObject* pivot = Child(root, "Pivot");
  GameObject* torso = Child(*Child(*pivot, "PlayerBody"), "Torso");
  GameObject* jersey = Child(*torso, "Jersey");
  for (const char* n : {"JerseyOverlay", "JerseyOverlay2"}) Child(*jersey, n);
  for (const char* n : {"JerseyArmSkin", "JerseyArmInnerRing", "JerseyArmOuterRing", "JerseyNeckSkin",
                        "JerseyNeckInnerRing", "JerseyNeckOuterRing", "JerseyHood", "JerseyNeckline", "JerseyEmblem",
                        "JerseyBadge", "JerseyNumber", "JerseyOutline", "JerseyHoodOutline", "PlayerNumber"})
    Child(*torso, n);
  GameObject* head = Child(*Child(*pivot, "NeckJoint", rig.Head.Neck), "Head");
  for (const char* n : {"Face", "Headwear", "FaceOutline", "HeadwearOutline"}) Child(*head, n);
  for (bool ballArm : {true, false}) {
    // The ball arm is the left, front one, and the free arm the right, back one.
    const RigArm& a = ballArm ? rig.BallArm : rig.FreeArm;
    std::string side = ballArm ? "Left" : "Right";
    GameObject* shoulder = Child(*pivot, side + "Shoulder", a.Shoulder, a.Rotation);
    for (const char* part : {"Arm", "ArmSleeve", "ArmAccessory", "ArmOutline", "ArmOverlay2Outline"})
      Child(*shoulder, side + part);
    if (ballArm) Child(*shoulder, "LeftArm2");
    // Each step goes down half the arm: for a length of 1 the forearm sits at -0.5 and the hand at
    // -1 along the rotated shoulder.
    Child(*Child(*shoulder, side + "Forearm", {0, -a.Length / 2}), side + "Hand", {0, -a.Length / 2});
  }
  GameObject* pelvis = Child(*pivot, "Pelvis", rig.Pelvis);
  for (const char* n : {"Pelvis", "PelvisBelt", "PelvisBeltUpper", "PelvisBeltLower", "PelvisOutline"})
    Child(*pelvis, n);
  for (bool right : {true, false}) {
    const RigLeg& l = right ? rig.RightLeg : rig.LeftLeg;
    std::string side = right ? "Right" : "Left";
    GameObject* joint = Child(*pelvis, side + "LegJoint", l.Hip, l.Rotation);
    Child(*joint, side + "Leg");
    // LegOverlay1 and LegOverlay2 have no entry in the table, so they stay plain objects without a
    // renderer from it.
    for (const char* part : {"LegSock", "LegSleeve", "LegOverlay1", "LegAccessory", "LegOverlay2", "LegTrimUpper",
                             "LegTrimLower", "LegOutline", "LegShortsOutline"})
      Child(*joint, side + part);
    GameObject* shorts = Child(*joint, side + "LegShorts");
    // Only the front leg's shorts have an overlay in the table.
    if (right) Child(*shorts, "RightLegOverlay");
    GameObject* foot = Child(*joint, side + "Foot", {0, -l.Length});
    for (const char* n : {"Boot", "BootOutline"}) Child(*foot, n);
  }
  // Half the torso's width towards negative x puts the tail at the character's back.
  GameObject* tail = Child(*pelvis, "TailJoint", {-rig.Torso.Size.X / 2, 0});
  for (const char* n : {"Tail", "GFXTail", "TailOutline"}) Child(*tail, n);
  Child(root, "Shadow");
  // Has to come after the whole tree is built, because it fills in whatever is absent.
  AttachPlayerLook(root, rig, false);
}

void RegisterDisplayTemplates() {
  RegisterRigTemplates("DisplayCharacter", DisplayTemplatePath, &DisplayTemplatePathFor, &BuildDisplayRig);
}

void DrawMatchLook(GameObject& actor, const std::shared_ptr<Player>& player, UserTeam* team, int position) {
  auto* look = actor.GetComponent<PlayerCharacterSpriteController>();
  // Without a look, player, team or item collection the actor is left as it was, undrawn by this
  // call.
  if (!look || !player || !team || !ItemCollection::HasCurrent()) return;
  const UserTeamPlayer* slot = team->GetTeamPlayer(player.get());
  // A player the team doesn't know borrows the look of a slot by position, wrapped round the
  // roster: with five ids, position 7 takes slot 2, and a negative one takes slot 0.
  if (!slot) slot = &team->GetTeamPlayer(std::max(position, 0) % static_cast<int>(team->GetPlayerIds().size()));
  look->SetFromUserTeamPlayer(slot, team);
  look->player = player;
  look->gameplayCharacter = true;
  // A negative x scale mirrors the actor and would mirror the number too, so the scale must be set
  // before this call.
  look->FlipText = actor.transform().localScale().x < 0;
  // Comes last so that the drawing sees the slot, player and flip set above. Start won't draw a
  // match character, as DrawOnStart is off.
  look->DrawCharacter();
}

}  // namespace slamvik
