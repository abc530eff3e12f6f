// The variant panel, its cards and the item-purchase popup over the shipped catalogue with a
// few families of its own, and variants.png: the panel shown and the popup open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/emblem_variant_selector.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/item_purchase_card.h"
#include "src/lockerroom/item_variant_card_controller.h"
#include "src/lockerroom/kit_card_controller.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/ui_jersey_controller.h"
#include "src/lockerroom/ui_pants_controller.h"
#include "src/lockerroom/variant_selector.h"
#include "src/menu/item_purchase_controller.h"
#include "src/menu/menu_layout_behaviours.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ad_manager.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/shell/ui/widget_layout_types.h"
#include "tests/lockerroom/recording_equipping.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

// Each test gets a profile holder, a canvas, and the variant panel and purchase popup built from
// their layouts. Tests add jerseys to the catalogue, press a list card through ShowKitVariants,
// and read the outcome from the panel's cards, the popup's cards and the equip requests kept in
// menu.
class VariantsTest : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    ui::UiLayout::Forget();
    // The registrations come before the first Build, because the layouts refer to these component
    // types.
    RegisterWidgetLayoutTypes();
    RegisterMenuLayoutBehaviours();
    RegisterLockerRoomLayoutTypes();
    // The holder exists before the panel and popup are built, and the helpers below record
    // ownership through its ProfileData.
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    Screen::SetSize(1280, 720);
    GameObject* go = GameObject::Create("Canvas");
    canvas = go->AddComponent<ui::Canvas>();
    go->AddComponent<ui::CanvasScaler>()->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    selector = Build<VariantSelector>("UI/Locker/VariantPanel", {-500, 0});
    popup = Build<ItemPurchaseController>("UI/Popups/ItemPurchase");
    Step(2);
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    LookTest::TearDown();
  }
  // Returns null when the layout fails to build or its root has no T, since only the root is
  // searched. The failure is recorded with EXPECT because ASSERT cannot be used in a function that
  // returns a value, so callers that need the result must check it.
  template <class T>
  T* Build(const std::string& layout, Vector2 at = {}) {
    GameObject* go = ui::UiLayout::Build(layout, &canvas->transform());
    EXPECT_NE(go, nullptr) << layout << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
    if (!go) return nullptr;
    go->GetComponent<ui::RectTransform>()->SetAnchoredPosition(at);
    return go->GetComponent<T>();
  }
  // A jersey of the test's own family, added to the catalogue.
  std::shared_ptr<Jersey> AddJersey(int id, const std::string& first, const std::string& second, bool owned,
                                    int rarity = 1) {
    // Copying a catalogue jersey keeps usable values in the fields that are not set below. The
    // fixed cost of 250 is what the purchase tests count with, and tests that need another cost or
    // exclusivity change it on the returned jersey.
    auto j = std::make_shared<Jersey>(*catalogue->Jerseys.front());
    j->Id = id;
    j->FirstName = first;
    j->SecondName = second;
    j->Rarity = rarity;
    j->Exclusivity = 0;
    j->UnlockCost = 250;
    // Appending makes the order of calls the catalogue order, and the tests rely on that order
    // when they index cards.
    catalogue->Jerseys.push_back(j);
    // Ownership is just the id in this list. Adding it here raises no unlock event, so a panel or
    // popup that is already open does not hear of it.
    if (owned) holder->ProfileData->unlockedJerseys.push_back(id);
    return j;
  }
  // The item has to be set before Draw. The result is null if the card's layout could not be
  // built.
  ItemCardController* ListCard(const std::shared_ptr<Item>& item) {
    auto* card = Build<ItemCardController>("UI/Cards/ItemCard", {300, 0});
    if (card) {
      card->item = item;
      card->Draw();
    }
    return card;
  }
  // The result is an index into variantCards, which holds only the owned variants, so it can
  // differ from the card's place in the panel. It is -1 when nothing is ticked.
  int TickedCard() const {
    int ticked = -1;
    for (size_t i = 0; i < selector->variantCards.size(); ++i)
      if (selector->variantCards[i]->activeTick->activeSelf()) {
        EXPECT_EQ(ticked, -1) << "one tick at a time";
        ticked = static_cast<int>(i);
      }
    return ticked;
  }
  // Counts owned and locked cards alike. Cards being destroyed are skipped because they can remain
  // children of the container for a while after the panel is rebuilt.
  int PanelCards() const {
    int n = 0;
    Transform& cards = selector->variantContainer->transform();
    for (int i = 0; i < cards.childCount(); ++i)
      if (!cards.GetChild(i)->gameObject().isBeingDestroyed()) ++n;
    return n;
  }
  // The popup keeps a fixed set of cards and hides the spare ones, so the active cards, in order,
  // are the offered items.
  std::vector<ItemPurchaseCard*> ShownPurchaseCards() const {
    std::vector<ItemPurchaseCard*> shown;
    for (const auto& card : popup->purchaseCards)
      if (card->activeSelf()) shown.push_back(card->GetComponent<ItemPurchaseCard>());
    return shown;
  }
  static std::string TextOf(const Ref<ui::Text>& t) { return t ? t->text() : "<none>"; }

  MainGameDataHolder* holder = nullptr;
  ui::Canvas* canvas = nullptr;
  VariantSelector* selector = nullptr;
  ItemPurchaseController* popup = nullptr;
  // Records the items and kits that are equipped. The test framework makes a new fixture for each
  // test, so the counts start at zero.
  RecordingEquipping menu;
};

