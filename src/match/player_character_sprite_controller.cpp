/*
 * Dresses a character rig by composing sprite names from the player's record, looking the sprites
 * up and putting them on child renderers found by path under lists of parent objects.
 * DrawCharacter is the full pass: it chooses the body settings, scales the rig, then draws body,
 * hands, clothes, shadow and outlines, and sets up sorting the first time only. Later calls can
 * redraw just the face or a hand, or recolour the outlines for a flash. These steps share the
 * player and item references, bodyTypeSettings, outlineColor and the renderer list that Awake
 * collects, so Awake has to come before the first draw.
 */
#include "src/match/player_character_sprite_controller.h"

#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/profile/item_collection.h"
#include "src/profile/user_team.h"
#include "src/profile/user_team_player.h"
#include "src/shell/color_extensions.h"
#include "src/shell/color_utils.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

// The text becomes part of a sprite name in DrawHand, so it has to match the names of the hand
// sprites.
const char* HandPoseName(HandPose pose) {
  switch (pose) {
    case HandPose::Closed:
      return "Closed";
    case HandPose::Open:
      return "Open";
    case HandPose::Point:
      return "Point";
    case HandPose::Thumb:
      return "Thumb";
  }
  // A value outside the enum falls through the switch and reads as a closed hand.
  return "Closed";
}

// Each list holds child paths that are tried under every parent of a body part. Some layers have
// two entries, such as the sleeve beside the arm or below it, so rigs with either layout work; a
// path that a rig lacks is skipped. Other lists, such as the legs, name a right and a left piece
// that take the same sprite.
PlayerCharacterSpriteController::PlayerCharacterSpriteController()
    : faceRenderers{"Head/Face"},
      headwearRenderers{"Head/Headwear"},
      faceOutlineRenderers{"Head/FaceOutline"},
      headwearOutlineRenderers{"Head/HeadwearOutline"},
      armLeftRenderers{"LeftArm"},
      armRightRenderers{"RightArm"},
      armLeftGameplayRenderers{"LeftArm2"},
      armLeftSleeveRenderers{"LeftArmSleeve", "LeftArm/LeftArmSleeve"},
      armRightSleeveRenderers{"RightArmSleeve", "RightArm/RightArmSleeve"},
      armLeftAccessoryRenderers{"LeftArmAccessory", "LeftArm/LeftArmAccessory"},
      armRightAccessoryRenderers{"RightArmAccessory", "RightArm/RightArmAccessory"},
      armLeftOutlineRenderers{"LeftArmOutline", "LeftArm/LeftArmOutline"},
      armRightOutlineRenderers{"RightArmOutline", "RightArm/RightArmOutline"},
      leftArmOverlay2OutlineRenderers{"LeftArmOverlay2Outline"},
      rightArmOverlay2OutlineRenderers{"RightArmOverlay2Outline"},
      legRenderers{"RightLegJoint/RightLeg", "LeftLegJoint/LeftLeg"},
      legSockRenderers{"RightLegJoint/RightLegSock", "LeftLegJoint/LeftLegSock"},
      legLeftSleeveRenderers{"LeftLegJoint/LeftLegSleeve", "LeftLegJoint/LeftLegOverlay1"},
      legLeftAccessoryRenderers{"LeftLegJoint/LeftLegAccessory", "LeftLegJoint/LeftLegOverlay2"},
      legRightSleeveRenderers{"RightLegJoint/RightLegSleeve", "RightLegJoint/RightLegOverlay1"},
      legRightAccessoryRenderers{"RightLegJoint/RightLegAccessory", "RightLegJoint/RightLegOverlay2"},
      tailRenderers{"TailJoint/Tail", "TailJoint/GFXTail"},
      tailOutlineRenderers{"TailJoint/TailOutline"},
      pantsPelvisRenderers{"Pelvis"},
      pantsBeltRenderers{"PelvisBelt"},
      pantsShortsRenderers{"RightLegJoint/RightLegShorts", "LeftLegJoint/LeftLegShorts"},
      pantsBeltsUpperRenderers{"PelvisBeltUpper"},
      pantsBeltsLowerRenderers{"PelvisBeltLower"},
      pantsTrimUpperRenderers{"RightLegJoint/RightLegTrimUpper", "LeftLegJoint/LeftLegTrimUpper"},
      pantsTrimLowerRenderers{"RightLegJoint/RightLegTrimLower", "LeftLegJoint/LeftLegTrimLower"},
      pantsOverlayRenderers{"RightLegJoint/RightLegShorts/RightLegOverlay"},
      pantsPelvisOutlineRenderers{"PelvisOutline"},
      pantsLegOutlineRenderers{"RightLegJoint/RightLegOutline", "LeftLegJoint/LeftLegOutline"},
      pantsShortsOutlineRenderers{"RightLegJoint/RightLegShortsOutline", "LeftLegJoint/LeftLegShortsOutline"},
      jerseyBaseRenderers{"Jersey"},
      jerseySkinRenderers{"JerseyArmSkin", "JerseyNeckSkin"},
      jerseyInnerRingRenderers{"JerseyArmInnerRing", "JerseyNeckInnerRing"},
      jerseyOuterRingRenderers{"JerseyArmOuterRing", "JerseyNeckOuterRing"},
      jerseyOverlayRenderers{"Jersey/JerseyOverlay"},
      jerseyOverlay2Renderers{"Jersey/JerseyOverlay2"},
      jerseyHoodRenderers{"JerseyHood"},
      jerseyNecklineRenderers{"JerseyNeckline"},
      jerseyEmblemRenderers{"JerseyEmblem"},
      jerseyBadgeRenderers{"JerseyBadge"},
      jerseyBaseOutlineRenderers{"JerseyOutline"},
      jerseyHoodOutlineRenderers{"JerseyHoodOutline"},
      bootBaseRenderers{"Boot", "GFX_Sneaker"},
      bootOutlineRenderers{"BootOutline", "GFX_Sneaker/BootOutline"} {}

