// The item drawers built from their layouts over the shipped catalogue and baked sheets: each
// layer's sprite, colour and material by item and flags.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/core/resources.h"
#include "engine/culture/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/ui_accessory_set_controller.h"
#include "src/lockerroom/ui_basketball_controller.h"
#include "src/lockerroom/ui_boots_controller.h"
#include "src/lockerroom/ui_emblem_controller.h"
#include "src/lockerroom/ui_jersey_controller.h"
#include "src/lockerroom/ui_pants_controller.h"
#include "src/lockerroom/ui_player_face_controller.h"
#include "src/profile/item_collection.h"
#include "src/shell/color_utils.h"
#include "src/shell/sprite_manager.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

// The colour expected of a layer that was cleared and had no sprite to draw.
constexpr Color Transparent{0, 0, 0, 0};

// Fixture for the drawers. A test makes a drawer with Make, sets its item and flags, calls Draw,
// and then looks up single layers by path to compare sprite, colour and material. A change to the
// item or flags shows only after another Draw.
class ItemDrawersTest : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    ui::UiLayout::Forget();
    // Done before any drawer is made, since the layouts contain the locker room's own component
    // types.
    RegisterLockerRoomLayoutTypes();
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    LookTest::TearDown();
  }
  // Builds the drawer from its template and returns its T component. A missing template is
  // recorded as a failure and gives null, so tests that go on to use the drawer assert on the
  // pointer first.
  template <class T>
  T* Make(const char* kind) {
    auto t = Resources::LoadTemplate(std::string(DrawerTemplatePrefix) + kind);
    EXPECT_TRUE(t) << kind;
    if (!t) return nullptr;
    GameObject* go = Instantiate(*t);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The layer's image; a stand-in (and a failure) when the layout lacks it.
  static ui::Image& Layer(UIItemController& drawer, const char* path) {
    // The path goes through the children by name, separated by slashes, as in
    // "Jersey/BaseMask/OverlayL".
    GameObject* go = ui::FindByPath(drawer.gameObject(), path);
    ui::Image* image = go ? go->GetComponent<ui::Image>() : nullptr;
    EXPECT_NE(image, nullptr) << path;
    return image ? *image : *ui::RectTransform::Create("missing").gameObject().AddComponent<ui::Image>();
  }
  // The k-th baked boots sprite, as a stand-in picture for any layer.
  std::shared_ptr<Sprite> AnySprite(int k = 0) const {
    auto it = sprites->BootSprites.begin();
    // The index wraps round, so two values of k can give the same sprite when there are few. A
    // test that needs two different ones has to check that. At least one boots sprite must be
    // loaded.
    std::advance(it, k % static_cast<int>(sprites->BootSprites.size()));
    return it->second;
  }
};

// Makes each drawer once and checks that the layout filled the references the code uses later. An
// unbound part would otherwise show up only when a draw reaches it.
TEST_F(ItemDrawersTest, EveryDrawerLayoutBuildsBoundToItsParts) {
  EXPECT_NE(Make<UIJerseyController>("Jersey")->slamvikLogo.get(), nullptr);
  EXPECT_NE(Make<UIJerseyController>("Jersey")->playerNumberLabel.get(), nullptr);
  EXPECT_NE(Make<UIPantsController>("Pants")->lockedPanel.get(), nullptr);
  EXPECT_NE(Make<UIBootsController>("Boots")->lockedPanel.get(), nullptr);
  EXPECT_NE(Make<UIEmblemController>("Emblem")->lockedPanel.get(), nullptr);
  EXPECT_NE(Make<UIAccessorySetController>("AccessorySet"), nullptr);
  auto* ball = Make<UIBasketballController>("Basketball");
  ASSERT_NE(ball, nullptr);
  EXPECT_NE(ball->shineEffect.get(), nullptr);
  EXPECT_NE(ball->particleEffectContainer.get(), nullptr);
  auto* face = Make<UIPlayerFaceController>("Player");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->faceRectTransforms.size(), 2u);
  // The list's type is spelled out because the two pointers have different classes, and a plain
  // braced list could not settle on their common base.
  for (auto* drawer : std::initializer_list<UIItemController*>{face, ball}) {
    EXPECT_TRUE(drawer->grayScaleMaterial) << "Materials/UIGrey";
    EXPECT_TRUE(drawer->defaultMaterial) << "Materials/UIDefault";
  }
  EXPECT_FALSE(Resources::LoadTemplate("Prefabs/UIKit")) << "kits draw through their parts";
}

