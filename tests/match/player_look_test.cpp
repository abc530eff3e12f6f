// The character drawing: what each layer shows, in which order and through which masks, read
// from the draw requests; that the shipped catalogue has every sprite its records name; and
// pictures of the four body types and of drawn match players.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/culture/text_case.h"
#include "src/lockerroom/team_view.h"
#include "src/match/actor_spawner.h"
#include "src/match/match_physics.h"
#include "src/match/match_scenes.h"
#include "src/match/player_graphics.h"
#include "src/profile/user_player.h"
#include "src/shell/color_utils.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

using Look = PlayerCharacterSpriteController;

// Tests look at a layer in two ways: through the renderer found by path, which tells what sprite
// and colour it holds, and through the draw requests in the backend, which tell what was
// submitted. A renderer can hold a sprite without a request to match, so tests about order, masks
// or screen position read the requests.
class PlayerLook : public LookTest {
 protected:
  // A copy of the first catalogue player, free to change.
  std::shared_ptr<Player> CopyOfFirstPlayer() const { return std::make_shared<Player>(*catalogue->Players.front()); }

  // Paths are relative to the character's own transform. A wrong path and an object without a
  // SpriteRenderer both give null, so callers check the result before they use it.
  static SpriteRenderer* At(Look& look, const std::string& path) {
    Transform* t = look.transform().Find(path);
    return t ? t->gameObject().GetComponent<SpriteRenderer>() : nullptr;
  }
  // The last frame's request of that renderer, if it drew.
  static std::optional<DrawRequest> DrawnBy(const NullBackend& backend, const SpriteRenderer* renderer) {
    // Lets the result of At be passed straight in: a missing renderer counts as one that did not
    // draw.
    if (!renderer) return std::nullopt;
    for (const DrawRequest& q : backend.requests())
      if (q.sourceId == renderer->instanceId() && q.sprite) return q;
    return std::nullopt;
  }
  // The mean of the four corners is the middle of the quad even when the sprite is rotated or
  // flipped. Corner x values of 400, 440, 440 and 400 give 420.
  static Vector2 Centre(const DrawRequest& q) {
    return (q.corners[0] + q.corners[1] + q.corners[2] + q.corners[3]) * 0.25f;
  }
  // An empty string means either no sprite or no renderer at that path. A test that expects ""
  // must therefore also check that the renderer exists.
  static std::string SpriteName(Look& look, const std::string& path) {
    SpriteRenderer* r = At(look, path);
    return r && r->sprite() ? r->sprite()->name() : std::string();
  }
};

// The left limb is the front one and the right limb the back one, so LeftHandSprite is expected to
// show the "_Front" sprites and RightHandSprite the "_Back" ones.
constexpr const char* FacePath = "Pivot/NeckJoint/Head/Face";
constexpr const char* FaceOutlinePath = "Pivot/NeckJoint/Head/FaceOutline";
constexpr const char* FrontHandPath = "Pivot/LeftShoulder/LeftForearm/LeftHand/LeftHandSprite";
constexpr const char* FrontHandOutlinePath = "Pivot/LeftShoulder/LeftForearm/LeftHand/LeftHandOutline";
constexpr const char* BackHandPath = "Pivot/RightShoulder/RightForearm/RightHand/RightHandSprite";
constexpr const char* BackHandOutlinePath = "Pivot/RightShoulder/RightForearm/RightHand/RightHandOutline";

// One layer of a drawn character: the records or settings changed before the draw, the
// renderer looked at, the sprite it must show ("" for none) and, when given, its colour.
struct NameCase {
  // Any leaves the colour unchecked. Skin and Outline are compared with the player's SkinTone and
  // the character's outlineColor at the time of the check, so the table holds no colour values.
  enum class Tint { Any, White, Skin, Outline };
  const char* what;
  // Gets both the player record and the character, because some layers follow the record
  // (Headwear, TailType) and others follow settings of the character (expression,
  // gameplayCharacter).
  std::function<void(Player&, Look&)> set;  // before the draw
  std::string path;
  std::string sprite;  // "{}" stands for the player's short code
  Tint tint = Tint::Any;
  // Needed for hand poses: a full draw leaves the front hand Closed, so another pose has to be
  // requested once DrawCharacter is done.
  std::function<void(Look&)> after = {};  // after the draw
};