// Null when there is no current catalogue, so callers have to check before use.
ItemCollection* PlayerCharacterSpriteController::Catalogue() {
  return ItemCollection::HasCurrent() ? ItemCollection::Current() : nullptr;
}

// ---- lifecycle ----

void PlayerCharacterSpriteController::Awake() {
  // The list is rebuilt from empty, so a repeated call adds no duplicates. SetLayers, HideSprites
  // and ShowSprites walk this list, which means renderers added to the rig later are not reached
  // by them.
  spriteRenderers.clear();
  for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) spriteRenderers.emplace_back(r);
}

void PlayerCharacterSpriteController::Start() {
  // These are provisional settings; DrawCharacter replaces them with those of the player's own
  // body type when it finds them.
  if (ItemCollection* c = Catalogue())
    bodyTypeSettings = c->GetBodyTypeSettings(Player::BodyTypeName(Player::BodyType::Male_Normal));
  if (DrawOnStart) {
    DrawCharacter(0);
    // The face is set after the full draw, so the character starts with the normal expression
    // whatever was stored before. A finished game keeps the expression it had.
    if (!isGameEnded) SetExpression(Player::Expression::Normal);
  }
  if (DynamicOcclusion) OccludeSprites(true);
}

// A flash stopped halfway could leave its colour on the outlines, so the normal colour is put back
// after the routines stop.
void PlayerCharacterSpriteController::OnDisable() {
  StopAllRoutines();
  flashPlayer = false;
  UpdateOutlineColor(outlineColor);
}

// ---- items ----

void PlayerCharacterSpriteController::SetFromUserTeamPlayer(const UserTeamPlayer* slot, const UserTeam* team) {
  // Player, boots and accessories come from the slot, but jersey, pants and emblem come from the
  // team, so the slot's own clothes are ignored here. Nothing changes when either argument is
  // null, and nothing is drawn.
  if (!slot || !team) return;
  player = slot->player;
  boots = slot->boots;
  accessorySet = slot->accessorySet;
  jersey = team->teamJersey;
  pants = team->teamPants;
  emblem = team->teamEmblem;
}

// Unlike SetFromUserTeamPlayer, this takes every item from the slot, including jersey, pants and
// emblem.
void PlayerCharacterSpriteController::AssignFromUserTeamPlayer(const UserTeamPlayer* slot) {
  if (!slot) return;
  player = slot->player;
  jersey = slot->jersey;
  pants = slot->pants;
  boots = slot->boots;
  emblem = slot->emblem;
  accessorySet = slot->accessorySet;
}

// Only the player and the boots are compared and copied. The result is true when either changed;
// drawing the change is left to the caller.
bool PlayerCharacterSpriteController::RefreshPlayerItems(const UserTeamPlayer* slot) {
  if (!slot) return false;
  if (slot->player == player && slot->boots == boots) return false;
  player = slot->player;
  boots = slot->boots;
  return true;
}