// The placing rule, one row per case: sprite or none, grey or not, grey material set or not.
TEST_F(ItemDrawersTest, PlacingSetsSpriteColourAndMaterialByMode) {
  auto* drawer = Make<UIBootsController>("Boots");
  ASSERT_NE(drawer, nullptr);
  // Both materials are kept aside, because the loop takes the grey one away from the drawer for
  // some rows and has to compare with it afterwards.
  const auto grey = drawer->grayScaleMaterial, normal = drawer->defaultMaterial;
  const Color red{1, 0, 0, 0.5f};
  // The grey of pure red: 0.299 * 1 + 0 for green + 0 for blue. Grey mode also makes the colour
  // opaque, so red's alpha of 0.5 becomes 1 in the grey rows.
  const float g = 0.299f;
  struct Case {
    bool sprite, grayscale, greyMaterialSet;
    Color colour;
    std::shared_ptr<Material> material;
  };
  // The rows depend on their order, because all of them draw on the same image. The third expects
  // the grey material left by the second, and the last still expects it although grey is off,
  // since without a sprite the material is not touched. The last row must also lose the sprite the
  // third one set.
  const Case cases[] = {
      {true, false, true, red, normal},
      {true, true, true, {g, g, g, 1}, grey},
      {true, true, false, {g, g, g, 1}, grey},  // no grey material: the one before stays
      {false, false, true, red, grey},          // no sprite: colour only
  };
  for (const Case& c : cases) {
    drawer->drawGrayscale = c.grayscale;
    drawer->grayScaleMaterial = c.greyMaterialSet ? grey : nullptr;
    drawer->AssignSpriteToImage("Boot1", c.sprite ? AnySprite() : nullptr, red);
    ui::Image& image = Layer(*drawer, "Boot1");
    EXPECT_EQ(image.sprite() != nullptr, c.sprite);
    EXPECT_NEAR(image.color().r, c.colour.r, 1e-5f);
    EXPECT_NEAR(image.color().a, c.colour.a, 1e-5f);
    EXPECT_EQ(image.material(), c.material);
  }
  // Four assignments to the same layer must leave one entry, not four.
  EXPECT_EQ(drawer->imageObjects.size(), 1u) << "each image once";
  drawer->AssignSpriteToImage("NoSuchLayer", AnySprite(), red);
  EXPECT_EQ(drawer->imageObjects.size(), 1u) << "a missing child is skipped";
}

TEST_F(ItemDrawersTest, BootsInGreyAreGreyAndOpaqueWhileClearedLayersStayTransparent) {
  auto* drawer = Make<UIBootsController>("Boots");
  ASSERT_NE(drawer, nullptr);
  auto boots = catalogue->Boots.front();
  // The sprite has to exist, or the layers would merely be cleared and the grey checks below would
  // fail for the wrong reason.
  ASSERT_TRUE(sprites->GetBootsSprite(boots->ShortCode));
  drawer->item = boots;
  drawer->drawGrayscale = true;
  drawer->drawLocked = true;
  drawer->Draw();
  for (const char* layer : {"Boot1", "Boot2"}) {
    Color c = Layer(*drawer, layer).color();
    EXPECT_EQ(c.a, 1) << layer;
    EXPECT_EQ(c.r, c.g) << layer;
  }
  EXPECT_TRUE(drawer->lockedPanel->activeSelf());
  // A copy, so that changing the code does not alter the catalogue's own boots, which are shared.
  auto unknown = std::make_shared<Boots>(*boots);
  unknown->ShortCode = "NoSuchBoots";
  drawer->item = unknown;
  // Grey is still on for this draw. Turning the cleared colour grey would make it opaque black, so
  // a layer without a sprite has to skip that step. The first pair's sprite must be gone as well.
  drawer->Draw();
  EXPECT_EQ(Layer(*drawer, "Boot1").sprite(), nullptr);
  EXPECT_EQ(Layer(*drawer, "Boot1").color(), Transparent) << "cleared, and no sprite to draw";
}

