// Item, player and kit cards from their layouts over the shipped catalogue and sheets, and
// cards.png: every kind plain, grey, locked and as a pack card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/kit_card_controller.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/lockerroom/training_level_controller.h"
#include "src/lockerroom/ui_player_face_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/color_utils.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

// Each test builds cards from their layouts under one canvas, hands them an item, player or kit,
// calls Draw, and reads labels, sprites and overlays back from the controller's parts. The
// holder's profile decides what is owned, and so what is drawn locked, while the catalogue
// supplies the items. Tests change ownership through the holder or its profile and then look at
// the card again. Counting labels and filling bars move with time, so those tests step the clock
// before checking final values.
class CardsTest : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    ui::UiLayout::Forget();
    // The layouts refer to locker room components by type name, so the types are registered before
    // the first card is built.
    RegisterLockerRoomLayoutTypes();
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    // The scaler below follows the screen size, so a fixed size keeps the cards' scale the same on
    // every run.
    Screen::SetSize(1280, 720);
    GameObject* go = GameObject::Create("Canvas");
    canvas = go->AddComponent<ui::Canvas>();
    go->AddComponent<ui::CanvasScaler>()->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    LookTest::TearDown();
  }
  // Builds the layout under the canvas at the given anchored position and returns the T found on
  // its root. The result is null if the build fails or the root has no T, so check it before use.
  template <class T>
  T* Card(const char* layout, Vector2 at = {}) {
    GameObject* go = ui::UiLayout::Build(std::string("UI/Cards/") + layout, &canvas->transform());
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns a pointer. The next line handles the null.
    EXPECT_NE(go, nullptr) << layout << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
    if (!go) return nullptr;
    go->GetComponent<ui::RectTransform>()->SetAnchoredPosition(at);
    return go->GetComponent<T>();
  }
  static std::string TextOf(const Ref<ui::Text>& t) { return t ? t->text() : "<none>"; }
  // Returns the first catalogue player whose id is not in the profile, or null if all are owned,
  // which is why callers assert the result.
  std::shared_ptr<Player> UnownedPlayer() const {
    for (const auto& p : catalogue->Players)
      if (!holder->ProfileData->userPlayers.count(p->Id)) return p;
    return nullptr;
  }
  MainGameDataHolder* holder = nullptr;
  ui::Canvas* canvas = nullptr;
};

TEST_F(CardsTest, EveryCardLayoutBuildsWithItsParts) {
  auto* item = Card<ItemCardController>("ItemCard");
  ASSERT_NE(item, nullptr);
  EXPECT_NE(item->itemDrawerContainer.get(), nullptr);
  EXPECT_NE(item->purchaseCost.get(), nullptr);
  auto* player = Card<PlayerItemCardController>("PlayerCard");
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->packCard);
  EXPECT_NE(player->faceController.get(), nullptr);
  EXPECT_NE(player->trainingLevelController.get(), nullptr);
  // The same controller class as the player card. The layout sets packCard, and that flag is what
  // differs here.
  auto* pack = Card<PlayerItemCardController>("PackPlayerCard");
  ASSERT_NE(pack, nullptr);
  EXPECT_TRUE(pack->packCard);
  auto* kit = Card<KitCardController>("KitCard");
  ASSERT_NE(kit, nullptr);
  EXPECT_NE(kit->uiJerseyController.get(), nullptr);
  EXPECT_NE(kit->uiBootsController.get(), nullptr);
}

TEST_F(CardsTest, APlayerCardWithoutAPlayerAsksForOne) {
  auto* card = Card<PlayerItemCardController>("PlayerCard");
  ASSERT_NE(card, nullptr);
  // No item has been set, so this draws the empty state: the prompt for a name, the common
  // background, and the silhouette in place of the face.
  card->Draw();
  EXPECT_EQ(TextOf(card->playerNameLabel), PlayerItemCardController::ChooseText);
  EXPECT_EQ(TextOf(card->playerRatingLabel), "");
  EXPECT_EQ(TextOf(card->playerHeightLabel), "");
  EXPECT_EQ(card->bg->sprite(), card->common);
  EXPECT_EQ(TextOf(card->trainingLevelController->playerQuantity), "-");
  EXPECT_FLOAT_EQ(card->trainingLevelController->progressBar->fillAmount(), TrainingLevelController::ResetFill);
  EXPECT_TRUE(card->sillhouette->activeSelf());
  EXPECT_FALSE(card->faceController->gameObject().activeSelf());
}

