// The bet pot in fixed 60 Hz frames: the stake flying into the pot, the payout to the winner
// with its bonus and pack, and the counts the labels show on the way.
#include "src/presentation/coin_burst_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/shell/audio_manager.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

// Builds the pot by hand: the left bet box and reward target serve the user, the right ones the
// opponent, with the coins' centre between them. Each test then picks the sounds, stage and holder
// it needs, calls SetLevel or SetLevelReward to fill the labels, starts the burst or reward, and
// steps frames to watch labels, flags and children change.
class CoinBurst : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    Resources::AddContentRoot(std::string(SLAMVIK_SOURCE_DIR) + "/content");
    auto sound = std::make_unique<SilentAudioBackend>();
    // The raw pointer is taken before the move, since the audio system owns the backend from then
    // on. Played() reads through it and is valid only while that system keeps the backend.
    backend = sound.get();
    AudioSystem::Install(*runtime, std::move(sound));

    ui::RectTransform& pot = Box("Pot", *canvas, {0, 0}, {1920, 1080});
    bursts = pot.gameObject().AddComponent<CoinBurstController>();
    bursts->betBox = &Box("BetBox", pot, {-600, 0}, {100, 100});
    bursts->betBox2 = &Box("BetBox2", pot, {600, 0}, {100, 100});
    bursts->centerOrigin = &Box("Center", pot, {0, 100}, {100, 100});
    bursts->rewardTargetL = &Box("TargetL", pot, {-700, -300}, {100, 100});
    bursts->rewardTargetR = &Box("TargetR", pot, {700, -300}, {100, 100});
    auto label = [&](const char* name) {
      return Box(name, pot, {0, 0}, {200, 60}).gameObject().AddComponent<ui::Text>();
    };
    bursts->betLabel = label("BetLabel");
    bursts->userLabel = label("UserLabel");
    bursts->opponentLabel = label("OpponentLabel");
    ui::Text* xpText = label("Xp");
    bursts->xpEffect = xpText->gameObject().AddComponent<XpEffect>();
    bursts->xpEffect->label = xpText;
    // The XP label starts hidden, so finding it active later shows that the reward switched it on.
    xpText->gameObject().SetActive(false);

    court.EntryFee = 5000;
    court.Prize = 10000;
    court.XpMatchWon = 40;
    court.XpMatchLost = 10;
  }

  // Audio with the two coin sounds, and the new-user stage given.
  void WithSounds(NewUserStage stage) {
    AudioManager* audio = AudioManager::CreateWithChannels();
    audio->SFXClips = {MakeClip("8bitCoin", 0.05f), MakeClip("CrystalRewardTick", 0.05f)};
    GameObject::Create("Stage")->AddComponent<NewUserStageController>()->currentUserStage = stage;
    Step();
  }
  MainGameDataHolder* Holder(int playersPerTeam) {
    auto* holder = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
    // Set for every holder, so the loss without a pack is not explained by the pack system being
    // off.
    holder->enableGatchaSystem = true;
    holder->SetPlayersPerTeamGameSettings(playersPerTeam);
    return holder;
  }
  // Removes the thousands commas, as stoi would read "5,000" as 5. It cannot read abbreviated
  // amounts: "11 K" would give 11, so such labels are compared as text.
  static int Shown(const Ref<ui::Text>& label) {
    std::string digits = label->text();
    std::erase(digits, ',');
    return std::stoi(digits);
  }
  // Counts direct children of the pot whose names begin with the given text, so a suffix added to
  // a copy's name does not hide it.
  int Children(const std::string& name) const {
    int n = 0;
    Transform& pot = bursts->transform();
    for (int k = 0; k < pot.childCount(); ++k) n += pot.GetChild(k)->gameObject().name().starts_with(name);
    return n;
  }
  // Counts the starts since the backend was installed, including sounds that have already ended.
  size_t Played(const std::string& name) const {
    const auto started = backend->started();
    return static_cast<size_t>(std::count(started.begin(), started.end(), name));
  }

  CoinBurstController* bursts = nullptr;
  SilentAudioBackend* backend = nullptr;
  Level court;
};

// The length depends on the size of the change, not its direction: 5,000 up or down takes 1.5 s
// and 10,000 takes 3 s. Even a count from 0 to 0 lasts the minimum of 1.5 s, and 50,000 is held at
// 5 s. Whole steps explain why 16,667 takes 4.8 s and not about 5.
TEST_F(CoinBurst, CountsLastWholeStepsOfTheIncrementWithinTheirBounds) {
  struct Case {
    int start, end;
    float seconds;
  };
  for (const Case& c : {Case{0, 5000, 1.5f}, Case{0, 10000, 3.0f}, Case{0, 16667, 4.8f}, Case{0, 50000, 5.0f},
                        Case{5000, 0, 1.5f}, Case{0, 0, 1.5f}})
    EXPECT_NEAR(bursts->CountDuration(c.start, c.end), c.seconds, 1e-4f) << c.start << " to " << c.end;
}