// One jersey is drawn twice, first as part of a kit and then plain, with the same drawer. The
// second draw has to undo the emblem, logo and number of the first.
TEST_F(ItemDrawersTest, AKitJerseyShowsEmblemLogoAndNumberAndAPlainOneNone) {
  auto* drawer = Make<UIJerseyController>("Jersey");
  ASSERT_NE(drawer, nullptr);
  auto emblem = catalogue->Emblems.front();
  auto jersey = std::make_shared<Jersey>(*catalogue->Jerseys.front());
  jersey->Overlay = 1;
  jersey->ColorOverlay = 0xFF0000;
  jersey->Emblem = emblem->Id;
  jersey->KitItem = true;
  // Emblem sprites are stored under the short code in capitals, so the check converts it in the
  // same way. Both this and the overlay are asserted first, since the layer checks mean nothing
  // without their sprites.
  ASSERT_TRUE(sprites->GetTeamEmblemSprite(Culture::ToUpper(emblem->ShortCode))) << emblem->ShortCode;
  ASSERT_TRUE(sprites->GetJerseySprite("JerseyOverlay1"));
  drawer->item = jersey;
  drawer->Draw();
  EXPECT_EQ(drawer->playerNumberLabel->text(), "99");
  EXPECT_TRUE(drawer->slamvikLogo->gameObject().activeSelf());
  EXPECT_NE(Layer(*drawer, "Jersey/JerseyEmblem").sprite(), nullptr);
  // 0xFF0000 holds red in the top byte, which gives (1, 0, 0) with full alpha.
  EXPECT_EQ(Layer(*drawer, "Jersey/BaseMask/OverlayL").color(), Color(1, 0, 0, 1));
  EXPECT_EQ(Layer(*drawer, "Jersey/BaseMask").color(), ColorUtils::ColorFromInt(jersey->ColorBase));

  // The drawer holds this same object, so changing its fields is enough and the item need not be
  // set again.
  jersey->KitItem = false;
  jersey->Emblem = -5;  // unknown: the emblem of the last draw is kept, but a plain jersey shows none
  drawer->Draw();
  EXPECT_EQ(drawer->playerNumberLabel->text(), "");
  EXPECT_FALSE(drawer->slamvikLogo->gameObject().activeSelf());
  EXPECT_EQ(Layer(*drawer, "Jersey/JerseyEmblem").color(), Transparent);
  // The sprite is still remembered by the drawer although the layer is transparent: hiding the
  // emblem and forgetting it are two different things.
  EXPECT_NE(drawer->emblemSprite, nullptr);
}

TEST_F(ItemDrawersTest, PantsWithoutTheirOverlaySpriteShowBothOverlaysTransparent) {
  auto* drawer = Make<UIPantsController>("Pants");
  ASSERT_NE(drawer, nullptr);
  auto pants = std::make_shared<Pants>(*catalogue->Pants.front());
  pants->LegOverlay1 = 1;
  // Red and blue full and green none, which is (1, 0, 1) on the overlay.
  pants->ColorLegOverlay1 = 0xFF00FF;
  drawer->item = pants;
  drawer->Draw();
  EXPECT_EQ(Layer(*drawer, "Shorts/OverlayL").color(), Color(1, 0, 1, 1));
  // There is no sprite for overlay 999. The redraw must take the earlier overlay off both sides,
  // while the shorts keep their base colour.
  pants->LegOverlay1 = 999;
  drawer->Draw();
  for (const char* side : {"Shorts/OverlayL", "Shorts/OverlayR"}) {
    EXPECT_EQ(Layer(*drawer, side).sprite(), nullptr) << side;
    EXPECT_EQ(Layer(*drawer, side).color(), Transparent) << side;
  }
  EXPECT_EQ(Layer(*drawer, "Shorts").color(), ColorUtils::ColorFromInt(pants->ColorBase));
}

