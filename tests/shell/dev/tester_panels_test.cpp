// The main menu's tester panel (UI/Debug/TesterPanel): F2 opens it, its fields read whole
// numbers only, level-ups and grants reach the profile, and the second panel's pack slots.

#include <string>
#include <vector>

#include "engine/culture/date_format.h"
#include "src/menu/beta_menu_controller.h"
#include "src/online/game_time.h"
#include "src/profile/user_chest.h"
#include "src/shell/dev/debug_panel.h"
#include "src/shell/dev/debug_panel_controller.h"
#include "src/shell/dev/dev_buttons.h"
#include "src/shell/dev/developer_tools.h"
#include "src/shell/dev/number_field.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

class TesterPanelTest : public MenuTest {
 protected:
  // The developer types are registered before a test builds its first layout, as the panels are
  // found afterwards by component type.
  void SetUp() override {
    MenuTest::SetUp();
    RegisterDeveloperToolTypes();
  }
  // Makes sure the holder exists before the panel is built, then builds the panel on a new canvas.
  // The check is an EXPECT because gtest's fatal ASSERT macros work only in functions that return
  // void; on failure it prints the layout's own errors.
  engine::GameObject& Panel() {
    Holder();
    engine::GameObject* built = engine::ui::UiLayout::Build(TesterPanelLayout, &MakeCanvas().transform());
    EXPECT_NE(built, nullptr) << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
    return *built;
  }
};

TEST_F(TesterPanelTest, EveryDeveloperLayoutBuilds) {
  // Each layout gets a canvas of its own, and EXPECT lets the loop go on, so one broken layout
  // does not hide the next.
  for (const char* path : {TesterPanelLayout, GameSimulatorLayout, "UI/Debug/DevThrowTest", "UI/Debug/DevStressTest",
                           "UI/Debug/DevMatchmaking"}) {
    engine::GameObject* built = engine::ui::UiLayout::Build(path, &MakeCanvas().transform());
    EXPECT_NE(built, nullptr) << path << ": " << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
  }
}