TEST_F(CoinBurst, TheStakeFliesIntoThePotWhichCountsOnceToThePrize) {
  WithSounds(NewUserStage::NewUserCompleted);
  bursts->SetLevel(court);
  EXPECT_EQ(bursts->userLabel->text(), "5,000");
  EXPECT_EQ(bursts->opponentLabel->text(), "5,000");
  EXPECT_EQ(bursts->betLabel->text(), "0");
  bursts->StartBurst();
  int pot = 0, mostInFlight = 0;
  bool rightCoinSeen = false;
  // Ten seconds of frames are watched one by one, because the coins exist only for part of the
  // time. The label may never fall: if each arriving coin began a new count, the shown number
  // would jump back and fail here.
  for (int frame = 0; frame < 60 * 10; ++frame) {
    Step();
    const int shown = Shown(bursts->betLabel);
    EXPECT_GE(shown, pot) << "frame " << frame << ": the first coin in starts the only count";
    pot = shown;
    mostInFlight = std::max(mostInFlight, static_cast<int>(bursts->coins.size()));
    rightCoinSeen |= Children("rightCoin0") == 1;
  }
  // Both stakes of 5,000 together make the prize of 10,000.
  EXPECT_EQ(pot, 10000);
  EXPECT_EQ(mostInFlight, 24) << "twelve pairs";
  EXPECT_TRUE(rightCoinSeen);
  EXPECT_TRUE(bursts->betLerpFinished);
  EXPECT_TRUE(bursts->coinsDestroyed);
  EXPECT_TRUE(bursts->coins.empty());
  EXPECT_EQ(bursts->userLabel->text(), "0");
  EXPECT_EQ(bursts->opponentLabel->text(), "0");
  EXPECT_EQ(Played("8bitCoin"), 12u + 24u) << "one per pair launched, one per coin arrived";
}

TEST_F(CoinBurst, TheStakeIsSilentForAUserJustInitialised) {
  WithSounds(NewUserStage::UserInitialised);
  bursts->SetLevel(court);
  bursts->StartBurst();
  StepSeconds(8);
  // The finished count proves that the animation ran, so the zero below means silence and not a
  // burst that never started.
  EXPECT_TRUE(bursts->betLerpFinished);
  EXPECT_EQ(Played("8bitCoin"), 0u);
}

// A team size of 2 brings a 10% bonus: 1,000 on the prize of 10,000, so the user ends at 11,000.
// The XP comes from XpMatchWon, and the pack flies because a name is passed to StartReward.
TEST_F(CoinBurst, AWinPaysThePotTheTeamBonusAndThePack) {
  WithSounds(NewUserStage::NewUserCompleted);
  Holder(2);
  bursts->SetLevelReward(court);
  EXPECT_EQ(bursts->betLabel->text(), "10,000");
  EXPECT_EQ(bursts->userLabel->text(), "0");
  bursts->StartReward(true, "Baller");
  StepSeconds(4.5f);
  // Asserted, not just expected, because the search below must find a badge or the pointer stays
  // null.
  ASSERT_EQ(Children("BonusBadge"), 1);
  Transform* badge = nullptr;
  for (int k = 0; k < bursts->transform().childCount(); ++k)
    if (bursts->transform().GetChild(k)->gameObject().name().starts_with("BonusBadge"))
      badge = bursts->transform().GetChild(k);
  EXPECT_EQ(badge->GetChild(0)->gameObject().GetComponent<ui::Text>()->text(), "10%");
  EXPECT_EQ(badge->GetChild(1)->gameObject().GetComponent<ui::Text>()->text(), "2V2");
  EXPECT_TRUE(bursts->xpEffect->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bursts->xpEffect->targetValue, 40);
  bool packSeen = false;
  // The pack is a child of the pot only during its flight, so every frame is checked. The loop
  // ends with the reward or after 8 s, whichever comes first.
  for (int frame = 0; frame < 60 * 8 && bursts->showingRewards; ++frame) {
    Step();
    packSeen |= Children("PackFlight") == 1;
  }
  EXPECT_TRUE(packSeen);
  EXPECT_FALSE(bursts->showingRewards);
  StepSeconds(2);
  EXPECT_TRUE(bursts->coinsDestroyed);
  EXPECT_EQ(Children("PackFlight"), 0) << "the pack arrived";
  EXPECT_EQ(bursts->userLabel->text(), "11 K") << "the prize, then up to the bonus total (abbreviated above 10,000)";
  EXPECT_EQ(bursts->opponentLabel->text(), "0");
  EXPECT_EQ(bursts->betLabel->text(), "0") << "the pot emptied";
  EXPECT_EQ(Played("CrystalRewardTick"), 1u);
}