// Follows the search for an emblem's sprite from the code with the variant, to the code with 1, to
// the bare code. Each step is reached by choosing or erasing the entries before it.
TEST_F(ItemDrawersTest, EmblemsTakeTheirVariantThenTheFirstThenThePlainSpriteAndDefaultStaysGrey) {
  auto* drawer = Make<UIEmblemController>("Emblem");
  ASSERT_NE(drawer, nullptr);
  std::shared_ptr<const Sprite> a = AnySprite(0), b = AnySprite(1);
  // With equal sprites the cases below could not tell which entry was used.
  ASSERT_NE(a, b);
  sprites->TeamEmblemSprites["FIX2"] = AnySprite(0);
  sprites->TeamEmblemSprites["FIX1"] = AnySprite(1);
  auto emblem = std::make_shared<Emblem>();
  emblem->ShortCode = "FIX";
  drawer->item = emblem;
  struct Case {
    int variant;
    std::shared_ptr<const Sprite> expected;
  };
  // Variant 2 finds FIX2 directly. Variant 7 has no entry of its own and falls back to FIX1.
  for (const Case& c : {Case{2, a}, Case{7, b}}) {
    drawer->variant = c.variant;
    drawer->Draw();
    EXPECT_EQ(Layer(*drawer, "Emblem").sprite(), c.expected) << c.variant;
  }
  // The variant is still 7, so with FIX1 gone too only the bare code FIX is left to find.
  sprites->TeamEmblemSprites.erase("FIX1");
  sprites->TeamEmblemSprites["FIX"] = AnySprite(0);
  drawer->Draw();
  EXPECT_EQ(Layer(*drawer, "Emblem").sprite(), a) << "the team emblem itself";
  EXPECT_EQ(Layer(*drawer, "Emblem").color(), Color(1, 1, 1, 1));

  emblem->FirstName = "DEFAULT";
  drawer->Draw();
  EXPECT_EQ(Layer(*drawer, "Emblem").color(), UIEmblemController::DefaultEmblemGrey);
  // A copy with another name and the same code, so the name is all that differs. The grey belongs
  // to the drawer once it was set, and a new item does not bring white back.
  auto other = std::make_shared<Emblem>(*emblem);
  other->FirstName = "Lions";
  drawer->item = other;
  drawer->Draw();
  EXPECT_EQ(Layer(*drawer, "Emblem").color(), UIEmblemController::DefaultEmblemGrey) << "kept for later draws";
}

// The flip is applied to the first child even when no item is set, so a drawer can be turned
// before it has anything to show.
TEST_F(ItemDrawersTest, AnEmblemDrawerFlipsWithoutAnItem) {
  auto* drawer = Make<UIEmblemController>("Emblem");
  ASSERT_NE(drawer, nullptr);
  Transform& first = *drawer->transform().GetChild(0);
  // Uneven values show that only the sign of x changes. A flip that wrote -1 would lose the 2, and
  // turning back must give 2 again and leave y and z alone.
  first.SetLocalScale({2, 3, 1});
  drawer->drawFlipped = true;
  drawer->Draw();
  EXPECT_EQ(first.localScale(), Vector3(-2, 3, 1));
  drawer->drawFlipped = false;
  drawer->Draw();
  EXPECT_EQ(first.localScale(), Vector3(2, 3, 1));
}

TEST_F(ItemDrawersTest, AccessorySocksGoOnBothFeet) {
  auto* drawer = Make<UIAccessorySetController>("AccessorySet");
  ASSERT_NE(drawer, nullptr);
  // A new set with only the socks and the left arm filled in. The right leg keeps its accessory at
  // 0, which the last check relies on.
  auto set = std::make_shared<AccessorySet>();
  set->SockType = 2;
  set->SockCol = 0xFF00FF;
  set->LeftArmAccessory = 1;
  set->LeftArmAccessoryCol = 0xFF0000;
  drawer->item = set;
  drawer->Draw();
  EXPECT_EQ(Layer(*drawer, "SockLeft").color(), Color(1, 0, 1, 1));
  // There is one sock type for both feet, so the two layers must share the very same sprite.
  EXPECT_EQ(Layer(*drawer, "SockRight").sprite(), Layer(*drawer, "SockLeft").sprite());
  EXPECT_NE(Layer(*drawer, "LeftArm").sprite(), nullptr);
  EXPECT_EQ(Layer(*drawer, "RightLeg").color(), Transparent) << "accessory 0 is none";
}