TEST_F(VariantsTest, TheVariantAndPurchaseLayoutsLoad) {
  // The two card layouts are loaded by themselves too, so a broken one is reported under its own
  // path and not only through the panel or popup that uses it.
  for (const char* path :
       {"UI/Locker/VariantCard", "UI/Locker/VariantPanel", "UI/Locker/PurchaseCard", "UI/Popups/ItemPurchase"})
    EXPECT_NE(ui::UiLayout::Load(path), nullptr)
        << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
  ASSERT_NE(selector, nullptr);
  EXPECT_NE(selector->variantPrefab, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->purchaseCards.size(), ItemPurchaseController::OfferedCards);
  EXPECT_FALSE(popup->popupPanel->CurrentState()) << "closed until asked";
}

TEST_F(VariantsTest, FamiliesLeadWithHomeMatchInUpperCaseAndListTheirOwnedMember) {
  auto away = AddJersey(9001, "Tidewater", "Away", false);
  auto home = AddJersey(9002, "TIDEWATER", "home", false);
  auto alt = AddJersey(9003, "tidewater", "Alt", false);
  AddJersey(9004, "Tidewaters", "Home", true);  // another name: another family
  // Asking by any member gives the whole family, whatever the case of its name. Home moves to the
  // front and the rest keep catalogue order, so 9001, 9002, 9003 come back as 9002, 9001, 9003.
  auto family = ItemPurchaseController::GetItemFamily(*alt);
  ASSERT_EQ(family.size(), 3u);
  EXPECT_EQ(family[0], home);
  EXPECT_EQ(family[1], away);
  EXPECT_EQ(family[2], alt);

  EXPECT_EQ(ItemPurchaseController::GetFirstUnlockedItem(away), away) << "nothing owned: the item itself";
  holder->ProfileData->unlockedJerseys.push_back(away->Id);
  holder->ProfileData->unlockedJerseys.push_back(alt->Id);
  // Away is owned as well and is the item asked about, yet Alt is returned: owning the item itself
  // gives it no preference.
  EXPECT_EQ(ItemPurchaseController::GetFirstUnlockedItem(away), alt) << "the last owned member";
  holder->ProfileData->unlockedJerseys.push_back(home->Id);
  EXPECT_EQ(ItemPurchaseController::GetFirstUnlockedItem(away), home);

  // Kinds without families: no members, the item itself.
  auto ball = catalogue->Basketballs.front();
  EXPECT_TRUE(ItemPurchaseController::GetItemFamily(*ball).empty());
  EXPECT_EQ(ItemPurchaseController::GetFirstUnlockedItem(ball), ball);
  auto kit = catalogue->Kits.front();
  EXPECT_TRUE(ItemPurchaseController::GetItemFamily(*kit).empty());
}