// ---- placement primitives ----

std::vector<SpriteRenderer*> PlayerCharacterSpriteController::Renderers(const Parents& parents,
                                                                        const Paths& paths) const {
  // The result is ordered by path first and by parent second. One path under two arm parents can
  // therefore give two renderers, and missing parents, children or renderers are left out, so the
  // result may be empty.
  std::vector<SpriteRenderer*> out;
  for (const auto& path : paths)
    for (const auto& parent : parents) {
      if (!parent) continue;
      Transform* child = parent->transform().Find(path);
      if (!child) continue;
      if (auto* r = child->gameObject().GetComponent<SpriteRenderer>()) out.push_back(r);
    }
  return out;
}

std::string PlayerCharacterSpriteController::FirstPart(std::string_view name) {
  // "Ab_Cd_Ef" gives "Ab". Without an underscore the search returns npos, and substr then yields
  // the whole name.
  return std::string(name.substr(0, name.find('_')));
}

std::string PlayerCharacterSpriteController::Numbered(const char* stem, int n) {
  // "Arm" and 3 give "Arm3".
  return std::string(stem) + std::to_string(n);
}

std::string PlayerCharacterSpriteController::FaceName(Player::Expression e) const {
  // Reads the player without a check, so callers have to make sure that there is one.
  return player->ShortCode + "_" + Player::ExpressionName(e);
}

namespace {
// ByRectRatio sizes the renderer to a share of its parent, the share being the sprite's width over
// the parent sprite's width. ToParent makes it cover the parent's full size.
enum class Stretch { ByRectRatio, ToParent };

// Puts a sprite, colour, placement and mask interaction on one found renderer.
void Place(SpriteRenderer& r, const std::shared_ptr<Sprite>& sprite, Color colour, bool placeIt, Vector3 offset,
           Vector3 scale, MaskInteraction mask, bool stretch, Stretch how) {
  // The sprite goes on first because the stretching below measures the renderer, whose size comes
  // from its sprite.
  r.SetSprite(sprite);
  if (sprite) r.SetColor(Color::white());
  r.SetColor(colour);
  Transform& t = r.transform();
  // Without a renderer on the parent there is nothing to stretch to, and the ordinary placement
  // below applies instead.
  SpriteRenderer* parentRenderer =
      stretch && t.parent() ? t.parent()->gameObject().GetComponent<SpriteRenderer>() : nullptr;
  if (parentRenderer) {
    // Sizes come from content: a renderer without a sprite has none to stretch by.
    Vector2 own = r.size(), to = parentRenderer->size();
    bool sized = own.x != 0 && own.y != 0;
    if (how == Stretch::ByRectRatio) {
      float parentWidth = parentRenderer->sprite() ? parentRenderer->sprite()->rect().width : 0;
      if (sized && parentWidth != 0) {
        // A sprite 50 wide on a parent sprite 100 wide gives 0.5. With an own size of 2 x 1 and a
        // parent size of 4 x 4, the scale becomes 0.5 x 4 / 2 = 1 across and 0.5 x 4 / 1 = 2
        // upwards. The sprite can be read here because a renderer without one has no size and
        // fails the check above.
        float ratio = sprite->rect().width / parentWidth;
        t.SetLocalScale({ratio * to.x / own.x, ratio * to.y / own.y, 1});
        t.SetLocalPosition(Vector3::zero());
      }
    } else if (sized) {
      t.SetLocalScale({to.x / own.x, to.y / own.y, 1});
      t.SetPosition(parentRenderer->transform().position());
    }
  } else if (placeIt) {
    t.SetLocalPosition(offset);
    t.SetLocalScale(scale);
  }
  r.SetMaskInteraction(mask);
  // A mask on the same object has to cut by the shape now shown. A null sprite leaves the mask
  // with its former shape.
  if (sprite)
    if (auto* m = r.GetComponent<SpriteMask>()) m->SetSprite(sprite);
}

// Every renderer the paths reach takes the sprite, colour, placement and mask.
std::vector<SpriteRenderer*> PlaceAll(std::vector<SpriteRenderer*> found, const std::shared_ptr<Sprite>& sprite,
                                      Color colour, bool useBodyTypeSettings, float xOffset, float yOffset,
                                      float xScale, float yScale, MaskInteraction mask, bool stretch, Stretch how) {
  // A zero scale means "not placed": the offsets of that layer are ignored too.
  bool placeIt = xScale != 0 && yScale != 0 && useBodyTypeSettings;
  for (SpriteRenderer* r : found)
    Place(*r, sprite, colour, placeIt, {xOffset, yOffset, 0}, {xScale, yScale, 1}, mask, stretch, how);
  // The renderers are handed back so that a caller can adjust them further.
  return found;
}
}  // namespace