TEST_F(PlayerLook, EachLayerShowsTheSpriteItsRecordsName) {
  using T = NameCase::Tint;
  auto none = [](Player&, Look&) {};
  // The first pose goes to the front hand and the second to the back hand: Open and Point must
  // give Open_Front and Point_Back.
  auto openAndPoint = [](Look& l) { l.DrawCharacterHands(HandPose::Open, HandPose::Point); };
  // Changes which outline sprite is expected, adding the "_GP" ending: Thumb_Front_Outline becomes
  // Thumb_Front_Outline_GP.
  auto matchHands = [](Player&, Look& l) { l.useGameplayHandOutlines = true; };
  auto thumbAndOpen = [](Look& l) { l.DrawCharacterHands(HandPose::Thumb, HandPose::Open); };
  // Height is text in feet and inches, not a decimal number: "5.11" is 5 * 12 + 11 = 71 inches,
  // one less than "6.0", and "7.2" is 86. The returned function captures by value because it runs
  // long after this call has ended. It also serves the female and old school cases through the
  // type argument.
  auto male = [](const char* height, Player::BodyType type = Player::BodyType::Male_Normal) {
    return [height, type](Player& p, Look&) {
      p.Height = height;
      p.BodyType_ = type;
    };
  };
  // The number in front of an outline name is its size, and it falls as the menu character gets
  // taller: 71 inches gives 6_Arm1, 72 gives 5_Arm1, and a large male of 86 gives 4_Arm1. A female
  // of 86 inches still gets 5, so body type counts as well as height. In a match the arm outline
  // is 11_Arm1.
  const std::vector<NameCase> cases{
      {"face of the expression", [](Player&, Look& l) { l.expression = Player::Expression::Smug; }, FacePath, "{}_Smug",
       T::White},
      {"face outline, same name, outline sheet", [](Player&, Look& l) { l.expression = Player::Expression::Smug; },
       FaceOutlinePath, "{}_Smug", T::Outline},
      {"headwear", [](Player& p, Look&) { p.Headwear = 3; }, "Pivot/NeckJoint/Head/Headwear", "Headwear3_Cap",
       T::White},
      {"headwear outline", [](Player& p, Look&) { p.Headwear = 3; }, "Pivot/NeckJoint/Head/HeadwearOutline",
       "Outline3_Cap", T::Outline},
      {"no headwear", [](Player& p, Look&) { p.Headwear = 0; }, "Pivot/NeckJoint/Head/Headwear", ""},
      {"hands of a full draw", none, FrontHandPath, "Closed_Front", T::Skin},
      {"front hand", none, FrontHandPath, "Open_Front", T::Skin, openAndPoint},
      {"front hand outline", none, FrontHandOutlinePath, "Open_Front_Outline", T::Outline, openAndPoint},
      {"back hand", none, BackHandPath, "Point_Back", T::Skin, openAndPoint},
      {"back hand outline", none, BackHandOutlinePath, "Point_Back_Outline", T::Outline, openAndPoint},
      {"match hand outline, front", matchHands, FrontHandOutlinePath, "Thumb_Front_Outline_GP", T::Outline,
       thumbAndOpen},
      {"match hand outline, back", matchHands, BackHandOutlinePath, "Open_Back_Outline_GP", T::Outline, thumbAndOpen},
      {"socks, whatever the sock type", [](Player& p, Look&) { p.SockType = 3; },
       "Pivot/Pelvis/LeftLegJoint/LeftLegSock", "Sock2", T::White},
      {"arm in the skin tone", [](Player& p, Look&) { p.ArmType = 2; }, "Pivot/LeftShoulder/LeftArm", "Arm2", T::Skin},
      {"arm sleeve", [](Player& p, Look&) { p.RightArmSleeve = 2; }, "Pivot/RightShoulder/RightArmSleeve",
       "ArmOverlay2", T::White},
      {"leg in the skin tone", [](Player& p, Look&) { p.LegType = 2; }, "Pivot/Pelvis/RightLegJoint/RightLeg", "Leg2",
       T::Skin},
      {"tail asked to take the skin tone",
       [](Player& p, Look&) {
         // A tail type other than 0 is needed for the colour to be seen at all, since type 0 shows
         // no sprite.
         p.TailType = 2;
         p.TailUseSkinTone = 1;
       },
       "Pivot/Pelvis/TailJoint/Tail", "Tail2", T::Skin},
      {"tail in its own colours",
       [](Player& p, Look&) {
         // The same tail type as the case before, so the flag alone accounts for the change from
         // skin tone to white.
         p.TailType = 2;
         p.TailUseSkinTone = 0;
       },
       "Pivot/Pelvis/TailJoint/Tail", "Tail2", T::White},
      {"tail outline", [](Player& p, Look&) { p.TailType = 3; }, "Pivot/Pelvis/TailJoint/TailOutline", "Outline3",
       T::Outline},
      {"no tail", [](Player& p, Look&) { p.TailType = 0; }, "Pivot/Pelvis/TailJoint/Tail", ""},
      {"menu arm outline, male of 72 inches", male("6.0"), "Pivot/LeftShoulder/LeftArmOutline", "5_Arm1", T::Outline},
      {"menu arm outline, male of 71 inches", male("5.11"), "Pivot/LeftShoulder/LeftArmOutline", "6_Arm1"},
      {"menu arm outline, male of 86 inches", male("7.2", Player::BodyType::Male_Large),
       "Pivot/LeftShoulder/LeftArmOutline", "4_Arm1"},
      {"menu arm outline, female of 86 inches", male("7.2", Player::BodyType::Female_Normal),
       "Pivot/LeftShoulder/LeftArmOutline", "5_Arm1"},
      {"match arm outline", [](Player&, Look& l) { l.gameplayCharacter = true; }, "Pivot/LeftShoulder/LeftArmOutline",
       "11_Arm1", T::Outline},
      {"jersey of the body type", male("6.4", Player::BodyType::Male_OldSchool), "Pivot/PlayerBody/Torso/Jersey",
       "JerseyOldSchool"},
      {"jersey outline of the body type", male("6.4", Player::BodyType::Female_Normal),
       "Pivot/PlayerBody/Torso/JerseyOutline", "5_JerseyFemale", T::Outline},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case works on its own copy because set writes into the record. Writing into the
    // catalogue's player would carry one case's headwear or tail into the next.
    auto player = CopyOfFirstPlayer();
    // Fixed so that the expected names do not depend on the first catalogue player: the outline
    // cases end in "_Arm1" for this reason. It comes before set, which lets the cases for Arm2 and
    // Leg2 replace the value.
    player->ArmType = player->LegType = 1;
    Look* look = Display(player);
    ASSERT_TRUE(look);
    Step(1);  // Start draws once
    // The character reads the same Player object that the test holds, so a change made here shows
    // at the next draw. Coming after the first draw, a case such as "no headwear" also has to
    // clear whatever that draw put there.
    c.set(*player, *look);
    look->DrawCharacter();
    if (c.after) c.after(*look);
    std::string expected = c.sprite;
    // A short code of ABC turns "{}_Smug" into "ABC_Smug". Names without braces pass unchanged.
    if (auto at = expected.find("{}"); at != std::string::npos) expected.replace(at, 2, player->ShortCode);
    EXPECT_EQ(SpriteName(*look, c.path), expected);
    SpriteRenderer* r = At(*look, c.path);
    // Also gives the cases that expect no sprite their meaning: without it a mistyped path would
    // yield "" and pass.
    ASSERT_TRUE(r);
    switch (c.tint) {
      case T::White:
        EXPECT_EQ(r->color(), Color::white());
        break;
      case T::Skin:
        EXPECT_EQ(r->color(), ColorUtils::ColorFromInt(player->SkinTone));
        break;
      case T::Outline:
        EXPECT_EQ(r->color(), look->outlineColor);
        break;
      case T::Any:
        break;
    }
    // Takes the character away before the next case displays its own, so no two cases share the
    // scene.
    DestroyImmediate(&look->gameObject());
    Step(1);
  }
}

