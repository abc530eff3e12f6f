// The pack slots and the pack's detail popup, built from their layouts, on a small catalogue
// and a manual clock: the timer texts and their refresh, the three states, one pack unlocking
// at a time, the cash price, the speed-up advert (and what a late or failed one must not do),
// the modal waits before an opening, and the dunk pack.
#include <gtest/gtest.h>

#include "engine/sdk/reward_ads.h"
#include "engine/ui/ui_layout.h"
#include "src/menu/chest_popup_controller.h"
#include "src/menu/dunk_pack_button_controller.h"
#include "src/menu/menu_layout_behaviours.h"
#include "src/menu/pack_button_controller.h"
#include "src/menu/pack_slot_controller.h"
#include "src/menu/pack_time_text.h"
#include "src/menu/user_chests_controller.h"
#include "src/shell/ad_manager.h"
#include "tests/match/content_roots.h"
#include "tests/profile/pack_catalogue_fixture.h"

namespace slamvik::testing {
namespace {

// Builds the menu's slots and the detail popup from their layouts and drives them through two
// separate times. The manual clock is what pack timers are measured against, while stepped frames
// run the refreshes, waits and adverts without moving that clock. A countdown test therefore
// advances the clock and then steps until a refresh is due, or redraws directly. Packs go into the
// profile through AddPack, the tests act on detail or slots, and the results are read as texts at
// layout paths or as fields of the pack.
class PackSlotsTest : public PackTest {
 protected:
  void SetUp() override {
    PackTest::SetUp();
    AddTestContentRoots();  // the baked sheets the layouts name
    ui::UiLayout::Forget();
    // Must come before the two Build calls: the layouts name these behaviours, and Current() below
    // relies on the controllers the layouts create.
    RegisterMenuLayoutBehaviours();
    SmallCatalogue(3, {MakePack(1, 1, 3, 1), MakePack(2, 2, 2, 0)});  // 180 minutes, 60 cash, 30 off
    popup = AddPopup();
    detailRoot = ui::UiLayout::Build(ChestPopupController::LayoutPath);
    slotsRoot = ui::UiLayout::Build("UI/Menu/PackSlots");
    ASSERT_TRUE(detailRoot && slotsRoot) << ::testing::PrintToString(ui::UiLayout::lastErrors());
    detail = ChestPopupController::Current();
    slots = UserChestsController::Current();
    ASSERT_TRUE(detail && slots);
    Step();
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    PackTest::TearDown();
  }
  // A pack put into the next slot, its timer ending `minutes` from now (none: locked).
  std::shared_ptr<UserChest> AddPack(int id, std::optional<double> minutes = std::nullopt) {
    auto chest = UserChest::CreateUserChest(id, minutes ? InMinutes(*minutes) : "");
    holder->ProfileData->userChests.push_back(chest);
    holder->SaveUserChests();
    return chest;
  }
  std::string TextAt(GameObject* root, const std::string& path) {
    GameObject* go = Find(root, path);
    auto* text = go ? go->GetComponent<ui::Text>() : nullptr;
    // A wrong path comes back as a readable message, so the failed comparison names the path
    // instead of crashing on a null.
    return text ? text->text() : "<no text at " + path + ">";
  }
  static GameObject* Find(GameObject* root, const std::string& path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    GameObject* go = Find(detailRoot, "Dim/Frame/" + path);
    // Reads the state in the hierarchy, so a part under a hidden parent is not shown even if it is
    // active itself. A path that finds nothing also gives false.
    return go && go->activeInHierarchy();
  }
  std::string Detail(const std::string& path) { return TextAt(detailRoot, "Dim/Frame/" + path); }
  // Outlasts the modal wait before an opening or a speed-up, so what the wait holds back has
  // happened on return.
  void UntilWaitEnds() { StepSeconds(1.3f); }

