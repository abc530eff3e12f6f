// The court's and the baskets' pictures: every court and basket model finds its art, the
// floor picture lies on the solid floor, the basket pictures sit on the physics parts and the
// board's picture goes with the board; a court look tints the floor and picks the basket's art set.
#include "src/match/court_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "src/match/backboard_controller.h"
#include "src/match/basket_outlook_controller.h"
#include "src/match/basket_template_builder.h"
#include "src/match/floor_spawner.h"
#include "src/match/match_scenes.h"
#include "src/profile/item_collection.h"
#include "src/shell/sprite_manager.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// Looks up sprites by name, then builds courts and baskets from their real builders and compares
// the world bounds of the pictures with the physics parts. The base set-up has to run first, and
// the content folders are added before a test body asks for a sprite or a model. The geometry
// tests read positions after the object is placed and turned, because both sides of the court
// share the same checks. The look test raises the level-selected event and reads back the floor's
// colours and the basket's active parts, so its steps depend on each other.
class CourtArtTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
  }

  // Searches inactive children too and takes the first picture whose object has exactly this name.
  // A missing name records a failure and returns empty bounds, so the test carries on and its
  // later comparisons may fail as well.
  static Bounds PictureBounds(GameObject& root, const char* name) {
    for (auto* r : root.GetComponentsInChildren<SpriteRenderer>(true))
      if (r->gameObject().name() == name) return r->bounds();
    ADD_FAILURE() << "no picture " << name;
    return {};
  }
};

TEST_F(CourtArtTest, EveryCourtBasketModelAndButtonHasItsArt) {
  ItemCollection* catalogue = ItemCollection::Current();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_FALSE(catalogue->Levels.empty());
  SpriteManager* sprites = SpriteManager::Current();
  for (const auto& court : catalogue->Levels) {
    // The sprite name is the court's short code with the part added, so a new court in the
    // catalogue is checked without a change here.
    for (const char* part : {"_Background", "_Floor"})
      EXPECT_NE(sprites->GetLevelSprite(court->ShortCode + part), nullptr) << court->ShortCode << part;
  }
  // This list is written by hand: a net type added to the game has to be added here before its art
  // is checked.
  for (NetType type :
       {NetType::Simple, NetType::WaterBase, NetType::Large, NetType::SimpleHanging, NetType::SimpleBendedPole})
    for (const char* part : {"_Hoop", "_Backboard", "_Support"})
      EXPECT_NE(sprites->GetBasketSprite(std::string(NetTypeName(type)) + part), nullptr) << NetTypeName(type) << part;
  for (const char* button : {"ButtonLeft", "ButtonRight", "ButtonThrow"})
    EXPECT_NE(sprites->GetMatchControlSprite(button), nullptr) << button;
}

TEST_F(CourtArtTest, TheFloorPictureTopsTheSolidFloorAcrossItsWidthBehindThePlayers) {
  GameObject* root = GameObject::Create("Harbourside");
  CourtArt::AttachCourtPictures(root->transform(), "Harbourside");
  const int floorLayer = SortingLayer::NameToID(CourtArt::FloorLayer);
  // The extremes start on the wrong side of any real position, so the first floor picture replaces
  // them and later ones can only widen the span.
  float top = -1e9f, left = 1e9f, right = -1e9f;
  int floorPictures = 0;
  for (auto* r : root->GetComponentsInChildren<SpriteRenderer>()) {
    // Layer values give the drawing order and ids only identify a layer, so the comparison goes
    // through the values. It covers the background as well as the floor.
    EXPECT_LT(SortingLayer::GetLayerValueFromID(r->sortingLayerID()), SortingLayer::GetLayerValueFromName("Default"))
        << r->gameObject().name() << " is drawn behind the players";
    if (r->sortingLayerID() != floorLayer) continue;
    ++floorPictures;
    Bounds b = r->bounds();
    top = std::max(top, b.max().y);
    left = std::min(left, b.min().x);
    right = std::max(right, b.max().x);
  }
  // Without a floor picture the extremes would still hold their starting values, so the test stops
  // here.
  ASSERT_GT(floorPictures, 0);
  // The top must match within a thousandth either way, while the sides may overhang the solid
  // floor but not fall short of it by more than 0.01.
  EXPECT_NEAR(top, CourtFloorTop, 1e-3f);
  EXPECT_LE(left, -CourtFloorWidth / 2 + 0.01f);
  EXPECT_GE(right, CourtFloorWidth / 2 - 0.01f);
}