// One character is carried through all the steps, and each step starts from the expression and the
// face left by the one before. Moving or removing a step changes what the later ones should
// expect.
TEST_F(PlayerLook, ExpressionsCycleAndTheDeadFaceShowsOnlyWhereItIsDrawn) {
  using E = Player::Expression;
  auto player = CopyOfFirstPlayer();
  Look* look = Display(player);
  ASSERT_TRUE(look);
  Step(1);
  const std::string code = player->ShortCode;
  EXPECT_EQ(SpriteName(*look, FacePath), code + "_Normal") << "the first draw shows Normal";
  // Starting from Normal, the list goes once round the cycle and one step beyond. Angry leads back
  // to Normal, so Dead is not reached by cycling, and the second Happy shows that the round starts
  // again.
  for (E next : {E::Happy, E::Smug, E::Shocked, E::Angry, E::Normal, E::Happy}) {
    look->ChangeExpression();
    EXPECT_EQ(look->expression, next);
    EXPECT_EQ(SpriteName(*look, FacePath), code + "_" + Player::ExpressionName(next));
    EXPECT_EQ(SpriteName(*look, FaceOutlinePath), code + "_" + Player::ExpressionName(next));
  }

  // The sheet has a dead face: it shows, and the stored expression is Angry.
  ASSERT_TRUE(sprites->GetPlayerSprite(code + "_Dead"));
  look->SetExpression(E::Dead);
  EXPECT_EQ(look->expression, E::Angry);
  EXPECT_EQ(SpriteName(*look, FacePath), code + "_Dead");
  look->DrawFace();
  EXPECT_EQ(SpriteName(*look, FacePath), code + "_Angry") << "a redraw shows the stored expression";
  // Written to the field directly, because SetExpression(Dead) stores Angry and so could not bring
  // about this state.
  look->expression = E::Dead;
  look->ChangeExpression();
  EXPECT_EQ(look->expression, E::Dead) << "Dead stays";

  // Without a dead face the face stays until the next redraw, which shows Angry.
  sprites->PlayerSprites.erase(code + "_Dead");
  // Puts a known face on show first. If Angry were already showing, a face left alone could not be
  // told from one redrawn as Angry.
  look->SetExpression(E::Happy);
  look->SetExpression(E::Dead);
  EXPECT_EQ(SpriteName(*look, FacePath), code + "_Happy");
  look->DrawFace();
  EXPECT_EQ(SpriteName(*look, FacePath), code + "_Angry");

  // Once the match has ended the face stays as it is.
  look->SetGameEndedToStopExpressionChange(true);
  // Both the stored value and the sprite must stay. If only the sprite were held back, the next
  // redraw would bring up Happy.
  look->SetExpression(E::Happy);
  EXPECT_EQ(look->expression, E::Angry);
  EXPECT_EQ(SpriteName(*look, FacePath), code + "_Angry");
  // Lifted again so that the last step is decided by the missing sprite and not by this stop.
  look->SetGameEndedToStopExpressionChange(false);

  // A face the sheets do not have keeps the last one.
  player->ShortCode = "NoSuchPlayer";
  // Tries both ways to the face, the setter and a full draw. With no sprite called
  // NoSuchPlayer_Smug to be found, the renderer keeps its Angry sprite instead of going blank.
  look->SetExpression(E::Smug);
  look->DrawCharacter();
  EXPECT_EQ(SpriteName(*look, FacePath), code + "_Angry");
}