  ChestController* popup = nullptr;
  ChestPopupController* detail = nullptr;
  UserChestsController* slots = nullptr;
  GameObject* detailRoot = nullptr;
  GameObject* slotsRoot = nullptr;
};

TEST(PackTimeTextTest, CountsSecondsOnlyInTheLastHour) {
  // Hours are not turned into days: 30 hours stay "30 HRS". Below one minute the minutes are
  // dropped as well.
  const std::pair<TimeSpan, std::string> table[] = {
      {TimeSpan::FromSeconds(30), "30 SECS"},
      {TimeSpan::FromMinutes(59), "59 MINS 0 SECS"},
      {TimeSpan::FromHours(2), "2 HRS 0 MINS"},
      {TimeSpan::FromHours(30), "30 HRS 0 MINS"},
  };
  for (const auto& [left, text] : table) EXPECT_EQ(PackTimeText::Countdown(left), text);
  // The hours form never switches to seconds, so 59 minutes read as 0 hours and 59 minutes.
  EXPECT_EQ(PackTimeText::Hours(TimeSpan::FromMinutes(59)), "0 HRS 59 MINS");
}

TEST_F(PackSlotsTest, TheCountdownRefreshesEverySecondInTheLastHourElseEveryMinute) {
  auto soon = AddPack(1, 59);
  detail->ShowPanel(soon);
  EXPECT_EQ(Detail("Timer/Time"), "59 MINS 0 SECS");
  clock->Advance(TimeSpan::FromSeconds(10));
  // Just over a second, so one refresh falls due. The text is 59:00 less the clock's 10 s, or
  // 58:50; the stepped time itself takes nothing off.
  StepSeconds(1.1f);
  EXPECT_EQ(Detail("Timer/Time"), "58 MINS 50 SECS");
  auto later = AddPack(2, 120);
  detail->ShowPanel(later);
  EXPECT_EQ(Detail("Timer/Time"), "2 HRS 0 MINS");
  clock->Advance(TimeSpan::FromMinutes(5));
  StepSeconds(2);
  EXPECT_EQ(Detail("Timer/Time"), "2 HRS 0 MINS") << "refreshed once a minute";
  // 2 + 59 makes 61 s of frames, past the minute's refresh. The timer then shows 120 - 5 = 115
  // minutes, or 1 hour 55.
  StepSeconds(59);
  EXPECT_EQ(Detail("Timer/Time"), "1 HRS 55 MINS");
  // The menu's slot counts in hours and minutes.
  EXPECT_EQ(TextAt(slotsRoot, "Slots/Slot2/Time"), "1 HRS 55 MINS");
  EXPECT_EQ(TextAt(slotsRoot, "Slots/Slot2/Status"), "UNLOCKING");
}

TEST_F(PackSlotsTest, ATimerRunOutShowsReadyAndOnlyTheOpenButton) {
  auto chest = AddPack(1, 0.5);
  detail->ShowPanel(chest);
  EXPECT_TRUE(Shown("SpeedUp"));
  clock->Advance(TimeSpan::FromMinutes(1));
  // The clock is now past the half-minute timer, but the pack turns ready in a refresh, so frames
  // have to run too.
  StepSeconds(1.1f);
  EXPECT_TRUE(chest->Unlockable);
  EXPECT_EQ(Detail("Timer/Time"), "Ready To Unlock!");
  for (const char* hidden : {"Start", "SpeedUp", "Paid", "Timer"}) EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Shown("Open"));
  EXPECT_TRUE(Shown("Ready"));
  EXPECT_EQ(TextAt(slotsRoot, "Slots/Slot1/Status"), "READY!");
  EXPECT_EQ(TextAt(slotsRoot, "Slots/Slot1/Time"), "Unlock Now");
  detail->UnlockNow();
  UntilWaitEnds();
  EXPECT_TRUE(popup->panelOpen);
  EXPECT_TRUE(holder->ProfileData->userChests.empty());
  EXPECT_FALSE(Find(slotsRoot, "Slots/Slot1")->activeSelf()) << "an empty menu slot hides itself";
}

TEST_F(PackSlotsTest, OnePackUnlocksAtATime) {
  auto first = AddPack(1), second = AddPack(2);
  detail->ShowPanel(first);
  EXPECT_EQ(Detail("Title"), "Common Pack");
  EXPECT_EQ(Detail("Paid/Cost"), "60");
  EXPECT_EQ(Detail("Timer/Locked"), "Start Unlocking!");
  detail->StartUnlocking();
  EXPECT_TRUE(first->Unlocking);
  EXPECT_FALSE(slots->CanUnlock());
  detail->ShowPanel(second);
  EXPECT_EQ(Detail("Title"), "Rare Pack");
  EXPECT_FALSE(Find(detailRoot, "Dim/Frame/Start")->GetComponent<ui::Button>()->interactable());
  // Called directly, past the disabled button, so the method itself has to refuse.
  detail->StartUnlocking();
  EXPECT_FALSE(second->Unlocking) << "refused while the other unlocks";
}

TEST_F(PackSlotsTest, TheCashPriceFallsLinearlyAndAStarterPackIsFree) {
  auto chest = AddPack(1, 90);
  detail->ShowPanel(chest);
  EXPECT_EQ(Detail("Paid/CostNow"), "30") << "half the timer: 1 + 59 / 2, halves to even";
  // Half a minute of 180 is left: 1 + 59 x 0.5 / 180 is about 1.16, which rounds to 1.
  clock->Advance(TimeSpan::FromMinutes(89.5));
  detail->RedrawChest();
  EXPECT_EQ(Detail("Paid/CostNow"), "1");
  auto starter = AddPack(2);
  starter->StarterPack = true;
  detail->ShowPanel(starter);
  EXPECT_EQ(Detail("Paid/Cost"), "0");
  // Timer and flag are set by hand on the pack already showing, to check that the price during
  // unlocking is free too and not just the full price.
  starter->UnlocksAt = InMinutes(30);
  starter->Unlocking = true;
  detail->RedrawChest();
  EXPECT_EQ(Detail("Paid/CostNow"), "0");
}

TEST_F(PackSlotsTest, EachDrawReplacesTheEffectsOfThePackShownBefore) {
  auto chest = AddPack(2);
  detail->ShowPanel(chest);
  detail->ShowPanel(chest);
  detail->Draw(chest);
  Step();  // destruction ends the frame
  // One effect behind the pack and one in front. Three draws that piled up would leave six.
  EXPECT_EQ(detail->particleEffect.size(), 2u);
  EXPECT_EQ(Find(detailRoot, "Dim/Frame/Rear")->transform().childCount(), 1);
  EXPECT_EQ(Find(detailRoot, "Dim/Frame/Front")->transform().childCount(), 1);
}

TEST_F(PackSlotsTest, AnUnreadableUnlockTimeIsNeitherReadyNorLost) {
  auto chest = AddPack(1);
  chest->Unlocking = true;
  chest->UnlocksAt = "soon-ish";
  // This pass turns packs ready when their time has come. A time it cannot read must not count as
  // passed, so the pack stays unlocking.
  slots->UpdateUserChests();
  EXPECT_TRUE(chest->Unlocking);
  EXPECT_FALSE(chest->Unlockable);
  detail->ShowPanel(chest);
  EXPECT_TRUE(Shown("SpeedUp"));
  EXPECT_EQ(Detail("Paid/CostNow"), "60") << "priced as the whole timer";
  EXPECT_EQ(holder->ProfileData->userChests.size(), 1u);
}

class SpeedUpTest : public PackSlotsTest {
 protected:
  void SetUp() override {
    PackSlotsTest::SetUp();
    AdManager::Current();
    StepSeconds(0.2f);  // the SDK initialises and loads its first advert
    ASSERT_TRUE(AdManager::Current()->RewardAdAvailable);
  }
};

TEST_F(SpeedUpTest, ACompletedAdvertSpeedsUpOnceAndBelowItsMinutesMakesThePackReady) {
  auto chest = AddPack(1, 20);  // less than its 30 minutes of speed-up left
  detail->ShowPanel(chest);
  detail->SpeedUp();
  EXPECT_EQ(slots->speedUpRequestedOnChest, chest);
  StepSeconds(0.8f);  // the advert
  EXPECT_FALSE(chest->SpedUp) << "applied only after the modal wait";
  UntilWaitEnds();
  EXPECT_TRUE(chest->SpedUp);
  EXPECT_FALSE(slots->speedUpRequestedOnChest);
  // With 20 minutes left, 30 minutes of speed-up use up the whole timer, and the price falls to
  // its lowest, 1 + 59 x 0.
  EXPECT_EQ(Detail("Paid/CostNow"), "1");
  EXPECT_FALSE(Find(detailRoot, "Dim/Frame/SpeedUp")->GetComponent<ui::Button>()->interactable());
  clock->Advance(TimeSpan::FromSeconds(1));
  StepSeconds(1.1f);
  EXPECT_TRUE(chest->Unlockable);
  const std::string at = chest->UnlocksAt;
  detail->SpeedUp();
  // Longer than the advert and the modal wait together, about 0.8 + 1.3 = 2.1 s, so a second
  // speed-up would have reached UnlocksAt by now.
  StepSeconds(2.5f);
  EXPECT_EQ(chest->UnlocksAt, at) << "one speed-up per pack";
}

TEST_F(SpeedUpTest, ALateAdvertDoesNotTouchAPackAlreadyOpenedAndAFailedOneIsForgotten) {
  holder->ProfileData->userProfile->currentCash = 100;
  auto chest = AddPack(1, 120);
  detail->ShowPanel(chest);
  detail->SpeedUp();
  // The 100 cash is enough: with 120 of 180 minutes left the price is 1 + 59 x 2 / 3, about 40.
  detail->PaidUnlock();  // opened for cash while the advert plays
  StepSeconds(3);
  EXPECT_TRUE(popup->panelOpen);
  EXPECT_TRUE(holder->ProfileData->userChests.empty());
  // The local pointer keeps the pack alive after it has left the profile, so a late change to it
  // would still be seen.
  EXPECT_FALSE(chest->SpedUp);
  EXPECT_FALSE(slots->speedUpRequestedOnChest);

  engine::RewardAds::Current().SetOutcome(engine::AdOutcome::Failed);
  auto other = AddPack(2, 120);
  const std::string at = other->UnlocksAt;
  slots->RequestSpeedUp(other);
  EXPECT_EQ(slots->speedUpRequestedOnChest, other);
  StepSeconds(3);
  EXPECT_FALSE(slots->speedUpRequestedOnChest) << "a failure forgets the pack";
  EXPECT_EQ(other->UnlocksAt, at);
  EXPECT_FALSE(other->SpedUp);
}

TEST_F(PackSlotsTest, TwoPaidTapsInTheWaitPayAndOpenOnce) {
  holder->ProfileData->userProfile->currentCash = 100;
  auto chest = AddPack(1);
  detail->ShowPanel(chest);
  detail->PaidUnlock();
  detail->PaidUnlock();
  // The free way to open is tried during the same wait, and it must not add a second opening
  // either.
  detail->UnlockNow();
  EXPECT_EQ(holder->ProfileData->userProfile->currentCash, 100) << "nothing before the wait ends";
  UntilWaitEnds();
  // 100 - 60: the price was taken once.
  EXPECT_EQ(holder->ProfileData->userProfile->currentCash, 40);
  EXPECT_TRUE(holder->ProfileData->userChests.empty());
  EXPECT_FALSE(detail->Showing());
}

TEST_F(PackSlotsTest, AnEmptySlotTapShowsTheHintForAMoment) {
  auto* slot = detail->popupPackSlots.at(0).get();
  ASSERT_FALSE(slot->userChest);
  slot->PackButtonPressed();
  // The hint is shown and hidden by its scale, not its active flag. This is long enough for it to
  // grow to full size, and the 3.5 s below cover its stay and its shrinking.
  StepSeconds(0.6f);
  EXPECT_NEAR(slot->hint->transform().localScale().x, 1, 1e-4);
  StepSeconds(3.5f);
  EXPECT_NEAR(slot->hint->transform().localScale().x, 0, 1e-4);
}

TEST_F(PackSlotsTest, ThePackButtonShowsTheHandOnlyWithAPack) {
  auto* button = slotsRoot->GetComponentInChildren<PackButtonController>();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->emptyIcon->activeSelf());
  EXPECT_FALSE(button->hand->activeSelf());
  AddPack(1);
  // No frame is stepped in between: the button has to change within AddPack itself.
  EXPECT_FALSE(button->emptyIcon->activeSelf());
  EXPECT_TRUE(button->hand->activeSelf());
}