// This overload takes a colour number and, when stretching, keeps the sprite's share of the
// parent's width. The unnamed int has no effect.
std::vector<SpriteRenderer*> PlayerCharacterSpriteController::AssignSprites(const Parents& parents, const Paths& paths,
                                                                            const std::shared_ptr<Sprite>& sprite,
                                                                            int colourNumber, int, float xOffset,
                                                                            float yOffset, float xScale, float yScale,
                                                                            MaskInteraction mask, bool stretch) {
  return PlaceAll(Renderers(parents, paths), sprite, ColorUtils::ColorFromInt(colourNumber), useBodyTypeSettings,
                  xOffset, yOffset, xScale, yScale, mask, stretch, Stretch::ByRectRatio);
}

// With a ready colour, stretching fits the whole parent instead. The type of the colour argument
// therefore also selects the stretch rule, so changing a call from a number to a Color can change
// its size.
std::vector<SpriteRenderer*> PlayerCharacterSpriteController::AssignSprites(const Parents& parents, const Paths& paths,
                                                                            const std::shared_ptr<Sprite>& sprite,
                                                                            Color colour, int, float xOffset,
                                                                            float yOffset, float xScale, float yScale,
                                                                            MaskInteraction mask, bool stretch) {
  return PlaceAll(Renderers(parents, paths), sprite, colour, useBodyTypeSettings, xOffset, yOffset, xScale, yScale,
                  mask, stretch, Stretch::ToParent);
}

void PlayerCharacterSpriteController::AssignSprites(const Parents& parents, const std::string& path,
                                                    const std::shared_ptr<Sprite>& sprite, int colourNumber,
                                                    int layerOffset, float xOffset, float yOffset, float xScale,
                                                    float yScale, MaskInteraction mask) {
  AssignSprites(parents, Paths{path}, sprite, colourNumber, layerOffset, xOffset, yOffset, xScale, yScale, mask);
}

// Clears the sprite and the tint, so an item the next player does not wear cannot linger from the
// previous one.
void PlayerCharacterSpriteController::AssignNulls(const Parents& parents, const Paths& paths) {
  for (SpriteRenderer* r : Renderers(parents, paths)) {
    r->SetSprite(nullptr);
    r->SetColor(Color::white());
  }
}

// Changes the tint only; the sprite that the rig already carries stays.
void PlayerCharacterSpriteController::AssignColor(const Parents& parents, const Paths& paths, int colourNumber) {
  Color colour = ColorUtils::ColorFromInt(colourNumber);
  for (SpriteRenderer* r : Renderers(parents, paths)) r->SetColor(colour);
}

// ---- the full draw ----

void PlayerCharacterSpriteController::DrawCharacter(int) {
  // Without a player, a catalogue or settings for the body type, the method returns before
  // touching a renderer, and the earlier drawing remains.
  if (!player) return;
  ItemCollection* catalogue = Catalogue();
  if (!catalogue) return;
  auto settings = catalogue->GetBodyTypeSettings(Player::BodyTypeName(player->BodyType_));
  if (!settings) return;
  bodyTypeSettings = settings;
  // SetScale and DrawPlayer read bodyTypeSettings, so it has to be stored before they run.
  SetScale();
  DrawPlayer();
  // Every full draw puts both hands back to closed, whatever pose DrawHand set earlier.
  DrawCharacterHands(HandPose::Closed, HandPose::Closed);
  DrawJersey();
  DrawPants();
  DrawBoots();
  SetShadowColor(shadowColor);
  DrawOutlines();
  // SetLayers adds SortingOrderOffset to the orders already on the renderers. With an offset of
  // 100, a renderer at 5 goes to 105, and a second run would take it to 205, so it runs on the
  // first draw only.
  if (!drawn) SetLayers();
  drawn = true;
}