TEST_F(CardsTest, AnUnownedPlayerShowsTheLevelOneRatingLocked) {
  auto player = UnownedPlayer();
  ASSERT_TRUE(player);
  auto* card = Card<PlayerItemCardController>("PlayerCard");
  ASSERT_NE(card, nullptr);
  card->item = player;
  card->Draw();
  // The arguments after the player are the cards held and the training level. The expected rating
  // is computed from the catalogue player, so it follows changes to the shipped stats.
  auto preview = UserPlayer::CreateInstance(player, 1, 1);
  EXPECT_EQ(TextOf(card->playerRatingLabel), std::to_string(preview->GetAverageStats()));
  EXPECT_EQ(TextOf(card->playerHeightLabel), player->GetHeight());
  EXPECT_TRUE(card->lockedOverlay->activeSelf());
  EXPECT_FALSE(card->GetComponent<DragCard>()->enabled());
  EXPECT_TRUE(card->faceController->faceDrawn);

  // Unlocking it elsewhere reaches the card.
  holder->AddPlayerQuantity(player, 1);
  // Neither Draw nor a frame step comes between, so the card must have updated itself during the
  // AddPlayerQuantity call.
  EXPECT_FALSE(card->lockedOverlay->activeSelf());
  EXPECT_TRUE(card->GetComponent<DragCard>()->enabled());

  card->SetGreyscale(true);
  const int rarity = player->Rarity;
  // Rarity 3 takes the elite sprite, 2 the rare one, and anything else the common one.
  EXPECT_EQ(card->bg->sprite(), rarity == 3 ? card->elite_grey : rarity == 2 ? card->rare_grey : card->common_grey);
  card->HighlightCard(true);
  EXPECT_EQ(card->bevel->color().a, 1);
}

// A pack card that has just won 3 cards of a player holding 5 counts 2 up to 5 in 0.75 s.
TEST_F(CardsTest, APackCardCountsTheCardsJustWon) {
  holder->enableGatchaSystem = true;
  auto player = UnownedPlayer();
  ASSERT_TRUE(player);
  holder->AddPlayerQuantity(player, 5);
  auto owned = holder->ProfileData->userPlayers.at(player->Id);
  // The numbers below rest on exactly 5 cards held: 5 less the 3 just won gives the starting 2.
  ASSERT_EQ(owned->Quantity, 5);
  auto* card = Card<PlayerItemCardController>("PackPlayerCard");
  ASSERT_NE(card, nullptr);
  card->item = player;
  card->increase = 3;
  card->Draw();
  ui::Text& quantity = *card->trainingLevelController->playerQuantity;
  const std::string needed = " / " + std::to_string(owned->UpgradeQuantity);
  EXPECT_EQ(quantity.text(), "2" + needed);
  EXPECT_TRUE(card->trainingLevelController->gameObject().activeSelf()) << "card-collection mode";
  // After 0.3 s the 0.75 s count is still under way, so 5 must not show yet. The next 0.5 s brings
  // the total to 0.8 s, just past the end.
  StepSeconds(0.3f);
  EXPECT_NE(quantity.text(), "5" + needed);
  StepSeconds(0.5f);
  EXPECT_EQ(quantity.text(), "5" + needed);
  EXPECT_FALSE(card->lockedOverlay->activeSelf());
}

// The bar's edge cases, one row each: start clamps, and the top level that needs no cards.
TEST_F(CardsTest, TheTrainingBarClampsItsStartAndHasNothingToOfferAtTheTop) {
  auto* card = Card<PlayerItemCardController>("PlayerCard");
  ASSERT_NE(card, nullptr);
  TrainingLevelController& bar = *card->trainingLevelController;
  struct Case {
    int held, needed, increase;
    const char* firstText;
    float finalFill;
    bool upgrade;
  };
  // The first text is held minus increase, kept within 0 and 1000: 2 - 5 gives 0, and 1500 - 3 =
  // 1497 gives 1000. The final fill is held / needed, so 2 / 10 is 0.2, except that a need of 0
  // counts as full. An upgrade takes a need above 0 and at least that many cards held; the last
  // row meets it exactly.
  const Case cases[] = {
      {2, 10, 5, "0 / 10", 0.2f, false},         // more won than held: from 0
      {1500, 10, 3, "1000 / 10", 150.0f, true},  // capped start; the fill is not clamped
      {4, 0, 1, "3 / 0", 1.0f, false},           // the top level: full, no upgrade
      {10, 10, 0, "10 / 10", 1.0f, true},
  };
  for (const Case& c : cases) {
    auto player = UserPlayer::CreateInstance(catalogue->Players.front(), c.held, 1);
    player->Quantity = c.held;
    // Set after CreateInstance so that the row's own need applies, whatever the instance was
    // created with.
    player->UpgradeQuantity = c.needed;
    bar.SetIncrease(player, c.increase);
    EXPECT_EQ(bar.playerQuantity->text(), c.firstText) << c.held;
    StepSeconds(bar.lerpSpeed + 0.1f);
    // The image reports a fill of at most 1, so the row with 150 is compared as 1.
    EXPECT_NEAR(bar.progressBar->fillAmount(), std::min(c.finalFill, 1.0f), 1e-4f) << c.held;
    EXPECT_EQ(bar.UpgradeAvailable(), c.upgrade) << c.held;
  }
  // With no player the bar goes back to its empty state, even though the last row had left an
  // upgrade on offer.
  bar.SetPlayer(nullptr);
  EXPECT_FALSE(bar.UpgradeAvailable());
  EXPECT_EQ(bar.playerQuantity->text(), "-");
}

