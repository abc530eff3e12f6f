// The menu bar: titles and back targets by alias, burst sizes, and count-ups timed in fixed
// frames, including two arrivals close together.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "src/menu/menu_bar_controller.h"
#include "src/menu/mini_menu_controller.h"
#include "src/profile/user_tournament.h"
#include "src/shell/audio_manager.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

// The whole menu scene is built, because the bar and the mini menu work on each other: ShowMenu
// changes the bar, and the bar's PreviousScreen changes the alias the mini menu shows. One frame
// passes before both are looked up.
class MenuBarTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    BuildMenu();
    Step();
    bar = MenuBarController::Current();
    menu = MiniMenuController::Current();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(menu, nullptr);
  }
  // Frames until the coin count-up says it is done.
  int FramesUntilCoinsDone(int limit = 1000) {
    // Steps before it reads the flag, so the result counts from 1. The count-up must have been
    // started first, since a flag still set from an earlier one would end the loop on its first
    // frame.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (bar->finishedLerpingCoins) return frame;
    }
    // A negative count cannot be near an expected duration, so a count-up that never ends fails
    // the comparison instead of hanging the test.
    return -1;
  }
  MenuBarController* bar = nullptr;
  MiniMenuController* menu = nullptr;
};

TEST_F(MenuBarTest, EachAliasHasItsTitleAndBar) {
  struct Case {
    const char* alias;
    std::optional<std::string> title;
  };
  // An empty title and no title are different answers: "seasonpass" has a row whose title is
  // blank, while nullopt means the alias gives no title, and the bar then leaves its title text as
  // it was.
  const std::vector<Case> cases = {
      {"gamemodemenu", "GAME MODE"},
      {"tiermenu", "TIER MENU"},
      {"playoffstiermenu", "TOURNAMENT SELECT"},
      {"playoffs", "Tournaments"},
      {"championshipmenu", "Championship"},
      {"mapmenu", "Championship"},
      {"draftmenu", "DRAFT"},
      {"store", "STORE"},
      {"equipment", "LOCKER ROOM"},
      {"teammenu", "BALLERS"},
      {"seasonpass", ""},
      {"rankings", "RANKINGS"},
      {"mainmenu", std::nullopt},
      {"menu", std::nullopt},
      {"nowhere", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuBarController::TitleFor(c.alias), c.title) << c.alias;
  // Set after the table has been checked, because a tournament on the profile changes the answer
  // for "playoffs" from "Tournaments" to a blank title.
  Holder()->ProfileData->userTournament = std::make_shared<UserTournament>();
  EXPECT_EQ(MenuBarController::TitleFor("playoffs"), "") << "a running tournament shows no title";

  menu->ShowMenu("store");
  EXPECT_FALSE(bar->profile->activeSelf());
  EXPECT_TRUE(bar->panelTopBar->activeSelf());
  EXPECT_EQ(bar->panelTitle->text(), "STORE");
  menu->ShowMenu("menu");  // no row: the bar keeps what it shows
  EXPECT_TRUE(bar->panelTopBar->activeSelf());
  EXPECT_EQ(bar->panelTitle->text(), "STORE");
  menu->ShowMenu("mainmenu");
  EXPECT_TRUE(bar->profile->activeSelf());
  EXPECT_TRUE(bar->settingButton->activeSelf());
  EXPECT_FALSE(bar->panelTopBar->activeSelf());
  EXPECT_EQ(bar->panelTitle->text(), "STORE") << "the main menu leaves the title alone";
}

TEST_F(MenuBarTest, BackLeadsWhereTheAliasSays) {
  struct Case {
    const char* showing;
    const char* last;
    const char* back;
  };
  // The previous menu counts for "store", which returns to "tiermenu" but falls back to the main
  // menu when the previous alias is empty or is the store itself. "rankings" and "equipment" go to
  // the main menu even when the store came before.
  const std::vector<Case> cases = {
      {"store", "tiermenu", "tiermenu"},        {"store", "", "mainmenu"},
      {"store", "store", "mainmenu"},           {"tiermenu", "gamemodemenu", "gamemodemenu"},
      {"playoffs", "mainmenu", "gamemodemenu"}, {"playoffstiermenu", "x", "gamemodemenu"},
      {"equipment", "store", "mainmenu"},       {"teammenu", "", "mainmenu"},
      {"rankings", "store", "mainmenu"},        {"mapmenu", "", "mainmenu"},
  };
  for (const Case& c : cases) {
    // Both aliases are written directly, so each row stands alone and does not depend on where the
    // row before it ended.
    menu->showingMenuAlias = c.showing;
    menu->lastMenuAlias = c.last;
    bar->PreviousScreen();
    EXPECT_EQ(menu->showingMenuAlias, c.back) << c.showing << " after " << c.last;
  }
}

TEST_F(MenuBarTest, BurstsHaveOneParticlePerIncrementUpToTen) {
  struct Case {
    int amount, increment, particles;
  };
  // Whole increments are counted and the result is held between 1 and 10: 4 / 5 gives 0 and is
  // raised to 1, 12 / 5 gives 2, and 55 / 5 gives 11 and is lowered to 10.
  const std::vector<Case> cases = {{4, 5, 1}, {5, 5, 1}, {9, 5, 1}, {10, 5, 2}, {12, 5, 2}, {1000, 5, 10}, {55, 5, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(MenuBarController::ParticleCount(c.amount, c.increment), c.particles) << c.amount;
}

TEST_F(MenuBarTest, CountUpsLastByTheirRangeWithinTheBounds) {
  struct Case {
    int amount;
    float seconds;
  };
  // 20 coins: 0.3 x 4 = 1.2 s, raised to 1.5; 100: 6 s, lowered to 5; 35: 0.3 x 7 = 2.1 s.
  const std::vector<Case> cases = {{20, 1.5f}, {100, 5}, {35, 2.1f}};
  for (const Case& c : cases) {
    // The effect does not credit anything itself. Without the retro flag it counts from the
    // current balance up to balance plus amount, so a balance of 0 makes the amount the end value.
    Profile().currentCoins = 0;
    bar->CoinChangeEffect(c.amount, nullptr, false);
    EXPECT_EQ(bar->coinBalanceLabel->text(), "") << "a count-up's 0 shows as nothing";
    int frames = FramesUntilCoinsDone();
    // At 60 frames a second the three cases should take about 90, 300 and 126 frames, with a frame
    // and a half of leeway for rounding.
    EXPECT_NEAR(frames, c.seconds * 60, 1.5) << c.amount;
    EXPECT_EQ(bar->coinBalanceLabel->text(), std::to_string(c.amount)) << "the last frame shows the end";
  }
}

TEST_F(MenuBarTest, CountUpsTickEverySecondFrameWithTheirCurrencysSound) {
  // The audio system takes ownership of the backend; the raw pointer is kept only to read the list
  // of started sounds.
  auto* backend = new SilentAudioBackend;
  AudioSystem::Install(*runtime, std::unique_ptr<SilentAudioBackend>(backend));
  AudioManager* audio = AudioManager::CreateWithChannels();
  // The clips carry the names the bar plays its ticks by. At 0.05 s each they outlast the two
  // frames between ticks, so neighbouring ticks overlap.
  audio->SFXClips = {MakeClip(MenuBarController::CoinTick, 0.05f), MakeClip(MenuBarController::CrystalTick, 0.05f)};
  Step();
  struct Case {
    std::function<void()> arrive;
    bool* finished;
    const char* tick;
  };
  const std::vector<Case> cases = {
      {[&] { bar->CoinChangeEffect(20, nullptr, false); }, &bar->finishedLerpingCoins, "8bitCoin"},
      {[&] { bar->CashChangeEffect(20, nullptr, false); }, &bar->finishedLerpingCash, "CrystalRewardTick"},
      {[&] { bar->XPChangeEffect(20, nullptr, false); }, &bar->finishedLerpingXp, "CrystalRewardTick"}};
  for (const Case& c : cases) {
    // The backend's list keeps growing from case to case, so only the sounds started after this
    // mark belong to the current one.
    size_t before = backend->started().size();
    c.arrive();
    int frames = 0;
    // The flag is cleared by hand through the pointer, so one left set from before cannot end the
    // loop early, and the cap of 1000 frames ends a count-up that never finishes.
    for (*c.finished = false; !*c.finished && frames < 1000; ++frames) Step();
    std::vector<std::string> ticks(backend->started().begin() + static_cast<std::ptrdiff_t>(before),
                                   backend->started().end());
    // For the 20 coins this means 1.5 s, or 90 frames, and so about 45 ticks.
    EXPECT_NEAR(static_cast<double>(ticks.size()), frames / 2, 1) << c.tick << ": a tick every second frame";
    // The count of this tick equals the count of all new sounds, so no other currency's sound may
    // be mixed in.
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), c.tick), static_cast<std::ptrdiff_t>(ticks.size())) << c.tick;
  }
}