void PlayerCharacterSpriteController::SetScale() {
  if (!pivot) return;
  float s = overridePlayerScale;
  // An override of -1 means no override: the player's own scale is used, or 1 without a player.
  if (s == -1) s = player ? player->Scale : 1;
  Transform& p = pivot->transform();
  // Flipping mirrors the x axis alone, and only for a positive scale: 1.2 becomes -1.2, 1.2, 1.2.
  p.SetLocalScale({DrawFlipped && s > 0 ? -s : s, s, s});
  if (!neckParents.empty() && neckParents.front()) {
    // The neck takes the inverse of the body scale so that the head keeps its size on bodies of
    // different scale: a pivot at 1.25 gives a neck at 0.8, and 1.25 x 0.8 = 1. The absolute value
    // is used so that the inverse does not undo a flip.
    Transform& neck = neckParents.front()->transform();
    // A zero body scale (authored, or a record's) would make the head infinitely large.
    float px = std::fabs(p.localScale().x);
    if (px > 1e-6f) neck.SetLocalScale({1 / px, 1 / px, 1 / px});
    const BodyTypeSettings* b = bodyTypeSettings.get();
    // The head is taken to be the neck's first child, so the order of children in the rig matters.
    // A zero scale in either direction leaves the head as the rig has it.
    if (useBodyTypeSettings && b && neck.childCount() > 0 && b->HeadXScale != 0 && b->HeadYScale != 0) {
      Transform* head = neck.GetChild(0);
      head->SetLocalScale({b->HeadXScale, b->HeadYScale, 1});
      head->SetLocalPosition({b->HeadXOffset, b->HeadYOffset, 0});
    }
  }
}