TEST_F(CardsTest, ItemCardsShowTheirPriceNameAndBackground) {
  auto* card = Card<ItemCardController>("ItemCard");
  ASSERT_NE(card, nullptr);
  // A copy, because the edits below would otherwise change the jersey that the catalogue shares
  // with everything else.
  auto jersey = std::make_shared<Jersey>(*catalogue->Jerseys.front());
  jersey->FirstName = "Night Owls";
  jersey->UnlockCost = 0;
  jersey->Rarity = 1;
  card->item = jersey;
  card->Draw();
  using Currency = ItemPurchaseSettings::PurchaseCurrency;
  // The currency comes from the catalogue's settings, so the test asks for it and lets the
  // expectations follow.
  const Currency currency = catalogue->ItemPurchaseSettings.GetPurchaseCurrency(*jersey);
  EXPECT_EQ(card->gold->activeSelf(), currency == Currency::coins);
  // The "#,#" number format writes nothing for zero, so a free item shows text only when it is
  // paid for with an advert.
  EXPECT_EQ(card->purchaseCost->text(), currency == Currency::advert ? "FREE!" : "") << "\"#,#\" of 0";
  EXPECT_EQ(card->itemLabel->text(), "NIGHT OWLS");
  ASSERT_EQ(card->itemDrawerContainer->transform().childCount(), 1);
  EXPECT_NE(card->itemDrawerContainer->transform().GetChild(0)->gameObject().GetComponent<UIItemController>(), nullptr);
  jersey->UnlockCost = 12500;
  card->Draw();
  if (currency != Currency::advert) {
    EXPECT_EQ(card->purchaseCost->text(), "12,500");
  }
  // A frame passes before counting, so that a drawer removed at the end of the frame no longer
  // counts as a child.
  Step(1);
  EXPECT_EQ(card->itemDrawerContainer->transform().childCount(), 1) << "a redraw replaces the drawer";

  // The trim colour before any change. A near-white card colour must keep it, and 0x3366CC must
  // then replace it.
  const Color trim = card->bgTrim->color();
  jersey->CardColor = 0xF8F8F8;  // near white: left alone
  card->DrawBackground();
  EXPECT_EQ(card->bgTrim->color(), trim);
  jersey->CardColor = 0x3366CC;
  card->DrawBackground();
  EXPECT_EQ(card->bgTrim->color(), ColorUtils::ColorFromInt(0x3366CC));
}

TEST_F(CardsTest, ACardWithoutADrawerTemplateIsStillPricedAndLocked) {
  auto* card = Card<ItemCardController>("ItemCard");
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(catalogue->Kits.empty());
  Log::SetEchoToStderr(false);
  // A kit is an item that has no drawer of its own, so the container stays empty and the label
  // blank, but price and lock must still be drawn.
  card->item = catalogue->Kits.front();
  card->Draw();
  EXPECT_EQ(card->itemDrawerContainer->transform().childCount(), 0);
  EXPECT_EQ(card->itemLabel->text(), "");
  // Which currency applies is up to the catalogue, so any one of the three icons will do.
  EXPECT_TRUE(card->gold->activeSelf() || card->gem->activeSelf() || card->advert->activeSelf());
  EXPECT_TRUE(card->lockedOverlay->activeSelf());
}