TEST_F(VariantsTest, AnOwnedAwayJerseyListsTheFamilyTicksItselfAndEquipsOnce) {
  auto home = AddJersey(9101, "Quayside", "Home", true);
  auto third = AddJersey(9102, "Quayside", "Third", false);
  auto away = AddJersey(9103, "Quayside", "Away", true);
  auto exclusive = AddJersey(9104, "Quayside", "Gold", false);
  // AddJersey resets the exclusivity to 0, so it is set afterwards, and before the panel is
  // filled.
  exclusive->Exclusivity = static_cast<int>(Item::ItemExclusivity::MiniGame);  // unowned exclusive: not shown
  ItemCardController* card = ListCard(away);
  ASSERT_NE(card, nullptr);

  // The first press makes the card's own item active and equips it. Of Home, Third and Away only
  // the first and last are owned, so variantCards holds two entries and Away has index 1, although
  // it is the third card in the panel.
  selector->ShowKitVariants(card, ItemType::Jersey);
  Step(1);
  EXPECT_EQ(PanelCards(), 3) << "Home, the locked Third and Away";
  ASSERT_EQ(selector->variantCards.size(), 2u) << "the owned ones select";
  EXPECT_EQ(selector->variantCards[1]->item, away);
  EXPECT_EQ(TickedCard(), 1);
  ASSERT_EQ(menu.equipped.size(), 1u);
  EXPECT_EQ(menu.equipped[0], away);
  EXPECT_EQ(TextOf(selector->variantCards[0]->itemNameLabel), "Home");
  EXPECT_TRUE(selector->variantCards[0]->uiJersey->gameObject().activeSelf());

  // Gives the opening slide time to finish before the width is compared.
  StepSeconds(0.3f);
  EXPECT_TRUE(selector->panelShown);
  EXPECT_FLOAT_EQ(selector->rectTransform->rect().width, VariantSelector::ShownWidth);

  // The same card again steps on, and wraps after the last owned variant.
  selector->ShowKitVariants(card, ItemType::Jersey);
  // The active index goes from 1 to 2, which is past the two owned variants, and so returns to 0.
  EXPECT_EQ(TickedCard(), 0);
  EXPECT_EQ(card->item, home) << "the list card shows the active variant";
  EXPECT_EQ(card->GetComponent<DragCard>()->item, home) << "and drags it";
  selector->ShowKitVariants(card, ItemType::Jersey);
  EXPECT_EQ(TickedCard(), 1);
  // Each of the three presses equipped exactly one item: Away, then Home, then Away again.
  ASSERT_EQ(menu.equipped.size(), 3u);
  EXPECT_EQ(menu.equipped[1], home);
  EXPECT_EQ(menu.equipped[2], away);

  // The active index: a negative one changes nothing, one past the end is the first.
  selector->UpdateActiveVariant(-1);
  EXPECT_EQ(selector->activeVariant, 1);
  selector->UpdateActiveVariant(7);
  EXPECT_EQ(selector->activeVariant, 0);
  EXPECT_EQ(TickedCard(), 0);

  // Closing forgets the family, so the next press builds it again; the width goes back.
  const float height = selector->rectTransform->rect().height;
  selector->HidePanel();
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(selector->rectTransform->rect().width, VariantSelector::ClosedWidth);
  // Only the width is animated, so the height must be the same as it was while the panel was open.
  EXPECT_FLOAT_EQ(selector->rectTransform->rect().height, height);
  EXPECT_EQ(selector->currentKitName, "");
  EXPECT_EQ(selector->cardController.get(), nullptr);
  (void)third;
}

TEST_F(VariantsTest, BallsAndAccessoriesNeverOpenThePanel) {
  auto ball = catalogue->Basketballs.front();
  // The ball has to be owned first, because a locked item leads to the purchase popup instead of
  // being equipped.
  holder->ProfileData->unlockedBasketballs.push_back(ball->Id);
  ItemCardController* ballCard = ListCard(ball);
  selector->ShowKitVariants(ballCard, ItemType::Basketball);
  StepSeconds(0.3f);
  ASSERT_EQ(menu.equipped.size(), 1u);
  EXPECT_EQ(menu.equipped[0], ball) << "an owned ball is equipped";
  EXPECT_FALSE(selector->panelShown);

  // A locked accessory set asks for the purchase popup, which has no family to show.
  std::shared_ptr<Item> accessories;
  // Keeps the last locked set found. If the profile owned them all, the check below would stop the
  // test instead of passing a null item on.
  for (const auto& a : catalogue->AccessorySets)
    if (!holder->CheckItemUnlocked(*a)) accessories = a;
  ASSERT_TRUE(accessories);
  selector->ShowKitVariants(ListCard(accessories), ItemType::AccessorySet);
  Step(2);
  EXPECT_FALSE(popup->popupPanel->CurrentState());
  EXPECT_FALSE(selector->panelShown);
  // The one entry is still the ball from before, so pressing the locked set equipped nothing.
  EXPECT_EQ(menu.equipped.size(), 1u);
}