void PlayerCharacterSpriteController::DrawPlayer() {
  // Old items are cleared first because a failed lookup below assigns nothing. The face is not
  // among the cleared layers, so a missing face sprite leaves the previous face in place.
  AssignNulls(neckParents, headwearRenderers);
  for (const Paths* list : {&armLeftRenderers, &armRightRenderers, &armLeftSleeveRenderers, &armRightSleeveRenderers,
                            &armLeftAccessoryRenderers, &armRightAccessoryRenderers})
    AssignNulls(armParents, *list);
  for (const Paths* list : {&legRenderers, &legSockRenderers, &legLeftSleeveRenderers, &legRightSleeveRenderers,
                            &legLeftAccessoryRenderers, &legRightAccessoryRenderers, &tailRenderers})
    AssignNulls(pelvisParents, *list);
  // A silhouette stops after the clearing, so no body sprites are put on it.
  if (!player || silhouette) return;

  SpriteManager* sm = SpriteManager::Current();
  const Player& p = *player;
  face = sm->GetPlayerSprite(FaceName(expression));
  headwear = sm->GetHeadwearSprite(Numbered("Headwear", p.Headwear));
  arm = sm->GetCharacterSprite(Numbered("Arm", p.ArmType));
  leg = sm->GetCharacterSprite(Numbered("Leg", p.LegType));
  leftArmSleeve = sm->GetCharacterSprite(Numbered("ArmOverlay", p.LeftArmSleeve));
  rightArmSleeve = sm->GetCharacterSprite(Numbered("ArmOverlay", p.RightArmSleeve));
  leftLegSleeve = sm->GetCharacterSprite(Numbered("LegOverlay", p.LeftLegSleeve));
  rightLegSleeve = sm->GetCharacterSprite(Numbered("LegOverlay", p.RightLegSleeve));
  sock = sm->GetCharacterSprite("Sock2");  // every player wears the same socks
  tail = sm->GetCharacterSprite(Numbered("Tail", p.TailType));
  const AccessorySet* set = accessorySet.get();
  // Accessories exist only with a set. A null set gives null sprites, and the checks further down
  // then skip those layers.
  leftArmAccessory = set ? sm->GetCharacterSprite(Numbered("ArmAccessories", set->LeftArmAccessory)) : nullptr;
  rightArmAccessory = set ? sm->GetCharacterSprite(Numbered("ArmAccessories", set->RightArmAccessory)) : nullptr;
  leftLegAccessory = set ? sm->GetCharacterSprite(Numbered("LegAccessories", set->LeftLegAccessory)) : nullptr;
  rightLegAccessory = set ? sm->GetCharacterSprite(Numbered("LegAccessories", set->RightLegAccessory)) : nullptr;

  if (face) AssignSprites(neckParents, faceRenderers, face, 1);
  if (headwear) AssignSprites(neckParents, headwearRenderers, headwear, 1);
  if (tail) AssignSprites(pelvisParents, tailRenderers, tail, p.TailUseSkinTone == 1 ? p.SkinTone : 1);
  if (arm) {
    // One arm sprite serves both sides; the path lists decide which arm each call reaches.
    AssignSprites(armParents, armRightRenderers, arm, p.SkinTone);
    AssignSprites(armParents, armLeftRenderers, arm, p.SkinTone);
  }
  const BodyTypeSettings* b = bodyTypeSettings.get();
  // Index 0 is the left shoulder and index 1 the right one, so the parents have to be listed in
  // that order.
  if (armParents.size() >= 2 && useBodyTypeSettings && b) {
    // In gameplay the shoulder scale is 1 instead of the body type's value, while the body type's
    // offsets still apply.
    float a = gameplayCharacter ? 1 : b->LeftShoulderXScale;
    float c = gameplayCharacter ? 1 : b->RightShoulderXScale;
    // A zero scale leaves the shoulder as the rig has it, like every other placement. The depth
    // scale stays 1: a flat shoulder has no inverse, so a ball taken into the hand below it
    // would be placed by its world position read as a local one, far off (often under the floor).
    if (armParents[0] && a != 0) {
      armParents[0]->transform().SetLocalPosition({b->LeftShoulderXOffset, b->LeftShoulderYOffset, 0});
      armParents[0]->transform().SetLocalScale({a, a, 1});
    }
    if (armParents[1] && c != 0) {
      armParents[1]->transform().SetLocalPosition({b->RightShoulderXOffset, b->RightShoulderYOffset, 0});
      armParents[1]->transform().SetLocalScale({c, c, 1});
    }
  }
  // This layer is only tinted with the skin tone and keeps the rig's own sprite.
  AssignColor(armParents, armLeftGameplayRenderers, p.SkinTone);
  if (leftArmSleeve) AssignSprites(armParents, armLeftSleeveRenderers, leftArmSleeve, 1);
  // The sprite can be non-null only when the set exists, so this check also covers the read of the
  // set's colour. The other accessories rely on the same link.
  if (leftArmAccessory)
    AssignSprites(armParents, armLeftAccessoryRenderers, leftArmAccessory, set->LeftArmAccessoryCol);
  if (rightArmSleeve) AssignSprites(armParents, armRightSleeveRenderers, rightArmSleeve, 1);
  if (rightArmAccessory)
    AssignSprites(armParents, armRightAccessoryRenderers, rightArmAccessory, set->RightArmAccessoryCol);
  if (leg) AssignSprites(pelvisParents, legRenderers, leg, p.SkinTone);
  if (sock) AssignSprites(pelvisParents, legSockRenderers, sock, 1);
  // The zero scales tell PlaceAll to leave the placement alone; they are spelled out only to reach
  // the mask argument. The sleeve then shows only where a sprite mask covers it.
  if (leftLegSleeve)
    AssignSprites(pelvisParents, legLeftSleeveRenderers, leftLegSleeve, 1, 0, 0, 0, 0, 0,
                  MaskInteraction::VisibleInsideMask);
  if (leftLegAccessory)
    AssignSprites(pelvisParents, legLeftAccessoryRenderers, leftLegAccessory, set->LeftLegAccessoryCol);
  if (rightLegSleeve)
    AssignSprites(pelvisParents, legRightSleeveRenderers, rightLegSleeve, 1, 0, 0, 0, 0, 0,
                  MaskInteraction::VisibleInsideMask);
  if (rightLegAccessory)
    AssignSprites(pelvisParents, legRightAccessoryRenderers, rightLegAccessory, set->RightLegAccessoryCol);
}

// ---- face and hands ----

void PlayerCharacterSpriteController::DrawFace() {
  if (!player) return;
  auto sprite = SpriteManager::Current()->GetPlayerSprite(FaceName(expression));
  if (sprite) DrawFaceSprite(sprite);  // a missing face keeps the old one
}

// The sprite must not be null, because its name is read to find the outline. Looking the outline
// up by that name keeps it matched to the face shown, even when that face is not the stored
// expression. If no outline is found, the null sprite is still assigned and removes the old
// outline.
void PlayerCharacterSpriteController::DrawFaceSprite(const std::shared_ptr<Sprite>& sprite) {
  face = sprite;
  AssignSprites(neckParents, faceRenderers, face, 1);
  faceOutline = SpriteManager::Current()->GetPlayerOutlineSprite(face->name());
  AssignSprites(neckParents, faceOutlineRenderers, faceOutline, outlineColor);
}