TEST_F(CardsTest, AKitCardDrawsItsVariantOrOnlyItsName) {
  auto* card = Card<KitCardController>("KitCard");
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(catalogue->Kits.empty());
  auto kit = catalogue->Kits.front();
  ASSERT_FALSE(kit->Variants.empty());
  card->kit = kit;
  // An index equal to the variant count is the first one out of range.
  card->variantIndex = static_cast<int>(kit->Variants.size());
  card->Draw();
  EXPECT_EQ(card->kitNameLabel->text(), kit->FirstName);
  EXPECT_EQ(card->jersey, nullptr) << "an index beyond the variants draws only the name";
  card->variantIndex = 0;
  card->Draw();
  EXPECT_NE(card->jersey, nullptr);
  EXPECT_TRUE(card->lockedPanel->activeSelf()) << "not owned";
  // Ownership goes by the variant's jersey id, not by the kit. Writing straight to the profile is
  // followed by an explicit Draw to show it.
  holder->ProfileData->unlockedJerseys.push_back(card->jersey->Id);
  card->Draw();
  // UI siblings draw in child order, the last one on top, so an owned jersey has to be the last
  // child to cover the lock panel.
  Transform& parts = *card->lockedPanel->transform().parent();
  EXPECT_EQ(parts.GetChild(parts.childCount() - 1), &card->uiJerseyController->transform())
      << "the owned jersey stands in front of the lock";
}

// Every card kind plain, grey, locked and as a pack card, for people to look at.
TEST_F(CardsTest, CardsPicture) {
  UseOffscreen(1280, 720);
  auto players = catalogue->Players;
  // Row 1 uses players 0 to 2. Only player 0 is given cards, which leaves player 2 to show the
  // lock.
  ASSERT_GE(players.size(), 3u);
  Step(1);  // the holder loads its profile
  holder->AddPlayerQuantity(players[0], 2);
  holder->ProfileData->unlockedJerseys.push_back(catalogue->Jerseys.front()->Id);
  // Centre positions of a grid of five columns and two rows around the canvas middle: x runs from
  // -510 to -510 + 4 * 255 = 510, and y is 185 or 185 - 370 = -185.
  const float x0 = -510, dx = 255, y0 = 185, dy = -370;
  auto place = [&](int col, int row) {
    return Vector2{x0 + dx * static_cast<float>(col), y0 + dy * static_cast<float>(row)};
  };
  // Row 1: owned player, a grey one, a locked one, a pack card, a kit.
  auto* plain = Card<PlayerItemCardController>("PlayerCard", place(0, 0));
  plain->item = players[0];
  auto* grey = Card<PlayerItemCardController>("PlayerCard", place(1, 0));
  grey->item = players[1];
  auto* locked = Card<PlayerItemCardController>("PlayerCard", place(2, 0));
  locked->item = players[2];
  auto* pack = Card<PlayerItemCardController>("PackPlayerCard", place(3, 0));
  pack->item = players[0];
  pack->increase = 1;
  auto* kit = Card<KitCardController>("KitCard", place(4, 0));
  kit->kit = catalogue->Kits.front();
  // Row 2: item cards of each drawer kind; the second locked, the third drawn grey.
  std::vector<std::shared_ptr<Item>> items{catalogue->Jerseys.front(), catalogue->Pants.front(),
                                           catalogue->Boots.front(), catalogue->AccessorySets.front(),
                                           catalogue->Basketballs.front()};
  std::vector<ItemCardController*> itemCards;
  for (size_t k = 0; k < items.size(); ++k) {
    auto* card = Card<ItemCardController>("ItemCard", place(static_cast<int>(k), 1));
    card->item = items[k];
    itemCards.push_back(card);
  }
  Step(1);
  // The list is typed by the base class, so the player cards are drawn through it. The kit card is
  // held apart and drawn on its own below.
  for (auto* c : std::initializer_list<ItemCardController*>{plain, grey, locked, pack}) c->Draw();
  grey->SetGreyscale(true);
  kit->Draw();
  for (auto* c : itemCards) c->Draw();
  // Index 2 is the boots card. Its drawer comes into being in Draw, so it can only be turned grey
  // after the loop above, and it needs a Draw of its own to show it.
  if (auto* drawer = itemCards[2]->itemDrawerContainer->GetComponentInChildren<UIItemController>()) {
    drawer->drawGrayscale = true;
    drawer->Draw();
  }
  Step(3);
  EXPECT_TRUE(locked->lockedOverlay->activeSelf());
  EXPECT_FALSE(plain->lockedOverlay->activeSelf());
  // The folder comes from the environment, or else the working directory is used. The picture is
  // not compared with anything; the test only requires that it could be written.
  const char* keep = std::getenv("SLAMVIK_KEEP_SCREENSHOTS");
  const std::string file = std::string(keep ? keep : ".") + "/cards.png";
  EXPECT_TRUE(render->SaveScreenshot(file)) << file;
}

}  // namespace
}  // namespace slamvik::testing