TEST_F(VariantsTest, AKitTicksItsFirstOwnedColourwayAndTheKitCardShowsIt) {
  auto kit = catalogue->Kits.front();  // Harbour: (101, 101, 101) and (102, 102, 101)
  ASSERT_EQ(kit->Variants.size(), 2u);
  const KitVariant& second = kit->Variants[1];
  // A colourway counts as owned through its separate pieces, so all three are granted. The boots
  // belong to both colourways, and having them must not unlock the first.
  holder->ProfileData->unlockedJerseys.push_back(second.Jersey);
  holder->ProfileData->unlockedPants.push_back(second.Pants);
  holder->ProfileData->unlockedBoots.push_back(second.Boots);
  auto* kitCard = Build<KitCardController>("UI/Cards/KitCard", {300, 0});
  ASSERT_NE(kitCard, nullptr);
  kitCard->kit = kit;

  selector->ShowKitVariants(kitCard);
  EXPECT_EQ(PanelCards(), 2);
  ASSERT_EQ(selector->variantCards.size(), 1u);
  EXPECT_EQ(TickedCard(), 0);
  // The two indices count different things: variantIndex runs over all the kit's colourways, so
  // the second is 1, while the ticked card is 0 because it is the only owned one.
  EXPECT_EQ(kitCard->variantIndex, 1);
  // A kit is equipped as a whole and lands in menu.kits, not in the list of single items.
  ASSERT_EQ(menu.kits.size(), 1u);
  EXPECT_EQ(menu.kits[0].Jersey, second.Jersey);
  EXPECT_EQ(TextOf(selector->variantCards[0]->itemNameLabel), catalogue->GetJersey(second.Jersey)->SecondName);
  StepSeconds(0.3f);
  EXPECT_TRUE(selector->panelShown);
}

TEST_F(VariantsTest, BuyingALockedVariantFromThePopupRebuildsThePanelWithItOwned) {
  auto home = AddJersey(9201, "Lantern", "Home", true);
  auto away = AddJersey(9202, "Lantern", "Away", false);
  // Enough for one purchase at AddJersey's cost of 250, which leaves 1000 - 250 = 750.
  holder->ProfileData->userProfile->currentCoins = 1000;
  ItemCardController* card = ListCard(home);
  selector->ShowKitVariants(card, ItemType::Jersey);
  StepSeconds(0.3f);
  ASSERT_EQ(selector->variantCards.size(), 1u);

  // The locked variant's press opens the popup on the family.
  Transform& cards = selector->variantContainer->transform();
  // The locked card is not in variantCards, so it is reached through the container, where it
  // follows Home in family order.
  auto* locked = cards.GetChild(1)->gameObject().GetComponent<ItemVariantCardController>();
  ASSERT_EQ(locked->item, away);
  EXPECT_TRUE(locked->lockedPanel->activeSelf());
  locked->button->onClick.Invoke();
  Step(1);
  ASSERT_TRUE(popup->popupPanel->CurrentState());
  EXPECT_EQ(TextOf(popup->itemFamilyNameLabel), "Lantern");
  auto shown = ShownPurchaseCards();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[1]->purchasedTick->activeSelf());

  // Buying takes the coins, records the unlock and makes both the popup and the panel redraw. The
  // popup reuses its cards, so the pointers in shown stay usable, but the panel is rebuilt and
  // locked should not be used after this.
  shown[1]->PurchaseItem();
  Step(1);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 750);
  EXPECT_TRUE(holder->CheckItemUnlocked(*away));
  EXPECT_TRUE(shown[1]->purchasedTick->activeSelf()) << "the popup redraws the bought card";
  EXPECT_TRUE(shown[1]->selectButtonGo->activeSelf());
  EXPECT_EQ(selector->variantCards.size(), 2u) << "the panel shows it owned";

  // Selecting it from the popup equips it.
  const size_t before = menu.equipped.size();
  // Compared with the count taken just before, because the panel's earlier presses and rebuild may
  // have equipped items already.
  shown[1]->SelectItem();
  ASSERT_EQ(menu.equipped.size(), before + 1);
  EXPECT_EQ(menu.equipped.back(), away);
}