TEST_F(PackSlotsTest, TheDunkPackAtFourteenAndFifteenDunks) {
  auto* dunks = slotsRoot->GetComponentInChildren<DunkPackButtonController>();
  ASSERT_TRUE(dunks);
  UserProfile& profile = *holder->ProfileData->userProfile;
  profile.currentDunks = 14;
  dunks->Refresh();
  EXPECT_EQ(dunks->currentDunksLabel->text(), "14/15");
  dunks->ButtonClick();
  // 15 - 14 = 1, and a tap while short leaves the pack closed.
  EXPECT_EQ(dunks->dunksNeededTxt->text(), "You need 1 more Dunks!");
  EXPECT_FALSE(popup->panelOpen);

  profile.currentDunks = 15;
  dunks->Refresh();
  EXPECT_EQ(dunks->currentDunksLabel->text(), "Tap to Claim!");
  dunks->ButtonClick();
  dunks->ButtonClick();  // locked while the claim runs
  EXPECT_FALSE(dunks->button->interactable());
  // Through the wait the counter and the pack stay as they were; then both change in one frame.
  while (dunks->Claiming()) {
    EXPECT_EQ(profile.currentDunks, 15);
    EXPECT_FALSE(popup->panelOpen);
    Step();
  }
  EXPECT_EQ(profile.currentDunks, 0);
  EXPECT_TRUE(popup->panelOpen);
  // Reads the stored profile, so the spent dunks must be saved by the time the claim ends, not
  // merely changed in memory.
  EXPECT_NE(ReadBack("/UserProfile.json").find("\"currentDunks\":0"), std::string::npos);
  EXPECT_TRUE(dunks->button->interactable());
  // Refresh is not called here: the claim redraws the label and unlocks the button as it finishes.
  EXPECT_EQ(dunks->currentDunksLabel->text(), "0/15");
}

}  // namespace
}  // namespace slamvik::testing