TEST_F(MenuBarTest, ARetroCountUpEndsOnTheCreditedBalanceAndANewerOneReplacesTheRunningOne) {
  // With the retro flag the balance already holds the amount, so the count runs from 2,000 - 1,000
  // up to 2,000 and not on to 3,000.
  Profile().currentCoins = 2000;
  bar->CoinChangeEffect(1000, nullptr, true);
  Step();
  EXPECT_EQ(bar->coinBalanceLabel->text().front(), '1') << "from 1,000 up";
  FramesUntilCoinsDone();
  EXPECT_EQ(bar->coinBalanceLabel->text(), "2,000");

  // A long count-up, then a short one for a later arrival: the counter ends on the newer.
  Profile().currentCoins = 0;
  bar->CoinChangeEffect(100, nullptr, false);
  // Ten frames leave the first count-up, which lasts 5 s, far from its end when the second one
  // starts.
  Step(10);
  Profile().currentCoins = 100;
  bar->CoinChangeEffect(20, nullptr, false);
  // Six seconds outlast both count-ups. If the first were still running it would finish after the
  // shorter second one and leave 100 on the label instead of 120.
  Step(6 * 60);
  EXPECT_EQ(bar->coinBalanceLabel->text(), "120");
  EXPECT_TRUE(bar->spawnedCoinEffects.empty()) << "the popups go with the count-up";
}