TEST_F(VariantsTest, PurchaseCardsByCurrencyAndSixAtMost) {
  // Rarity 1 and 2 are coins, 3 cash; an advert-priced rarity reads "FREE!".
  catalogue->ItemPurchaseSettings.ProItemCurrency = ItemPurchaseSettings::PurchaseCurrency::advert;
  // The four members are offered in this order: owned, coins, cash, advert. The checks below index
  // the shown cards by it.
  auto owned = AddJersey(9301, "Marina", "Home", true);
  auto coins = AddJersey(9302, "Marina", "Away", false, 1);
  auto cash = AddJersey(9303, "Marina", "Night", false, 3);
  auto advert = AddJersey(9304, "Marina", "Dawn", false, 2);
  // A cost above 999 shows that the price is written with a thousands separator, as "12,500".
  cash->UnlockCost = 12500;
  popup->ShowAvailableItems(coins);
  Step(1);
  auto shown = ShownPurchaseCards();
  ASSERT_EQ(shown.size(), 4u) << "a family of four shows four and hides two";
  EXPECT_EQ(shown[0]->item, owned);
  EXPECT_TRUE(shown[0]->purchasedTick->activeSelf());
  EXPECT_FALSE(shown[0]->buyButtonGo->activeSelf());
  // The popup writes variant names in capitals, while the panel's cards keep them as "Home".
  EXPECT_EQ(TextOf(shown[0]->variantNameLabel), "HOME");
  struct Case {
    ItemPurchaseCard* card;
    std::shared_ptr<const Sprite> icon;
    const char* price;
    bool advertText;
  };
  // Each icon is compared with the card's own sprite field for that currency, so the test checks
  // which currency was chosen and not a particular picture.
  for (const Case& c : {Case{shown[1], shown[1]->coin, "250", false}, Case{shown[2], shown[2]->gem, "12,500", false},
                        Case{shown[3], shown[3]->advert, "FREE!", true}}) {
    EXPECT_TRUE(c.card->buyButtonGo->activeSelf()) << c.price;
    EXPECT_FALSE(c.card->purchasedTick->activeSelf()) << c.price;
    EXPECT_EQ(c.card->currencyIcon->sprite(), c.icon) << c.price;
    EXPECT_EQ(TextOf(c.card->itemCostLabel), c.price);
    EXPECT_EQ(c.card->advertText->activeSelf(), c.advertText) << c.price;
  }
  EXPECT_TRUE(shown[1]->uiJersey->gameObject().activeSelf());
  EXPECT_FALSE(shown[1]->uiPants->gameObject().activeSelf());

  // The capitals do not make a new family, so the four extras join the four Marina members, and
  // only six of the eight fit.
  for (int i = 0; i < 4; ++i) AddJersey(9310 + i, "MARINA", "Extra " + std::to_string(i), false);
  popup->ShowAvailableItems(coins);
  EXPECT_EQ(ShownPurchaseCards().size(), ItemPurchaseController::OfferedCards) << "eight members show six";

  // An advert purchase waits for the advert; its answer closes the waiting overlay.
  ItemPurchaseCard* free = ShownPurchaseCards()[3];
  // The extras were added to the end of the catalogue, so Dawn is still the fourth card shown.
  ASSERT_EQ(free->item, advert);
  // Nothing is granted at this point: the card only notes that it is waiting, and an answer of the
  // Item type settles it.
  free->PurchaseItem();
  EXPECT_TRUE(free->rewardAdRequested);
  AdManager::OnRewardAdFailed.Raise(static_cast<int>(AdManager::RewardAdType::FreeCoins));
  EXPECT_TRUE(free->rewardAdRequested) << "another advert type's answer is not ours";
  AdManager::OnRewardAdFailed.Raise(static_cast<int>(AdManager::RewardAdType::Item));
  EXPECT_FALSE(free->rewardAdRequested);
  EXPECT_FALSE(holder->CheckItemUnlocked(*advert)) << "a failed advert grants nothing";
}