// Masks cut the two orders above their own sprite: front = order + 2, back = order, after the
// character's offset. Read from what the renderer was asked to draw.
TEST_F(PlayerLook, MasksCoverTheTwoOrdersAboveTheirSprite) {
  NullBackend& backend = UseNullBackend();
  OrthoCamera({0, 0}, 1.5f);
  auto player = CopyOfFirstPlayer();
  // Sleeve type 0 means no sleeve. A sleeve has to be worn for the masked leg layer to have a
  // request to look at.
  player->LeftLegSleeve = 1;
  Look* look = Display(player);
  ASSERT_TRUE(look);
  for (const auto& j : catalogue->Jerseys)
    if (j->Overlay != 0 && j->Overlay2 != 0) look->jersey = j;
  ASSERT_TRUE(look->jersey && look->jersey->Overlay != 0);
  // Set before the first frames are stepped, so the orders read from the requests already contain
  // it.
  look->SortingOrderOffset = 100;
  Step(2);

  // Searches the requests of the last frame by path. A layer that was not drawn gives nullopt,
  // which the callers turn into a test failure.
  auto request = [&](const char* path) -> std::optional<DrawRequest> {
    SpriteRenderer* r = At(*look, path);
    if (!r) return std::nullopt;
    for (const DrawRequest& q : backend.requests())
      if (q.sourceId == r->instanceId()) return q;
    return std::nullopt;
  };
  // A request carries the shapes of the masks that apply to it, so membership is decided by the
  // mask's instance id.
  auto maskedBy = [](const DrawRequest& q, const SpriteMask& m) {
    for (const MaskShape& shape : q.masks)
      if (shape.maskId == m.instanceId()) return true;
    return false;
  };
  struct MaskCase {
    const char* maskPath;
    std::vector<const char*> inside;  // masked layers at order + 1 and + 2
  };
  const std::vector<MaskCase> cases{
      {"Pivot/PlayerBody/Torso/Jersey",
       {"Pivot/PlayerBody/Torso/Jersey/JerseyOverlay", "Pivot/PlayerBody/Torso/Jersey/JerseyOverlay2"}},
      {"Pivot/Pelvis/LeftLegJoint/LeftLeg", {"Pivot/Pelvis/LeftLegJoint/LeftLegSleeve"}},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.maskPath);
    // The layer's drawn order is the base for the checks below, which keeps the table free of
    // order numbers. If the layer is drawn at 105, its mask must run from 105 to 107 and the
    // masked layers must lie at 106 or 107.
    auto own = request(c.maskPath);
    ASSERT_TRUE(own);
    // The mask sits on the same object as the layer's renderer, so one path finds both.
    auto* mask = At(*look, c.maskPath)->GetComponent<SpriteMask>();
    ASSERT_TRUE(mask);
    // Leaves room for layers whose own order is negative, down to -60: with the offset of 100 the
    // lowest order accepted is 40. Without the offset a layer would need an order of 40 or more of
    // its own to pass.
    EXPECT_GE(own->sortingOrder, 100 - 60) << "the offset is applied";
    EXPECT_EQ(mask->frontSortingOrder(), own->sortingOrder + 2);
    EXPECT_EQ(mask->backSortingOrder(), own->sortingOrder);
    EXPECT_EQ(mask->sprite(), At(*look, c.maskPath)->sprite()) << "the mask takes the layer's sprite";
    for (const char* path : c.inside) {
      auto masked = request(path);
      ASSERT_TRUE(masked) << path;
      EXPECT_EQ(masked->maskInteraction, MaskInteraction::VisibleInsideMask) << path;
      EXPECT_TRUE(maskedBy(*masked, *mask)) << path;
      // Strictly greater, because the back bound is the mask layer's own order and the masked
      // layers must lie above it.
      EXPECT_GT(masked->sortingOrder, own->sortingOrder) << path;
      EXPECT_LE(masked->sortingOrder, own->sortingOrder + 2) << path;
    }
  }
  // The shirt number follows the offset once, however often the jersey is drawn.
  Transform* number = look->transform().Find("Pivot/PlayerBody/Torso/PlayerNumber");
  ASSERT_TRUE(number);
  auto* text = number->gameObject().GetComponent<TextMesh>();
  // Remembered to compare with the order after one more draw. Adding the offset to the current
  // order instead of the base order would raise it by another 100 each time the jersey is drawn.
  int numberOrder = text->sortingOrder();
  EXPECT_GT(numberOrder, 100);
  look->DrawJersey();
  EXPECT_EQ(text->sortingOrder(), numberOrder);

  // The front leg's mask is another character layer's: the back leg's sleeve is not cut by it.
  auto* frontLegMask = At(*look, "Pivot/Pelvis/RightLegJoint/RightLeg")->GetComponent<SpriteMask>();
  // Both legs belong to one character and both have masks, so the order ranges must keep them
  // apart. An overlap would let the sleeve of one leg show through the shape of the other.
  auto backSleeve = request("Pivot/Pelvis/LeftLegJoint/LeftLegSleeve");
  ASSERT_TRUE(frontLegMask && backSleeve);
  EXPECT_FALSE(maskedBy(*backSleeve, *frontLegMask));
}