// The front pose comes first. Each hand is drawn on its own, so one can change without the other.
void PlayerCharacterSpriteController::DrawCharacterHands(HandPose front, HandPose back) {
  DrawHand(front, true);
  DrawHand(back, false);
}

void PlayerCharacterSpriteController::DrawHand(HandPose pose, bool front) {
  (front ? frontHandPose : backHandPose) = pose;
  bool& offsetDone = front ? frontHandSortingOrderSet : backHandMaskSortingOrderSet;
  SpriteMask* mask = front ? frontHandSpriteMask.get() : backHandSpriteMask.get();
  // The offset is added to the mask's current orders, so each hand has its own flag to apply it
  // once. Without the flag, every change of pose would push the mask further up.
  if (!offsetDone) {
    offsetDone = true;
    if (mask) {
      mask->SetBackSortingOrder(mask->backSortingOrder() + SortingOrderOffset);
      mask->SetFrontSortingOrder(mask->frontSortingOrder() + SortingOrderOffset);
    }
  }
  SpriteManager* sm = SpriteManager::Current();
  // An open front hand gives "Open_Front", and its outline is "Open_Front_Outline", or
  // "Open_Front_Outline_GP" with gameplay outlines.
  std::string name = std::string(HandPoseName(pose)) + (front ? "_Front" : "_Back");
  auto handSprite = sm->GetCharacterHandsSprite(name);
  auto outlineSprite = sm->GetCharacterHandsSprite(name + "_Outline" + (useGameplayHandOutlines ? "_GP" : ""));
  (front ? frontHandSprite : backHandSprite) = handSprite;
  (front ? frontHandOutlineSprite : backHandOutlineSprite) = outlineSprite;
  SpriteRenderer* hand = front ? frontHand.get() : backHand.get();
  SpriteRenderer* outline = front ? frontHandOutline.get() : backHandOutline.get();
  // A missing hand sprite keeps the old hand.
  if (handSprite && hand) {
    hand->SetSprite(handSprite);
    hand->SetColor(player ? ColorUtils::ColorFromInt(player->SkinTone) : Color::white());
  }
  // Hand and outline are handled separately, so a missing outline sprite keeps the old outline
  // even though the hand has changed.
  if (outlineSprite && outline) {
    outline->SetSprite(outlineSprite);
    outline->SetColor(outlineColor);
  }
}

// ---- sorting ----

void PlayerCharacterSpriteController::SetLayers() {
  for (const auto& ref : spriteRenderers) {
    SpriteRenderer* r = ref.get();
    if (!r) continue;
    const std::string& name = r->gameObject().name();
    // The test is for a name that begins with "outline" in any case: "OutlineHead" passes,
    // "HeadOutline" does not. The length check keeps the loop within the name.
    bool outlineName = name.size() >= 7;
    for (size_t i = 0; outlineName && i < 7; ++i)
      outlineName = std::tolower(static_cast<unsigned char>(name[i])) == "outline"[i];
    if (outlineName) r->SetColor(silhouette ? silhouetteColor : outlineColor);
    if (!SortingLayerName.empty()) r->SetSortingLayerName(SortingLayerName);
    // This adds to the present order instead of setting it, which keeps the layers' order among
    // themselves but makes the method unfit for repeated runs.
    if (SortingOrderOffset != 0) r->SetSortingOrder(r->sortingOrder() + SortingOrderOffset);
    if (maskInteraction != MaskInteraction::None) r->SetMaskInteraction(maskInteraction);
    if (auto* mask = r->GetComponent<SpriteMask>()) {
      // The mask is set last because it copies the renderer's final layer and order. A renderer at
      // 105 gets a mask from 105 to 107.
      int layer = r->sortingLayerID();
      mask->SetSortingLayerID(layer);
      mask->SetFrontSortingLayerID(layer);
      mask->SetBackSortingLayerID(layer);
      mask->SetFrontSortingOrder(r->sortingOrder() + 2);
      mask->SetBackSortingOrder(r->sortingOrder());
    }
  }
}

// ---- expressions ----

void PlayerCharacterSpriteController::SetExpression(Player::Expression e) {
  if (!player) return;
  // Dead is never stored from here: Angry takes its place, so after a dead face DrawFace shows the
  // angry one and ChangeExpression moves on to Normal.
  expression = e == Player::Expression::Dead ? Player::Expression::Angry : e;
  // The requested face shows when it is drawn, the dead one included; a later redraw shows the
  // stored expression.
  auto sprite = SpriteManager::Current()->GetPlayerSprite(FaceName(e));
  if (sprite) DrawFaceSprite(sprite);
}