TEST_F(VariantsTest, OnlyAnUnlockOfTheShownFamilyRedrawsThePopup) {
  auto home = AddJersey(9401, "Wharf", "Home", false);
  auto away = AddJersey(9402, "WHARF", "Away", false);  // the same family, in another case
  auto other = AddJersey(9403, "Pier", "Home", false);
  popup->ShowAvailableItems(home);
  Step(1);
  auto shown = ShownPurchaseCards();
  ASSERT_EQ(shown.size(), 2u);

  // The id is stored before the event is raised, because the event only announces the unlock and
  // the redraw reads ownership from the profile.
  holder->ProfileData->unlockedJerseys.push_back(other->Id);
  MainGameDataHolder::OnItemUnlocked.Raise(static_cast<int>(ItemType::Jersey), other->Id);
  EXPECT_EQ(TextOf(popup->itemFamilyNameLabel), "Wharf") << "another family's unlock leaves it";

  // The bought member's first name differs in case from the one shown: it still turns owned.
  holder->ProfileData->unlockedJerseys.push_back(away->Id);
  MainGameDataHolder::OnItemUnlocked.Raise(static_cast<int>(ItemType::Jersey), away->Id);
  // The same card object is redrawn in place, so the pointer taken before the unlock can still be
  // checked.
  EXPECT_TRUE(shown[1]->purchasedTick->activeSelf());
}

TEST_F(VariantsTest, TheEmblemPickerStepsThroughItsToggles) {
  auto* picker = GameObject::Create("Picker")->AddComponent<EmblemVariantSelector>();
  EXPECT_FALSE(picker->UpdateEmblem(catalogue->Emblems.front())) << "no toggles";
  EXPECT_EQ(picker->NextVariant(), EmblemVariantSelector::NoVariant);
  std::vector<int> toggled;
  // The returned subscription is kept in a variable for the rest of the test. The handler writes
  // to toggled, which is declared first and so outlives it.
  auto seen = picker->OnColorToggled.Subscribe([&](int v) { toggled.push_back(v); });
  // Three toggles but only two variants, numbered 1 and 2, which leaves the last toggle without
  // one.
  for (int i = 0; i < 3; ++i) {
    picker->colorPickers.push_back(GameObject::Create("Toggle")->AddComponent<ui::Toggle>());
    auto variant = std::make_shared<EmblemVariant>();
    variant->Variant = i + 1;
    if (i < 2) picker->emblemVariants.push_back(variant);
  }
  EXPECT_TRUE(picker->UpdateEmblem(catalogue->Emblems.front()));
  // UpdateEmblem starts at toggle 0, so the first step reaches toggle 1 and variant 2. The next
  // reaches toggle 2, which has no variant, and the third returns to toggle 0 and variant 1.
  EXPECT_EQ(picker->NextVariant(), 2);
  EXPECT_TRUE(picker->colorPickers[1]->isOn());
  EXPECT_EQ(picker->NextVariant(), EmblemVariantSelector::NoVariant) << "a toggle without a variant";
  EXPECT_EQ(picker->NextVariant(), 1) << "wraps to the first";
  picker->ToggleSelected(3, picker->colorPickers[2].get());
  // The single entry also shows that the NextVariant steps above raised no event, even though they
  // switched toggles on.
  EXPECT_EQ(toggled, std::vector<int>{3});
  // The index comes from the toggle's place among the pickers, so the third toggle gives 2
  // although the value passed was 3.
  EXPECT_EQ(picker->toggleIndex, 2);
  picker->UpdateEmblem(catalogue->Emblems.back());
  EXPECT_EQ(picker->toggleIndex, 0) << "a new emblem starts at its first toggle";
}

TEST_F(VariantsTest, ThePanelAndThePopupAsDrawn) {
  // The same size as the screen set in SetUp, so the canvas is scaled for the picture that is
  // saved.
  UseOffscreen(1280, 720);
  auto home = AddJersey(9501, "Beacon", "Home", true);
  AddJersey(9502, "Beacon", "Away", false);
  AddJersey(9503, "Beacon", "Alt", true, 2);
  selector->ShowKitVariants(ListCard(home), ItemType::Jersey);
  StepSeconds(0.4f);
  // The variable names the folder for the pictures. Without it they go to the working directory.
  const char* keep = std::getenv("SLAMVIK_KEEP_SCREENSHOTS");
  const std::string dir = keep ? keep : ".";
  EXPECT_TRUE(render->SaveScreenshot(dir + "/variant_panel.png"));
  // The panel is not closed first, so the second picture is taken with both the panel and the
  // popup open.
  popup->ShowAvailableItems(home);
  StepSeconds(0.4f);
  // Only the saving is checked. What the pictures show is left for a person to look at.
  EXPECT_TRUE(render->SaveScreenshot(dir + "/item_purchase.png"));
}

}  // namespace
}  // namespace slamvik::testing
