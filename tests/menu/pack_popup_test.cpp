// The pack-opening popup's reveal in fixed frames: colours, the cards-left indicator, one card
// a tap, the summary's advert card, packs inside packs, and that what was shown is what was
// credited, at the call.
#include <gtest/gtest.h>

#include "engine/sdk/reward_ads.h"
#include "engine/ui/text.h"
#include "src/menu/chest_controller.h"
#include "src/menu/pack_cards_left_indicator.h"
#include "src/menu/reward_card_controller.h"
#include "src/shell/ad_manager.h"
#include "src/shell/ui/waiting_panel_controller.h"
#include "tests/profile/pack_catalogue_fixture.h"

namespace slamvik::testing {
namespace {

// Plays the pack popup on a small catalogue, stepping frames by hand and reading the popup's own
// fields. SetUp swaps the card templates for bare objects and makes adverts fail to load, so tests
// of the advert card turn loading on first. A reveal test opens the popup with ShowPackPopup,
// waits in UntilRevealing for the first card, then pairs PanelPressed with enough stepped time for
// the tap to count. Profile totals are read after the call and again after the close, so a prize
// credited twice shows as a changed total.
class PackPopupTest : public PackTest {
 protected:
  void SetUp() override {
    PackTest::SetUp();
    SmallCatalogue(3, {MakePack(1, 1, 3, 1), MakePack(2, 2, 2, 0)});
    catalogue->Jerseys.push_back(Make<Jersey>(9, 3));     // an Epic item
    engine::RewardAds::Current().SetLoadSucceeds(false);  // no advert card unless a test loads one
    popup = AddPopup();
    auto plain = [](const char* name) { return std::make_shared<Template>(name, [](GameObject&) {}); };
    popup->itemCardTemplate = plain("ItemCard");
    popup->playerCardTemplate = plain("PlayerCard");
    popup->packCardTemplate = plain("PackRewardCard");
    popup->electricity = plain("Electricity");
    // The one template with a behaviour, because the advert tests fetch RewardCardController from
    // the card and click it. The plain templates build objects without children, so any child
    // found on an item card was added by the reveal.
    popup->rewardCardTemplate =
        std::make_shared<Template>("RewardCard", [](GameObject& go) { go.AddComponent<RewardCardController>(); });
  }
  const UserProfile& Profile() const { return *holder->ProfileData->userProfile; }
  static Reward Coins(int n) { return UserChest::GetCoinPrize(n); }
  // The reward points at the catalogue's own item, so id 9 gives the Epic jersey that SetUp adds.
  Reward JerseyReward(int id) { return Reward(ItemType::Jersey, catalogue->GetJersey(id), 1, 0); }
  // Frames until the reveal shows its first card (the fade-in comes first).
  void UntilRevealing() {
    for (int i = 0; i < 120 && !popup->showingRewards; ++i) Step();
    // A fatal assertion in a helper returns from the helper alone: after a failure here the
    // calling test still runs on.
    ASSERT_TRUE(popup->showingRewards);
  }
  int ShownCards() const {
    int n = 0;
    // An empty entry in cards counts as 0, as && binds tighter than the conditional.
    for (const auto& c : popup->cards) n += c && c->activeSelf() ? 1 : 0;
    return n;
  }
  // Sends both kinds of tap on each frame, as the popup may be waiting for a card tap or for a
  // pack to be opened. Nothing here asserts the close: when the frames run out it just returns, so
  // a caller that needs the popup closed checks panelOpen.
  void TapThrough(int frames = 600) {
    for (int i = 0; i < frames && popup->panelOpen; ++i) {
      popup->PanelPressed();
      popup->PackOpened();
      Step();
    }
  }
  ChestController* popup = nullptr;
};

TEST_F(PackPopupTest, ColourIndexTable) {
  using S = ChestController::Scheme;
  // An index past the table's run, such as 99, gets the same choice as 0. The number beside the
  // scheme does not identify it: 3, 4 and 6 all carry 2 under different schemes.
  const std::pair<int, ChestController::ColourChoice> table[] = {
      {0, {S::Rookie, -1}}, {1, {S::Rookie, 0}}, {2, {S::Pro, 1}},   {3, {S::Gold, 2}},     {4, {S::Dunk, 2}},
      {5, {S::Red, 1}},     {6, {S::Elite, 2}},  {7, {S::Green, 0}}, {99, {S::Rookie, -1}},
  };
  for (const auto& [index, choice] : table) EXPECT_EQ(ChestController::ColourOf(index), choice) << index;
  // The five colours differ in their red part, so reading 0.6 proves that lightning comes from the
  // fifth entry and not from a neighbour.
  popup->red = {Color(1, 0, 0), Color(0.9f, 0, 0), Color(0.8f, 0, 0), Color(0.7f, 0, 0), Color(0.6f, 0, 0)};
  popup->SetBackgroundColour(5);
  EXPECT_EQ(popup->currentColours.lightning, Color(0.6f, 0, 0));
}

TEST_F(PackPopupTest, CardsLeftIndicator) {
  auto* go = GameObject::Create("Indicator");
  auto* indicator = go->AddComponent<PackCardsLeftIndicator>();
  indicator->firstCard = GameObject::Create("First");
  indicator->secondCard = GameObject::Create("Second");
  indicator->label1 = GameObject::Create("Label1")->AddComponent<ui::Text>();
  indicator->label2 = GameObject::Create("Label2")->AddComponent<ui::Text>();
  struct Case {
    int value;
    bool first, second, label1, label2;
  };
  for (const Case& c :
       {Case{-1, false, false, true, false}, Case{0, false, false, true, false}, Case{1, true, false, true, false},
        Case{2, true, true, false, true}, Case{5, true, true, false, true}}) {
    // One indicator takes all the values in turn, so a row must also undo what the row before it
    // showed.
    indicator->UpdateValue(c.value);
    EXPECT_EQ(indicator->firstCard->activeSelf(), c.first) << c.value;
    EXPECT_EQ(indicator->secondCard->activeSelf(), c.second) << c.value;
    EXPECT_EQ(indicator->label1->gameObject().activeSelf(), c.label1) << c.value;
    EXPECT_EQ(indicator->label2->gameObject().activeSelf(), c.label2) << c.value;
    // Holds for hidden labels too: at value 1 label2 is off, yet its text is already "1".
    EXPECT_EQ(indicator->label2->text(), std::to_string(c.value));
  }
}

TEST_F(PackPopupTest, OneCardATapHeldUntilTheDelayWithOnePending) {
  popup->ShowPackPopup({JerseyReward(1), Coins(40), JerseyReward(2)}, 1, 1, nullptr, false, true);
  UntilRevealing();
  EXPECT_EQ(ShownCards(), 1);
  popup->PanelPressed();
  popup->PanelPressed();  // one tap pending at most
  StepSeconds(0.1f);
  EXPECT_EQ(popup->cardsLeft, 3) << "held until 0.2 s since the card appeared";
  // 0.1 + 0.15 makes 0.25 s, past the 0.2 s hold, so the waiting tap now acts without a new one.
  // cardsLeft counts the card on screen too, hence 3 while the first of three was showing.
  StepSeconds(0.15f);
  EXPECT_EQ(popup->cardsLeft, 2);
  // More than twice the hold: a second tap kept in a queue would have brought cardsLeft down to 1
  // by now.
  StepSeconds(0.5f);
  EXPECT_EQ(popup->cardsLeft, 2) << "the second tap was not kept for the next card";
  popup->PanelPressed();
  StepSeconds(0.3f);
  popup->PanelPressed();
  StepSeconds(0.3f);
  EXPECT_EQ(popup->cardsLeft, 0);
  EXPECT_EQ(ShownCards(), 3) << "the summary shows them all";
  EXPECT_EQ(popup->cards.size(), 3u) << "no advert card without a loaded advert";
  popup->PanelPressed();
  StepSeconds(1);
  EXPECT_FALSE(popup->panelOpen);
  EXPECT_TRUE(popup->panelReset);
}

TEST_F(PackPopupTest, AnEpicCardGetsItsElectricity) {
  popup->ShowPackPopup({JerseyReward(9), JerseyReward(1)}, 1, 1, nullptr, false, true);
  UntilRevealing();
  // Cards are made as they are revealed: two rewards, but one entry until the tap. Index 1 exists
  // only after it.
  ASSERT_EQ(popup->cards.size(), 1u);
  EXPECT_EQ(popup->cards[0]->transform().childCount(), 1) << "electricity on the Epic card";
  popup->PanelPressed();
  StepSeconds(0.3f);
  ASSERT_EQ(popup->cards.size(), 2u);
  EXPECT_EQ(popup->cards[1]->transform().childCount(), 0);
}

TEST_F(PackPopupTest, CoinsOnlyAreCreditedAtTheCallAndNotAgainAtTheClose) {
  popup->ShowPackPopup({Coins(250)}, 1, 1, nullptr, false, false);
  // Read before any frame is stepped, so the credit cannot have come from the reveal.
  EXPECT_EQ(Profile().currentCoins, 250);
  TapThrough();
  EXPECT_FALSE(popup->panelOpen);
  EXPECT_EQ(Profile().currentCoins, 250);
}

TEST_F(PackPopupTest, TheAdvertCardIsOfferedOnlyWhenLoadedAndItsFailureClosesTheSummary) {
  engine::RewardAds::Current().SetLoadSucceeds(true);
  // Loading and playing are set apart: the advert loads, so its card is offered, and then fails
  // when it is played.
  engine::RewardAds::Current().SetOutcome(engine::AdOutcome::Failed);
  AdManager* ads = AdManager::Current();
  GameObject::Create("Waiting")->AddComponent<WaitingPanelController>();
  Step(3);
  ASSERT_TRUE(ads->RewardAdAvailable);
  popup->ShowPackPopup({Coins(30)}, 1, 1, nullptr, false, true);
  UntilRevealing();
  popup->PanelPressed();
  StepSeconds(0.3f);
  ASSERT_EQ(popup->cards.size(), 2u) << "the coin card and the advert card";
  auto* advert = popup->cards[1]->GetComponent<RewardCardController>();
  ASSERT_TRUE(advert && advert->isAdCard);
  // Frames are stepped while the card is in use, and it could be destroyed in one of them. The
  // loop and the assertion after it test the Ref for that before reading the card.
  Ref<RewardCardController> card = advert;
  advert->OnClick();
  EXPECT_TRUE(ads->RequestedRewardAd);
  for (int i = 0; i < 10 && card && card->requestedReward; ++i) Step();
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->requestedReward) << "the failure clears the card's request";
  EXPECT_FALSE(card->gameObject().activeSelf()) << "and hides the card";
  StepSeconds(1);
  EXPECT_FALSE(popup->panelOpen) << "a failed advert closes the summary as a tap does";
  EXPECT_EQ(Profile().currentCoins, 30);
}

TEST_F(PackPopupTest, TheAdvertCardsCoinPrizeIsCreditedOnCompletionAndOnlyTheAskingCardActs) {
  engine::RewardAds::Current().SetLoadSucceeds(true);
  GameObject::Create("Waiting")->AddComponent<WaitingPanelController>();
  catalogue->ItemPurchaseSettings = {};  // nothing is bought with adverts: the prize is coins
  AdManager::Current();
  Step(3);
  popup->ShowPackPopup({Coins(30)}, 1, 1, nullptr, false, true);
  UntilRevealing();
  popup->PanelPressed();
  StepSeconds(0.3f);
  ASSERT_EQ(popup->cards.size(), 2u);
  // Marked as an advert card like the clicked one, so what sets it apart is that it never
  // requested a reward.
  auto* other = GameObject::Create("OtherCard")->AddComponent<RewardCardController>();
  other->isAdCard = true;
  auto* advert = popup->cards[1]->GetComponent<RewardCardController>();
  advert->OnClick();
  StepSeconds(1);
  EXPECT_FALSE(advert->requestedReward);
  EXPECT_TRUE(other->gameObject().activeSelf()) << "a card that did not ask ignores the completion";
  ASSERT_EQ(popup->cards.size(), 3u) << "the prize's card joins the summary";
  // The amount is read from the new card, not fixed here. The cast to a reference throws if the
  // prize is anything but coins, which fails the test.
  const int prize = dynamic_cast<CurrencyPrize&>(*advert->reward.item).Coins;
  EXPECT_EQ(Profile().currentCoins, 30 + prize) << "credited at once";
  TapThrough();
  EXPECT_EQ(Profile().currentCoins, 30 + prize) << "and not again at the close";
}

TEST_F(PackPopupTest, APackInsideIsDrawnAndCreditedAtTheCallThenShownAndTheLastCloses) {
  int resets = 0;
  // Declared after resets, so it is destroyed first and the callback cannot outlive the counter it
  // refers to.
  ScopedConnection c = popup->OnPanelReset.Subscribe([&] { ++resets; });
  popup->ShowPackPopup({Coins(10), Reward(ItemType::Chest, catalogue->GetPack(2), 1, 0)}, 1, 1, nullptr, false, true);
  const int coinsAfterCall = Profile().currentCoins;
  EXPECT_GE(coinsAfterCall, 10);
  int owned =
      static_cast<int>(holder->ProfileData->unlockedJerseys.size() + holder->ProfileData->unlockedPants.size() +
                       holder->ProfileData->unlockedBoots.size() + holder->ProfileData->unlockedEmblems.size() +
                       holder->ProfileData->unlockedAccessories.size() +
                       holder->ProfileData->unlockedBasketballs.size() + holder->ProfileData->userPlayers.size());
  // What the inner pack draws is not fixed, so items, players, cash, draft points and coins are
  // added up and only the sum is tested. The 10 coins given directly are taken off: 35 coins after
  // the call would count as 25.
  owned += Profile().currentCash + Profile().totalDraftPoints + (coinsAfterCall - 10);
  EXPECT_GT(owned, 0) << "the inner pack's draws are in the profile already";
  const int cashAfterCall = Profile().currentCash;
  UntilRevealing();
  for (int tap = 0; tap < 3; ++tap) {  // the coins, the pack, the summary
    popup->PanelPressed();
    StepSeconds(0.3f);
  }
  EXPECT_TRUE(popup->panelOpen);
  EXPECT_TRUE(popup->rewardingPacks);
  TapThrough();
  EXPECT_FALSE(popup->panelOpen) << "the popup closes after the last inner pack";
  EXPECT_FALSE(popup->rewardingPacks);
  // One reset for the whole chain, not one for each pack shown.
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(Profile().currentCoins, coinsAfterCall) << "showing the inner pack granted nothing more";
  EXPECT_EQ(Profile().currentCash, cashAfterCall);
}

TEST_F(PackPopupTest, APackRewardWithoutItsPackIsSkippedAndThePopupStillCloses) {
  // The catalogue holds packs 1 and 2 only, so 77 finds none. The coins come after it to show that
  // the skip goes on to the next reward.
  popup->ShowPackPopup({Reward(ItemType::Chest, catalogue->GetPack(77), 1, 0), Coins(5)}, 1, 1, nullptr, false, true);
  TapThrough();
  EXPECT_FALSE(popup->panelOpen);
  EXPECT_EQ(Profile().currentCoins, 5);
}

TEST_F(PackPopupTest, AReloadMidRevealHasEverythingAndTheSlotIsGone) {
  ASSERT_TRUE(holder->AddUserChest(1, false));
  std::shared_ptr<UserChest> chest = holder->ProfileData->userChests.at(0);
  chest->Unlockable = true;
  ASSERT_TRUE(chest->UnlockNow());
  UntilRevealing();
  popup->PanelPressed();
  StepSeconds(0.3f);  // the second card of three
  const int coins = Profile().currentCoins;
  chest.reset();
  FreshRuntime();
  // The test never saves by itself, so the coins and the emptied slot must already have been
  // stored while the reveal was still running.
  MainGameDataHolder* reloaded = StartedHolder();
  EXPECT_TRUE(reloaded->ProfileData->userChests.empty());
  EXPECT_EQ(reloaded->ProfileData->userProfile->currentCoins, coins);
}

}  // namespace
}  // namespace slamvik::testing