TEST_F(CourtArtTest, BasketPicturesSitOnThePhysicsPartsOnEitherSide) {
  const BasketModel model = LoadBasketModel(NetType::Simple);
  for (float turn : {-90.0f, 90.0f}) {  // the right basket, then the left
    GameObject* basket = GameObject::Create("Basket");
    BasketTemplateBuilder::Build(*basket, model);
    basket->transform().SetPosition({turn < 0 ? 20.0f : -20.0f, CourtFloorTop, 0});
    basket->transform().SetRotation(Quaternion::Euler(0, turn, 0));

    // World positions, read after the basket is placed and turned.
    Vector3 front = basket->transform().Find("Rim/RimAnchor/RimFront")->position();
    Vector3 back = basket->transform().Find("Rim/RimAnchor/RimBack")->position();
    Bounds hoop = PictureBounds(*basket, "Hoop");
    EXPECT_NEAR(hoop.center.x, (front.x + back.x) / 2, 0.02f) << turn;
    // The two anchors are the centres of the rim's ends, so one radius is added at each side. Ends
    // 1.0 apart with a radius of 0.05 would give 1.1, and the picture must then be at least 1.1
    // and less than 1.265 wide. The absolute value is needed because front and back swap order
    // between the two sides.
    const float rim = std::fabs(front.x - back.x) + 2 * model.hoop.rimRadius;
    EXPECT_GE(hoop.size.x, rim) << "the picture's rim spans the physics rim";
    EXPECT_LT(hoop.size.x, rim * 1.15f);
    EXPECT_GT(hoop.max().y, front.y) << "the rim is at the picture's top";

    Vector3 board = basket->transform().Find("Backboard/BackboardIntact")->position();
    Bounds picture = PictureBounds(*basket, "Backboard");
    EXPECT_NEAR(picture.center.x, board.x, 0.01f) << turn;
    EXPECT_NEAR(picture.center.y, board.y, 0.01f) << turn;
    EXPECT_NEAR(picture.size.y, model.backboard.height, 0.05f);

    Bounds support = PictureBounds(*basket, "Support");
    EXPECT_NEAR(support.min().y, CourtFloorTop, 0.01f) << "the post stands on the floor";
    // The baskets stand at x = 20 and x = -20, so the distance from the court's centre puts the
    // post behind the board on both sides.
    EXPECT_GT(std::fabs(support.center.x), std::fabs(board.x)) << "behind the board";

    auto* controller = basket->GetComponentInChildren<BackboardController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->ShatterBackBoard());
    // This search leaves out inactive objects, unlike PictureBounds, so a hidden picture is simply
    // not found.
    bool shown = false;
    for (auto* r : basket->GetComponentsInChildren<SpriteRenderer>())
      shown = shown || r->gameObject().name() == "Backboard";
    EXPECT_FALSE(shown) << "a shattered board hides its picture";
    // The frame lets the destruction take effect before the basket for the other side is built.
    Destroy(basket);
    Step();
  }
}

TEST_F(CourtArtTest, ACourtLookTintsTheFloorAndPicksTheBasketsArtSet) {
  GameObject* court = GameObject::Create("Harbourside");
  CourtArt::AttachCourtPictures(court->transform(), "Harbourside");
  GameObject::Create("GameplayController")->AddComponent<FloorSpawner>();
  GameObject* basket = GameObject::Create("Basket");
  BasketTemplateBuilder::Build(*basket, LoadBasketModel(NetType::Simple));
  auto* outlook = basket->GetComponent<BasketOutlookController>();
  ASSERT_NE(outlook, nullptr);
  // The three sets are the ones named in the expectations below: Court, Beach and Tutorial.
  ASSERT_EQ(outlook->setsOfBasketComponents.size(), 3u);
  Step();

  // Collects the distinct colours of the floor's pictures, inactive ones included, as rounded 0 to
  // 255 channels without alpha. Comparing with a one-element set therefore also proves that the
  // pictures share one tint.
  auto floorColours = [court] {
    std::set<std::string> colours;
    GameObject* floor = &court->transform().Find(CourtArt::FloorArtName)->gameObject();
    for (auto* r : floor->GetComponentsInChildren<SpriteRenderer>(true)) {
      Color c = r->color();
      colours.insert(std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) + "," +
                     std::to_string(std::lround(c.b * 255)));
    }
    return colours;
  };
  // Joins the names of the sets whose parts are all switched on, so two sets shown together would
  // read as "CourtBeach" and fail the comparison. An empty set does not count as shown.
  auto shownSets = [outlook] {
    std::string shown;
    for (const auto& set : outlook->setsOfBasketComponents) {
      bool all = !set.basketComponents.empty();
      for (const auto& part : set.basketComponents) all = all && part->activeSelf();
      if (all) shown += set.name;
    }
    return shown;
  };
  EXPECT_EQ(floorColours(), std::set<std::string>{"255,255,255"}) << "untinted until a look is chosen";
  EXPECT_EQ(shownSets(), "Court");

  // Tutorial keeps Street's floor, 122,197,158, but brings its own baskets. Green changes the
  // floor to 177,164,159 but keeps Beach's baskets; placed after City it would have to expect
  // Court. Moving a row can change what these two should show.
  struct Case {
    LevelSelection look;
    const char* floor;
    const char* baskets;
  };
  // In this order: Green and Tutorial keep what the look before them set.
  const Case cases[] = {
      {LevelSelection::Beach, "245,244,159", "Beach"},       {LevelSelection::Street, "122,197,158", "Court"},
      {LevelSelection::Tutorial, "122,197,158", "Tutorial"}, {LevelSelection::Forest, "177,164,159", "Court"},
      {LevelSelection::Beach, "245,244,159", "Beach"},       {LevelSelection::Green, "177,164,159", "Beach"},
      {LevelSelection::City, "245,244,159", "Court"},
  };
  for (const Case& c : cases) {
    // No frame runs between the event and the checks, so the listeners must apply the look during
    // the raise itself.
    LevelSelectButton::onLevelSelected.Raise(c.look);
    EXPECT_EQ(floorColours(), std::set<std::string>{c.floor}) << LevelSelectionName(c.look);
    EXPECT_EQ(shownSets(), c.baskets) << LevelSelectionName(c.look);
  }

  // The basket is gone before the next look is raised, while the floor still has to take Street's
  // tint.
  Destroy(basket);
  Step();
  LevelSelectButton::onLevelSelected.Raise(LevelSelection::Street);
  EXPECT_EQ(floorColours(), std::set<std::string>{"122,197,158"}) << "a destroyed basket no longer listens";
}

}  // namespace
}  // namespace slamvik::testing