TEST_F(CoinBurst, ALossInOneAgainstOnePaysTheOpponentWithoutBonusOrPack) {
  Holder(1);
  bursts->SetLevelReward(court);
  bursts->StartReward(false, "");
  // The payout's wait ends between 3.7 s and 4.0 s. showingRewards and coinsDestroyed are separate
  // signals: the first clears while coins are still in the air, so it must not be taken to mean
  // that the pot is empty of them.
  StepSeconds(3.7f);
  EXPECT_TRUE(bursts->showingRewards);
  EXPECT_FLOAT_EQ(bursts->xpEffect->targetValue, 10);
  StepSeconds(0.3f);
  EXPECT_FALSE(bursts->showingRewards) << "no bonus and no pack: done after the payout's wait";
  EXPECT_FALSE(bursts->coinsDestroyed) << "coins still flying";
  StepSeconds(3);
  EXPECT_TRUE(bursts->coinsDestroyed);
  EXPECT_EQ(Children("BonusBadge"), 0);
  EXPECT_EQ(bursts->opponentLabel->text(), "10,000");
  EXPECT_EQ(bursts->userLabel->text(), "0");
}

TEST_F(CoinBurst, AFirstGamePaysNothingAndCountsAsWon) {
  Holder(1);
  // Has to be set before SetLevelReward, which then fills the pot with 0 instead of the prize.
  // ResetController clears it, so the flag must be set again for another first game.
  bursts->firstGame = true;
  bursts->SetLevelReward(court);
  EXPECT_EQ(bursts->betLabel->text(), "0");
  bursts->StartReward(true, "");
  StepSeconds(7);
  EXPECT_EQ(bursts->userLabel->text(), "0");
  EXPECT_TRUE(bursts->coinsDestroyed);
  bursts->ResetController();
  EXPECT_FALSE(bursts->firstGame);
}

// After Abort the coins are neither moved to their end nor removed: the list keeps its size for 8
// s, long enough for an undisturbed stake to finish, and the pot's count never completes. Clearing
// the display is left to HideBets.
TEST_F(CoinBurst, AbortStopsEveryFlightAndHideBetsClearsTheBoxes) {
  bursts->SetLevel(court);
  bursts->StartBurst();
  StepSeconds(2);
  bursts->Abort();
  const size_t inFlight = bursts->coins.size();
  StepSeconds(8);
  EXPECT_EQ(bursts->coins.size(), inFlight);
  EXPECT_FALSE(bursts->betLerpFinished);
  bursts->HideBets();
  EXPECT_FALSE(bursts->betBox->gameObject().activeSelf());
  EXPECT_FALSE(bursts->betBox2->gameObject().activeSelf());
  EXPECT_EQ(bursts->betLabel->text(), "0");
  EXPECT_EQ(bursts->opponentLabel->text(), "0");
}

// Builds the three layouts directly, so a missing part fails here with the layout's own errors.
// The order of children matters: the reward test reads the badge's percentage from child 0 and the
// team format from child 1, and the pack needs an image on its first child.
TEST_F(CoinBurst, TheTemplatesHoldTheirParts) {
  GameObject* coin = ui::UiLayout::Build(CoinBurstController::CoinTemplate, &canvas->transform());
  ASSERT_NE(coin, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  EXPECT_NE(coin->GetComponent<ui::CanvasGroup>(), nullptr);
  EXPECT_NE(coin->GetComponent<ui::Image>()->sprite(), nullptr);
  GameObject* badge = ui::UiLayout::Build(CoinBurstController::BonusTemplate, &canvas->transform());
  ASSERT_NE(badge, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  ASSERT_EQ(badge->transform().childCount(), 2);
  for (int k = 0; k < 2; ++k) EXPECT_NE(badge->transform().GetChild(k)->gameObject().GetComponent<ui::Text>(), nullptr);
  EXPECT_NE(badge->GetComponent<ui::CanvasGroup>(), nullptr);
  GameObject* pack = ui::UiLayout::Build(CoinBurstController::PackTemplate, &canvas->transform());
  ASSERT_NE(pack, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  EXPECT_NE(pack->GetComponent<ui::Image>(), nullptr);
  ASSERT_GE(pack->transform().childCount(), 1);
  EXPECT_NE(pack->transform().GetChild(0)->gameObject().GetComponent<ui::Image>(), nullptr);
}

}  // namespace
}  // namespace slamvik::testing