// Every record of the shipped catalogue finds every sprite its drawing needs: each player in
// the menus (its own outline size) and in a match, each jersey, pants and boots on every body
// type, each accessory set, emblem and basketball, and every hand pose.
TEST_F(PlayerLook, TheShippedCatalogueHasEverySpriteItsRecordsName) {
  // One character per body type is built and then reused for the whole catalogue. The loops below
  // swap its records and call the draw methods directly, without stepping a frame for each record.
  std::map<Player::BodyType, Look*> looks;
  // The body types are walked by number, 0 to 3. The player loop looks up its character by body
  // type, so this bound has to grow with the enum.
  for (int t = 0; t <= 3; ++t) {
    auto type = static_cast<Player::BodyType>(t);
    auto player = PlayerOfBodyType(type);
    ASSERT_TRUE(player) << Player::BodyTypeName(type);
    looks[type] = Display(player, 3.0f * t, DisplayTemplatePathFor(Player::BodyTypeName(type)));
    ASSERT_TRUE(looks[type]);
  }
  // Lets the draw made by Start happen before the loops begin to change records.
  Step(1);
  // Builds names such as "Arm2" for the failure messages; the checks themselves do not use it.
  auto numbered = [](const char* stem, int n) { return std::string(stem) + std::to_string(n); };

  for (const auto& p : catalogue->Players) {
    Look& look = *looks[p->BodyType_];
    std::string who = "player " + p->ShortCode;
    look.player = p;
    // The character keeps its own jersey field, so it is set along with the player. Otherwise the
    // jersey of the previous player would stay on.
    look.jersey = p->jersey;
    // Menu and match use outlines of different sizes, so a sprite found for one says nothing about
    // the other.
    for (bool match : {false, true}) {
      look.gameplayCharacter = match;
      look.DrawCharacter();
      EXPECT_TRUE(look.arm && look.armOutline) << who << ": " << numbered("Arm", p->ArmType) << ", " << look.bodySize;
      EXPECT_TRUE(look.leg && look.legOutline) << who << ": " << numbered("Leg", p->LegType) << ", " << look.bodySize;
      EXPECT_TRUE(look.jerseyBase && look.jerseyBaseOutline) << who << ": jersey " << look.bodySize;
      EXPECT_TRUE(look.sock) << who << ": Sock2";
      // Type 0 means nothing is worn and passes without a sprite. Any other number needs both the
      // sprite and its outline; tails follow the same rule.
      EXPECT_TRUE(p->Headwear == 0 || (look.headwear && look.headwearOutline))
          << who << ": " << numbered("Headwear", p->Headwear);
      EXPECT_TRUE(p->TailType == 0 || (look.tail && look.tailOutline)) << who << ": " << numbered("Tail", p->TailType);
      for (auto [n, slot] :
           {std::pair{p->LeftArmSleeve, &look.leftArmSleeve}, {p->RightArmSleeve, &look.rightArmSleeve}})
        EXPECT_TRUE(n == 0 || (*slot)) << who << ": " << numbered("ArmOverlay", n);
      for (auto [n, slot] :
           {std::pair{p->LeftLegSleeve, &look.leftLegSleeve}, {p->RightLegSleeve, &look.rightLegSleeve}})
        EXPECT_TRUE(n == 0 || (*slot)) << who << ": " << numbered("LegOverlay", n);
    }
    for (int e = 0; e <= static_cast<int>(Player::Expression::Angry); ++e) {
      std::string face = p->ShortCode + "_" + Player::ExpressionName(static_cast<Player::Expression>(e));
      // Faces are asked for by name and not through a draw, because a character whose face is
      // missing keeps the last one and would hide the gap.
      EXPECT_TRUE(sprites->GetPlayerSprite(face)) << who << ": " << face;
      EXPECT_TRUE(sprites->GetPlayerOutlineSprite(face)) << who << ": outline " << face;
    }
  }

  for (auto& [type, lookPtr] : looks) {
    Look& look = *lookPtr;
    const std::string body = Player::BodyTypeName(type);
    // The player loop left the last catalogue player of this type on the character. Setting a
    // player of the type again gives the clothing loops a known wearer.
    look.player = PlayerOfBodyType(type);
    for (const auto& j : catalogue->Jerseys) {
      std::string what = body + " jersey " + std::to_string(j->Id);
      look.jersey = j;
      // Jerseys with KitItem set must show an emblem, so the character is given one; the last in
      // the catalogue serves for all of them.
      look.emblem = catalogue->Emblems.empty() ? nullptr : catalogue->Emblems.back();
      look.DrawJersey();
      // Ring types have no value for "none": even type 0 must find its inner ring, outer ring and
      // skin sprites. The neck rings below are held to the same rule, unlike the overlays and the
      // badge, where 0 is let through.
      for (auto [name, slot] : {std::pair{"InnerRing", &look.jerseyInnerArmRing},
                                {"OuterRing", &look.jerseyOuterArmRing},
                                {"Skin", &look.jerseyArmSkin}})
        EXPECT_TRUE(*slot) << what << ": " << numbered(name, j->ArmRingType);
      for (auto [name, slot] : {std::pair{"InnerRing", &look.jerseyInnerNeckRing},
                                {"OuterRing", &look.jerseyOuterNeckRing},
                                {"Skin", &look.jerseyNeckSkin}})
        EXPECT_TRUE(*slot) << what << ": " << numbered(name, j->NeckRingType);
      EXPECT_TRUE(j->Overlay == 0 || (look.jerseyOverlay)) << what << ": " << numbered("JerseyOverlay", j->Overlay);
      EXPECT_TRUE(!(j->Overlay2 != 0) || (look.jerseyOverlay2))
          << what << ": " << numbered("JerseyBodyOverlay", j->Overlay2);
      EXPECT_TRUE(j->BadgeType == 0 || (look.jerseyBadge)) << what << ": " << numbered("JerseyBadge", j->BadgeType);
      EXPECT_TRUE(!j->KitItem || (look.jerseyEmblem)) << what << ": emblem";
    }
    for (const auto& pants : catalogue->Pants) {
      look.pants = pants;
      look.DrawPants();
      // The pants outlines are filled by this call and not by DrawPants, so both must run before
      // the checks.
      look.DrawOutlines();
      std::string what = body + " pants " + std::to_string(pants->Id);
      EXPECT_TRUE(look.pantsPelvis && look.pantsShorts && look.pantsBelt) << what;
      EXPECT_TRUE(look.pantsPelvisOutline && look.pantsShortsOutline) << what << ": outlines " << look.bodySize;
      EXPECT_TRUE(!(pants->LegOverlay1 != 0) || (look.pantsOverlay))
          << what << ": " << numbered("JerseyOverlay", pants->LegOverlay1);
    }
  }

  // Boots and accessory sets are drawn on the Male_Normal character only.
  Look& look = *looks[Player::BodyType::Male_Normal];
  for (const auto& boots : catalogue->Boots)
    for (bool match : {false, true}) {
      look.boots = boots;
      // The boots outline depends on this flag, as the failure message shows: "_15" in a match and
      // "_12" in the menus.
      look.gameplayCharacter = match;
      look.DrawBoots();
      EXPECT_TRUE(look.bootsBase) << "boots " << boots->ShortCode;
      EXPECT_TRUE(look.bootsOutline) << "boots " << boots->ShortCode << (match ? " _15" : " _12");
    }
  // The boots loop ends with gameplayCharacter set to true, so once any boots have been drawn the
  // accessory sets are drawn as on a match character.
  for (const auto& set : catalogue->AccessorySets) {
    look.accessorySet = set;
    look.DrawPlayer();
    look.DrawOutlines();
    std::string what = "accessory set " + std::to_string(set->Id);
    // Arm accessories need an outline as well, which the character holds in its arm overlay 2
    // outline fields. The leg accessories below are checked for their sprite alone.
    for (auto [n, slot, outline] :
         {std::tuple{set->LeftArmAccessory, &look.leftArmAccessory, &look.leftArmOverlay2Outline},
          {set->RightArmAccessory, &look.rightArmAccessory, &look.rightArmOverlay2Outline}})
      EXPECT_TRUE(n == 0 || (*slot && *outline)) << what << ": " << numbered("ArmAccessories", n);
    for (auto [n, slot] :
         {std::pair{set->LeftLegAccessory, &look.leftLegAccessory}, {set->RightLegAccessory, &look.rightLegAccessory}})
      EXPECT_TRUE(n == 0 || (*slot)) << what << ": " << numbered("LegAccessories", n);
  }
  // Emblem sprites are looked up by the short code in capitals, while basketballs use theirs as
  // written.
  for (const auto& emblem : catalogue->Emblems)
    EXPECT_TRUE(sprites->GetTeamEmblemSprite(Culture::ToUpper(emblem->ShortCode))) << "emblem " << emblem->ShortCode;
  for (const auto& ball : catalogue->Basketballs)
    EXPECT_TRUE(sprites->GetBasketballSprite(ball->ShortCode)) << "basketball " << ball->ShortCode;
  // Four poses, two sides and three endings make 24 names, from Closed_Front to
  // Thumb_Back_Outline_GP.
  for (HandPose pose : {HandPose::Closed, HandPose::Open, HandPose::Point, HandPose::Thumb})
    for (const char* side : {"_Front", "_Back"})
      for (const char* outline : {"", "_Outline", "_Outline_GP"}) {
        std::string name = std::string(HandPoseName(pose)) + side + outline;
        EXPECT_TRUE(sprites->GetCharacterHandsSprite(name)) << name;
      }
}