// Needs no menu or profile, hence the plain TEST.
TEST(TesterPanelNumbers, OnlyWholeNumbersThatFitRead) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // The whole text must be the number: trailing letters, a leading space and a lone sign all give
  // no value. 2147483647 is the largest int, and one more is refused instead of wrapping. Take
  // care when changing the parser: std::from_chars would refuse "+7", while strtol would skip the
  // space in " 5".
  const std::vector<Case> cases = {{"250", 250},
                                   {"0", 0},
                                   {"-40", -40},
                                   {"+7", 7},
                                   {"2147483647", 2147483647},
                                   {"2147483648", std::nullopt},
                                   {"", std::nullopt},
                                   {"abc", std::nullopt},
                                   {"12x", std::nullopt},
                                   {" 5", std::nullopt},
                                   {"1.5", std::nullopt},
                                   {"-", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ReadWholeNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST_F(TesterPanelTest, F2OnTheMainMenuOpensItWithZeroedFieldsAndTheLockState) {
  engine::GameObject& panel = Panel();
  auto& controller = *panel.GetComponent<DebugPanelController>();
  // Set before the panel opens, so the toggle can only be on by having read the holder.
  Holder()->ForceItemsUnlocked = true;
  // A stale amount, so that the "0" below shows that opening resets the field and not that it was
  // never filled.
  controller.cashValue->SetTextWithoutNotify("55");
  Step(1);
  // Raises the menu's event directly in place of a key press. The step before it lets the
  // controller start first.
  Beta_MenuController::TesterPanelAsked.Raise();
  Step(30);
  EXPECT_TRUE(controller.panelOpener->panelOpen);
  EXPECT_EQ(controller.cashValue->text(), "0");
  EXPECT_EQ(controller.coinsValue->text(), "0");
  EXPECT_TRUE(controller.itemLockToggle->isOn()) << "shows the holder's switch";
  // Setting the toggle for display must not run its change handler in a way that alters the
  // holder.
  EXPECT_TRUE(Holder()->ForceItemsUnlocked) << "showing it changed nothing";
  controller.HidePanel();
  Step(60);
  EXPECT_FALSE(controller.panelOpener->panelOpen);
}

TEST_F(TesterPanelTest, GrantsReadTheFieldsAndRefuseAnythingButAWholeNumber) {
  engine::GameObject& panel = Panel();
  auto& controller = *panel.GetComponent<DebugPanelController>();
  auto& second = *panel.GetComponent<DebugPanel>();
  Step(1);
  engine::Log::SetEchoToStderr(false);
  struct Case {
    const char* text;
    int gained;
  };
  // 99999999999 is all digits but too large for an int, so it must grant nothing, just like
  // letters or an empty field.
  for (const Case& c : std::vector<Case>{{"250", 250}, {"abc", 0}, {"", 0}, {"99999999999", 0}}) {
    // Taken anew for each case, since the case before may have changed the profile.
    const int coins = Profile().currentCoins, cash = Profile().currentCash;
    controller.coinsValue->SetTextWithoutNotify(c.text);
    controller.cashValue->SetTextWithoutNotify(c.text);
    controller.AddCoins();
    controller.AddCash();
    EXPECT_EQ(Profile().currentCoins - coins, c.gained) << c.text;
    EXPECT_EQ(Profile().currentCash - cash, c.gained) << c.text;
    second.coinIF->SetTextWithoutNotify(c.text);
    second.gemsIF->SetTextWithoutNotify(c.text);
    second.AddCoins();
    second.AddGem();
    // Both panels grant to the same profile and the baseline is still the one from before the
    // first, so "250" shows 250 after one panel and 500 after both. The second panel's gems are
    // the profile's cash.
    EXPECT_EQ(Profile().currentCoins - coins, 2 * c.gained) << c.text;
    EXPECT_EQ(Profile().currentCash - cash, 2 * c.gained) << c.text;
  }
}

TEST_F(TesterPanelTest, LevelUpLocksAndDunks) {
  engine::GameObject& panel = Panel();
  auto& controller = *panel.GetComponent<DebugPanelController>();
  Step(1);
  const int level = Profile().userLevel;
  controller.LevelUp();
  // Only a rise is required, so the test does not depend on how many levels one press gives.
  EXPECT_GT(Profile().userLevel, level);
  controller.itemLockToggle->SetIsOn(true);
  EXPECT_TRUE(Holder()->ForceItemsUnlocked);
  controller.itemLockToggle->SetIsOn(false);
  EXPECT_FALSE(Holder()->ForceItemsUnlocked);
  const int dunks = Profile().currentDunks;
  panel.GetComponent<DebugDunkPack>()->AddDunks();
  EXPECT_EQ(Profile().currentDunks, dunks + DebugDunkPack::Dunks);
}

TEST_F(TesterPanelTest, SlotsRunOutADayAgoAndNoSlotsChangeNothing) {
  engine::GameObject& panel = Panel();
  auto& second = *panel.GetComponent<DebugPanel>();
  Step(1);
  // With no slots the call must do nothing, neither fail nor create one.
  second.SetUserChestsUnlockable();
  EXPECT_TRUE(Holder()->ProfileData->userChests.empty());
  second.AddUserChest();
  second.AddUserChest();
  ASSERT_EQ(Holder()->ProfileData->userChests.size(), 2u);
  second.SetUserChestsUnlockable();
  for (const auto& chest : Holder()->ProfileData->userChests) {
    ASSERT_TRUE(chest);
    auto at = Culture::ParseDateTime(chest->UnlocksAt);
    ASSERT_TRUE(at) << chest->UnlocksAt;
    // The unlock time is stored as text, so it is parsed back and compared with the game's clock.
    // The tolerance of 0.01 hours is 36 seconds, which allows for time passing between the two
    // readings.
    EXPECT_NEAR((GameTime::Now() - *at).totalHours(), 24, 0.01);
  }
  // The second panel starts hidden, so the first toggle shows it and the next hides it again.
  EXPECT_FALSE(second.panel->activeSelf());
  second.TogglePanel();
  EXPECT_TRUE(second.panel->activeSelf());
  second.TogglePanel();
  EXPECT_FALSE(second.panel->activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