// Golden balls gain their shine two frame ends after a draw and keep it over redraws; a plain
// ball loses it.
TEST_F(ItemDrawersTest, AGoldenBallShinesAndKeepsItsShineOverRedraws) {
  auto* drawer = Make<UIBasketballController>("Basketball");
  ASSERT_NE(drawer, nullptr);
  auto golden = std::make_shared<Basketball>(*catalogue->Basketballs.front());
  golden->GoldenEffect = true;
  // Copied from the golden ball with only the flag changed, so any difference in the shine comes
  // from the flag.
  auto plain = std::make_shared<Basketball>(*golden);
  plain->GoldenEffect = false;
  drawer->item = golden;
  drawer->Draw();
  EXPECT_EQ(Layer(*drawer, "Ball").color(), Color(1, 1, 1, 1));
  EXPECT_FALSE(drawer->shineEffect->activeSelf());
  // Three frames cover the two frame ends the shine waits for, with one to spare.
  Step(3);
  EXPECT_TRUE(drawer->shineEffect->activeSelf());
  drawer->Draw();
  Step(3);
  EXPECT_TRUE(drawer->shineEffect->activeSelf()) << "a golden ball keeps its shine";
  drawer->item = plain;
  drawer->Draw();
  // Checked without stepping a frame: the shine goes off within the draw itself, while switching
  // it on is delayed.
  EXPECT_FALSE(drawer->shineEffect->activeSelf());
  EXPECT_FALSE(drawer->goldEffect->activeSelf()) << "never switched on by a draw";
}

// Draws a face in grey with the pivot offset, then draws again with no item, which must leave the
// face layer empty.
TEST_F(ItemDrawersTest, TheFaceDrawerClearsToTransparentInGreyAndSetsThePivot) {
  auto* drawer = Make<UIPlayerFaceController>("Player");
  ASSERT_NE(drawer, nullptr);
  auto player = catalogue->Players.front();
  drawer->item = player;
  drawer->drawGrayscale = true;
  drawer->usePivotOffset = true;
  drawer->Draw();
  EXPECT_TRUE(drawer->faceDrawn);
  ASSERT_NE(drawer->face, nullptr) << player->ShortCode << "_Normal";
  ui::Image& face = Layer(*drawer, "Face");
  EXPECT_EQ(face.color().a, 1);
  EXPECT_EQ(face.material(), drawer->grayScaleMaterial);
  // This player has no glasses sprite. In grey mode the cleared colour must not be made opaque, or
  // a black patch would cover the face.
  EXPECT_EQ(Layer(*drawer, "Glasses").color(), Transparent) << "a layer without a sprite is no black box";
  const Vector2 pivot = face.rectTransform().pivot();
  // The centre of the sprite's bounds, measured from the sprite's own pivot. The image's pivot
  // moves against it by its share of the width: for a sprite 2 wide with its centre at 0.2 that is
  // 0.5 - 0.5 * 0.2 / 1 = 0.4, and a centred sprite keeps 0.5.
  const Vector2 c = (drawer->face->localMin() + drawer->face->localMax()) * 0.5f;
  EXPECT_NEAR(pivot.x, 0.5f - 0.5f * c.x / (drawer->face->size().x * 0.5f), 1e-4f);
  EXPECT_EQ(face.transform().localPosition(), UIPlayerFaceController::PivotOffsetPosition);
  EXPECT_TRUE(drawer->imageObjects.empty()) << "the face drawer records no image";

  // Drawing with no item is allowed and clears what the last draw left. `face` is still the same
  // image, so it can be read again without a new lookup.
  drawer->item = nullptr;
  drawer->Draw();
  EXPECT_FALSE(drawer->faceDrawn);
  EXPECT_EQ(face.sprite(), nullptr);
}

}  // namespace
}  // namespace slamvik::testing