// The older one-sprite-per-part look.
TEST_F(PlayerLook, TheOlderLookPutsOneSpritePerPart) {
  // Used only as three sprites that can be told apart; what they show does not matter to this
  // test.
  auto a = sprites->GetCharacterSprite("Arm1"), b = sprites->GetCharacterSprite("Leg1");
  auto boot = sprites->GetBootsSprite("Zephyr_1");
  ASSERT_TRUE(a && b && boot);
  SO_PlayerGraphicDatabase db;
  EXPECT_FALSE(db.GetAvatar(0)) << "no avatars";
  db.avatarSprites = {a, b};
  // An index outside the list is clamped to its nearest end: with two avatars, -3 gives the first
  // and 9 gives the last. The empty list above has no end to clamp to and gives null.
  EXPECT_EQ(db.GetAvatar(-3), a);
  EXPECT_EQ(db.GetAvatar(1), b);
  EXPECT_EQ(db.GetAvatar(9), b);

  auto* graphics = GameObject::Create("Old")->AddComponent<PlayerGraphics>();
  // Only these three slots get a renderer. The head slot stays unset, so that the request for it
  // below shows that a part without a renderer is passed over.
  for (auto* slot : {&graphics->leftSneakerSR, &graphics->rightSneakerSR, &graphics->ballArmSR})
    *slot = GameObject::Create("Part", &graphics->transform())->AddComponent<SpriteRenderer>();
  SO_PlayerGraphicAsset asset;
  asset.sneaker = boot;
  asset.ballArm = a;
  graphics->SetPartGraphic(&asset, PlayerGraphics::BodyPart::sneaker);
  // The asset has one sneaker sprite, and it must reach both feet.
  EXPECT_EQ(graphics->leftSneakerSR->sprite(), boot);
  EXPECT_EQ(graphics->rightSneakerSR->sprite(), boot);
  graphics->SetPartGraphic(&asset, PlayerGraphics::BodyPart::ballArm);
  // The ball arm has its sprite by now. Taking it out of the asset tests that a null sprite leaves
  // the renderer as it is, for the single part and for full alike.
  asset.ballArm = nullptr;
  graphics->SetPartGraphic(&asset, PlayerGraphics::BodyPart::ballArm);
  graphics->SetPartGraphic(&asset, PlayerGraphics::BodyPart::full);
  graphics->SetPartGraphic(&asset, PlayerGraphics::BodyPart::head);  // no renderer
  EXPECT_EQ(graphics->ballArmSR->sprite(), a) << "a missing sprite keeps the old one";

  PlayerDetails details("Ignored", 1.1f, PlayerDetails::BodyType::thick);
  // The constructor takes a name but leaves playerName empty, while the size is stored as given.
  EXPECT_TRUE(details.playerName.empty());
  EXPECT_EQ(details.playerSize, 1.1f);
  EXPECT_TRUE(details.randomiseMe);
}