void PlayerCharacterSpriteController::ChangeExpression() {
  using E = Player::Expression;
  // The cycle is Normal, Happy, Smug, Shocked, Angry and back to Normal. Dead has no successor and
  // stays as it is.
  switch (expression) {
    case E::Normal:
      expression = E::Happy;
      break;
    case E::Happy:
      expression = E::Smug;
      break;
    case E::Smug:
      expression = E::Shocked;
      break;
    case E::Shocked:
      expression = E::Angry;
      break;
    case E::Angry:
      expression = E::Normal;
      break;
    case E::Dead:
      break;
  }
  DrawFace();
}

// ---- outlines and the shadow ----

void PlayerCharacterSpriteController::FlashPlayer() { FlashPlayer(flashDuration, flashSpeed, flashColor); }

void PlayerCharacterSpriteController::FlashPlayer(float duration, float speed, Color colour) {
  flashPlayer = true;
  // A flash still running is stopped first; otherwise two routines would write different colours
  // to the same outlines.
  StopRoutine(flashOutlineCoroutine);
  flashOutlineCoroutine = StartRoutine(FlashRoutine(duration, speed, colour));
}

Routine PlayerCharacterSpriteController::FlashRoutine(float duration, float speed, Color colour) {
  float timer = 0;
  bool on = true;
  // The test comes before the first wait, so a duration of 0 still gives one change to the flash
  // colour, while a negative one gives none.
  while (timer <= duration) {
    timer += Time::deltaTime();
    UpdateOutlineColor(on ? colour : outlineColor);
    on = !on;
    co_await WaitForSeconds{speed};
  }
  // The loop may end on either colour, so the normal one is written once more.
  UpdateOutlineColor(outlineColor);
  flashPlayer = false;
}

void PlayerCharacterSpriteController::UpdateOutlineColor(Color colour, bool) {
  for (const auto& ref : allOutlines) {
    SpriteRenderer* r = ref.get();
    if (!r) continue;
    // The two tail renderers are picked out by exact name and get a sorting order instead of the
    // colour. The order is set outright, so repeated calls do not add up: an offset of 100 gives
    // 70 for the tail's outline and 79 for the tail, which keeps the outline behind it.
    const std::string& name = r->gameObject().name();
    // The tail sits behind the body; the offset keeps it within this character's band.
    if (name == "TailOutline")
      r->SetSortingOrder(-30 + SortingOrderOffset);
    else if (name == "Tail")
      r->SetSortingOrder(-21 + SortingOrderOffset);
    else
      r->SetColor(colour);
  }
}

Color PlayerCharacterSpriteController::GetContourColor(int colourNumber) const {
  Color c = ColorExtensions::AdjustBrightness(ColorUtils::ColorFromInt(colourNumber), contourBrightnessAdjustment);
  c = ColorExtensions::AdjustHSV(c, contourHueAdjustment, contourSaturationAdjustment, contourValueAdjustment);
  // Alpha is written last, so the contour's opacity does not depend on the colour number or on the
  // adjustments before it.
  c.a = contourAlpha;
  return c;
}

void PlayerCharacterSpriteController::SetShadowColor(Color colour) {
  // The shadow object is optional, and so is its renderer.
  if (!shadow) return;
  if (auto* r = shadow->GetComponent<SpriteRenderer>()) r->SetColor(colour);
}

// Only the enabled flag changes. Sprites, colours and orders stay on the renderers, so ShowSprites
// needs no redraw.
void PlayerCharacterSpriteController::HideSprites() {
  for (const auto& r : spriteRenderers)
    if (r) r->SetEnabled(false);
}

// Enables the whole list, including renderers that SetEnabled had switched off on their own.
void PlayerCharacterSpriteController::ShowSprites() {
  for (const auto& r : spriteRenderers)
    if (r) r->SetEnabled(true);
}

// Switches only the renderers that the paths reach; parents or children that are missing are
// passed over.
void PlayerCharacterSpriteController::SetEnabled(const Parents& parents, const Paths& paths, bool enabled) {
  for (SpriteRenderer* r : Renderers(parents, paths)) r->SetEnabled(enabled);
}

}  // namespace slamvik