TEST_F(MenuBarTest, CreditsWithTheirEffectPlayTheBarsArrival) {
  Holder()->AddCoins(30, nullptr, false);
  EXPECT_TRUE(bar->spawnedCoinEffects.empty()) << "no effect asked";
  Holder()->AddCoins(0, nullptr, true);
  EXPECT_TRUE(bar->spawnedCoinEffects.empty()) << "nothing arrives";
  Holder()->AddCoins(20, nullptr, true);
  Holder()->AddCash(7, nullptr, true);
  // Asserted, not just expected, because the first element is read right after.
  ASSERT_EQ(bar->spawnedCoinEffects.size(), 1u);
  ASSERT_EQ(bar->spawnedCashEffects.size(), 1u);
  GameObject* popup = bar->spawnedCoinEffects[0].get();
  EXPECT_EQ(popup->transform().parent(), &bar->transform()) << "an empty origin is the bar";
  EXPECT_EQ(popup->GetComponentInChildren<engine::ui::Text>()->text(), "+20");
  // All credits reach the balance whether or not an effect was asked for: 30 + 0 + 20.
  EXPECT_EQ(Profile().currentCoins, 50);
  FramesUntilCoinsDone();
  EXPECT_EQ(bar->coinBalanceLabel->text(), "50") << "from the balance before the credit up to it";
  Step(5 * 60);
  EXPECT_EQ(bar->cashBalanceLabel->text(), "7");
  EXPECT_TRUE(bar->spawnedCashEffects.empty());
}

}  // namespace
}  // namespace slamvik::testing