TEST_F(PlayerLook, EveryBodyTypeSideBySide) {
  NullBackend& drawn = UseRecordedOffscreen(960, 540);
  OrthoCamera({0, 0.15f}, 1.25f);
  // The characters stand 1.2 apart at -1.8, -0.6, 0.6 and 1.8, evenly about the camera's centre.
  // The order of body types is therefore also the order from left to right.
  float x = -1.8f;
  std::vector<Look*> looks;
  for (int t = 0; t <= 3; ++t) {
    auto type = static_cast<Player::BodyType>(t);
    auto player = PlayerOfBodyType(type);
    ASSERT_TRUE(player);
    looks.push_back(Display(player, x, DisplayTemplatePathFor(Player::BodyTypeName(type))));
    ASSERT_TRUE(looks.back());
    x += 1.2f;
  }
  Step(2);
  // Each body type's face is drawn, with its player's sprite, on screen and left to right.
  std::vector<float> faceX;
  // The picture is for a person to look at; these checks are what lets the test fail by itself
  // when a face is missing, wrong or outside the image.
  for (Look* look : looks) {
    std::optional<DrawRequest> face = DrawnBy(drawn, At(*look, FacePath));
    ASSERT_TRUE(face) << look->player->ShortCode;
    EXPECT_EQ(face->sprite->name(), look->player->ShortCode + "_Normal");
    Vector2 centre = Centre(*face);
    // The corners are in pixels of the 960 by 540 target, so the centre is compared with the image
    // size and not with world positions.
    EXPECT_TRUE(centre.x > 0 && centre.x < 960 && centre.y > 0 && centre.y < 540) << look->player->ShortCode;
    faceX.push_back(centre.x);
  }
  EXPECT_TRUE(std::is_sorted(faceX.begin(), faceX.end()));
  ASSERT_TRUE(render->SaveScreenshot(dataDir / "body_types.png"));
  Keep("body_types.png");
}

TEST_F(PlayerLook, MatchPlayersStandDrawnOnTheCourt) {
  NullBackend& drawn = UseRecordedOffscreen(960, 540);
  // Physics settings and the floor come before the players, so that they have something to stand
  // on from the first simulated step.
  ApplyMatchPhysics();
  CreateCourtFloor();
  auto* spawner = GameObject::Create("Spawner")->AddComponent<ActorSpawner>();
  GameObject* left =
      spawner->SpawnActorAt(UserPlayer::CreateInstance(catalogue->Players.at(0), 0, 1), false, -1.2f, false);
  GameObject* right =
      spawner->SpawnActorAt(UserPlayer::CreateInstance(catalogue->Players.at(1), 0, 1), true, 1.2f, false);
  ASSERT_TRUE(left && right);
  OrthoCamera({0, -2.2f}, 1.6f);
  // 90 steps of 0.02 seconds give the players 1.8 seconds to settle before the last frame is read.
  Step(90, 0.02f);
  // Both players stand drawn on screen, the left one left of the right one, faces showing.
  std::vector<Vector2> faces;
  for (GameObject* actor : {left, right}) {
    // The look sits on a child of the spawned actor, so it is searched for below the root.
    auto* look = actor->GetComponentInChildren<Look>();
    ASSERT_TRUE(look);
    std::optional<DrawRequest> face = DrawnBy(drawn, At(*look, FacePath));
    ASSERT_TRUE(face);
    // rfind from position 0 that returns 0 means "starts with". Only the short code is checked,
    // since the expression is free to differ from Normal after 90 steps of play.
    EXPECT_EQ(face->sprite->name().rfind(look->player->ShortCode + "_", 0), 0u) << face->sprite->name();
    faces.push_back(Centre(*face));
    EXPECT_TRUE(faces.back().x > 0 && faces.back().x < 960 && faces.back().y > 0 && faces.back().y < 540);
  }
  EXPECT_LT(faces[0].x, faces[1].x);
  ASSERT_TRUE(render->SaveScreenshot(dataDir / "match_players.png"));
  Keep("match_players.png");
}

}  // namespace
}  // namespace slamvik::testing
