// The court select and the game-mode menu: what a start on a court spends and sets (and when
// it refuses), the court cards and the focused court's panel, the team-size pickers, the mode
// buttons and the shoot-out count-down, and the match scene's scoreboards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/culture/date_format.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/competitions/game_mode_button.h"
#include "src/competitions/game_mode_menu_controller.h"
#include "src/competitions/in_game_ui_controller.h"
#include "src/competitions/level_scroll_view_controller.h"
#include "src/competitions/player_number_button.h"
#include "src/competitions/player_number_toggle.h"
#include "src/competitions/tier_menu_controller.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/level_database.h"
#include "src/profile/user_championship.h"
#include "src/profile/user_chest.h"
#include "src/profile/user_team.h"
#include "src/profile/user_tournament.h"
#include "src/shell/game_settings.h"
#include "src/shell/loading_manager.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

using engine::GameObject;

// Runs the court select, the team-size pickers and the mode buttons against a profile that each
// test sets directly, then reads back the coins, texts, active flags and events. The base fixture
// starts first, then the user gets an empty team, and from there every log line lands in messages,
// so a test can check why a start was refused. ShownCourtSelect goes through the real menu, while
// the other tests build a single controller by hand. Controllers take level, coins and team size
// from the shared Holder, so a test sets these before the call it checks.
class CourtSelectTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::Log::SetEchoToStderr(false);
    Holder();
    Holder()->ProfileData->userTeam = UserTeam::CreateUserTeam();
    logged_ = engine::Log::OnMessage().Subscribe(
        [this](engine::LogLevel, const std::string& line) { messages.push_back(line); });
  }
  // Replaces the whole team, then fills slots 0 to players - 1 with the first catalogue players.
  // GiveTeam(1) therefore fills slot 0 alone, one short of what a 2v2 needs. The catalogue is
  // indexed unchecked, so players must not exceed its size.
  void GiveTeam(int players) {
    auto team = UserTeam::CreateUserTeam();
    const auto& catalogue = ItemCollection::Current()->Players;
    for (int k = 0; k < players; ++k) team->ChangePlayer(k, catalogue[static_cast<size_t>(k)]);
    Holder()->ProfileData->userTeam = team;
  }
  std::shared_ptr<Level> Court(const std::string& code) { return ItemCollection::Current()->GetLevelByShortCode(code); }
  // Matches a part of a line, so a case need not spell out the full log text. It searches
  // everything gathered since messages was last cleared, which is why a loop over cases has to
  // clear it for each row.
  bool Logged(const std::string& part) const {
    for (const auto& m : messages)
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  // The court select as the menu builds it, shown.
  TierMenuController* ShownCourtSelect() {
    BuildMenu();
    MainGameDataHolder::OnMenuAsked.Raise("tiermenu");
    Step(30);
    MainGameDataHolder::OnProfileDataLoaded.Raise();  // as the profile's load does
    Step(5);
    TierMenuController* tiers = TierMenuController::Current();
    // An ASSERT cannot stand in a function that returns a value, so a missing menu is only
    // reported here and null is still returned. Callers have to ASSERT on the result before they
    // use it.
    EXPECT_NE(tiers, nullptr);
    return tiers;
  }
  static std::string TextOf(const Ref<ui::Text>& text) { return text ? text->text() : "<none>"; }

  std::vector<std::string> messages;

 private:
  // Declared after messages, so it is destroyed before it, since members go in reverse order. Its
  // handler appends to messages and must not outlive the vector.
  engine::ScopedConnection logged_;
};

// The first five rows each close one gate and the last leaves all of them open. A refused start
// must leave coins, the stored court and the starting flag as they were.
TEST_F(CourtSelectTest, PlayLevelGoesThroughOnlyWhenEveryGateIsOpen) {
  // The two bools before starts are set up before the tap, and starts is the expected outcome. An
  // empty logged means that the row makes no check on the log.
  struct Case {
    const char* what;
    int teamPlayers, playerCount, userLevel, coins;
    const char* court;
    bool alreadyStarting, loadRunning;
    bool starts;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"a team too small for 2 v 2", 1, 2, 12, 5000, "Harbourside", false, false, false,
       "Cant Start Game: Not Enough Players For 2v2"},
      {"a locked court", 1, 1, 1, 5000, "Brickworks", false, false, false,
       "Level Locked!: The Brickworks unlocked at 3"},
      {"a second tap", 1, 1, 12, 5000, "Harbourside", true, false, false, ""},
      {"too few coins", 1, 1, 12, 10, "Harbourside", false, false, false, ""},
      {"a load already running", 1, 1, 12, 5000, "Harbourside", false, true, false, "a scene load is under way"},
      {"everything in order", 2, 2, 12, 5000, "Harbourside", false, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    GiveTeam(c.teamPlayers);
    Profile().userLevel = c.userLevel;
    Profile().currentCoins = c.coins;
    Holder()->SetPlayersPerTeamGameSettings(c.playerCount);
    // The settings and the loading manager outlive a row. With the stored court cleared, finding
    // this row's court there afterwards proves that this very call put it there.
    GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, nullptr);
    LoadingManager::Current()->loading = c.loadRunning;
    int fundsAsked = 0;
    engine::ScopedConnection funds = MainGameDataHolder::OnNotEnoughFunds.Subscribe([&](bool) { ++fundsAsked; });

    auto* tiers = GameObject::Create("TierMenu")->AddComponent<TierMenuController>();
    tiers->startingLevel = c.alreadyStarting;
    std::shared_ptr<Level> court = Court(c.court);
    ASSERT_NE(court, nullptr);
    tiers->PlayLevel(court);

    // The fee leaves the purse only with a start that goes through. In the row with a load already
    // running the coins would suffice, yet the 5000 must stay whole because no match follows.
    EXPECT_EQ(Profile().currentCoins, c.starts ? c.coins - court->EntryFee : c.coins);
    // In the row with a load already running the flag has to end up false, otherwise the refused
    // tap would block the next one as a second tap. Only the row that began with the flag set
    // keeps it without a start.
    EXPECT_EQ(tiers->startingLevel, c.starts || c.alreadyStarting);
    EXPECT_EQ(GameSettings::Current()->GetDataAsset(GameSettings::GameplayLevelKey) == court, c.starts);
    EXPECT_EQ(LoadingManager::Current()->loading, c.starts || c.loadRunning);
    // The request for funds needs both too few coins and an unlocked court. Just the row with 10
    // coins meets both; the locked Brickworks row expects none, whatever its fee.
    EXPECT_EQ(fundsAsked, c.coins < court->EntryFee && c.userLevel >= court->UnlockLevel ? 1 : 0);
    if (*c.logged) {
      EXPECT_TRUE(Logged(c.logged)) << ::testing::PrintToString(messages);
    }
    if (c.starts) {
      EXPECT_EQ(Holder()->gameSettings()->PlayersPerTeam(), 2);
    }
    engine::DestroyImmediate(&tiers->gameObject());
    LoadingManager::Current()->loading = false;
    Step();
  }
}

TEST_F(CourtSelectTest, TheCourtSelectDrawsACardPerCourtAndShowsTheFocusedOne) {
  // The level is set before the menu is built, as the cards' locks are checked against it. At
  // level 3 a court that unlocks at 3 is open and one that unlocks at 4 is locked.
  Profile().userLevel = 3;
  TierMenuController* tiers = ShownCourtSelect();
  ASSERT_NE(tiers, nullptr);
  const auto& courts = ItemCollection::Current()->Levels;
  ASSERT_EQ(tiers->tierCards.size(), courts.size());
  EXPECT_EQ(tiers->levelContainer->transform().childCount(), static_cast<int>(courts.size()));
  for (size_t k = 0; k < tiers->tierCards.size(); ++k) {
    const TierCardController& card = *tiers->tierCards[k];
    EXPECT_EQ(card.level->Index, static_cast<int>(k)) << "in court order";
    const bool locked = card.level->UnlockLevel > 3;
    EXPECT_EQ(card.locked->activeSelf(), locked) << card.level->Name;
    if (locked) {
      EXPECT_EQ(TextOf(card.waveText->m_TextComponent), UnlockAtLevelText(card.level->UnlockLevel));
    }
    EXPECT_EQ(card.levelEmblems[1]->gameObject().activeSelf(), locked) << "the second emblem shows only when locked";
    EXPECT_EQ(card.focusedCard, k == 0);
  }
  EXPECT_EQ(TextOf(tiers->entryFee), "50");
  EXPECT_EQ(TextOf(tiers->rewardAmount), "100");
  EXPECT_EQ(TextOf(tiers->levelName), "Harbourside Court");

  // Moves the focus to the fourth card. The panel's texts and both cards' focus flags are read
  // straight after, with no frame step between, so the call itself has to update them.
  tiers->OnTierChanged(3);
  EXPECT_EQ(TextOf(tiers->entryFee), "500");
  EXPECT_EQ(TextOf(tiers->rewardAmount), "1,000") << "thousands grouped";
  EXPECT_TRUE(tiers->tierCards[3]->focusedCard);
  EXPECT_FALSE(tiers->tierCards[0]->focusedCard);

  // An entry fee of 0 reads as an empty text.
  auto free = std::make_shared<Level>(*tiers->tierCards[3]->level);
  free->EntryFee = 0;
  // The card gets a changed copy, so the Level it held before keeps its fee. Card 3 still has the
  // focus from OnTierChanged(3), which is why UpdateLevelInfo shows this fee.
  tiers->tierCards[3]->level = free;
  tiers->UpdateLevelInfo();
  EXPECT_EQ(TextOf(tiers->entryFee), "");
}

TEST_F(CourtSelectTest, TheFullSlotsOverlayShowsWithFourPacksAndTheTierFollowsThePackCount) {
  TierMenuController* tiers = ShownCourtSelect();
  ASSERT_NE(tiers, nullptr);
  auto& chests = Holder()->ProfileData->userChests;
  for (int packs = 0; packs <= 4; ++packs) {
    // The vector keeps four slots whatever the number of packs, with null for an empty slot. The
    // overlay must therefore count the filled slots: with 0 packs the size is still 4, and the
    // overlay has to stay hidden.
    chests.assign(4, nullptr);
    for (int k = 0; k < packs; ++k) chests[static_cast<size_t>(k)] = std::make_shared<UserChest>();
    tiers->UpdateLevelInfo();
    EXPECT_EQ(tiers->overlay->activeSelf(), packs > 3) << packs << " packs";
  }
  const std::vector<std::pair<size_t, const char*>> tiersByPacks = {
      {0, nullptr}, {1, "Rookie"}, {2, "Pro"}, {3, "Elite"}, {4, nullptr}};
  for (const auto& [packs, trigger] : tiersByPacks) {
    // No pack and four packs both give a null trigger. Null becomes "none" before the comparison
    // because a std::string must not be built from a null pointer.
    const char* got = PackTierTrigger(packs);
    EXPECT_EQ(std::string(got ? got : "none"), std::string(trigger ? trigger : "none")) << packs << " packs";
  }
}

TEST_F(CourtSelectTest, TheBonusFollowsTheTeamSize) {
  TierMenuController* tiers = ShownCourtSelect();
  ASSERT_NE(tiers, nullptr);
  struct Case {
    int players;
    bool shown;
    const char *label, *amount, *count;
  };
  for (const Case& c : std::vector<Case>{
           {1, false, "1v1", "0%", "1 v 1"}, {2, true, "2v2", "10%", "2 v 2"}, {3, true, "3v3", "15%", "3 v 3"}}) {
    // Nothing calls UpdateLevelInfo or steps a frame after this, so the shown menu has to follow
    // the setting's change by itself. For one player the bonus is hidden, but its texts are still
    // filled in, with "0%".
    Holder()->SetPlayersPerTeamGameSettings(c.players);
    EXPECT_EQ(tiers->playerCount, c.players);
    EXPECT_EQ(tiers->bonusGO->activeSelf(), c.shown) << c.players;
    EXPECT_EQ(TextOf(tiers->bonusLabel), c.label);
    EXPECT_EQ(TextOf(tiers->bonusAmount), c.amount);
    EXPECT_EQ(TextOf(tiers->playerCountLabel), c.count);
    // There is one icon per team size, not one per player: for 2 v 2 only playerIcons[1] is
    // active.
    for (size_t k = 0; k < tiers->playerIcons.size(); ++k)
      EXPECT_EQ(tiers->playerIcons[k]->activeSelf(), static_cast<int>(k) + 1 == c.players);
  }
}

// The dropdown's options are buttons built in code; the tap on the main button cycles
// through the unlocked sizes once the panel is open.
TEST_F(CourtSelectTest, TheDropdownCyclesThroughTheSizesTheLevelUnlocks) {
  struct Case {
    int userLevel;
    std::vector<int> sizes;  // after each tap, the first one opening the panel
  };
  // The first tap only opens the panel and keeps the size at 1. Each later tap moves on and wraps
  // at the highest unlocked size: level 10 gives 1, 2, 3, 1, 2, level 7 turns back after 2, and
  // level 4 stays at 1.
  for (const Case& c : std::vector<Case>{{10, {1, 2, 3, 1, 2}}, {7, {1, 2, 1, 2}}, {4, {1, 1, 1}}}) {
    SCOPED_TRACE(c.userLevel);
    Profile().userLevel = c.userLevel;
    Holder()->SetPlayersPerTeamGameSettings(1);
    GameObject* go = GameObject::Create("Dropdown");
    // The object stays inactive until its options and labels are attached. The checks right after
    // SetActive(true) read maxPlayers and the buttons list without a frame step, so activation has
    // to find all of it in place.
    go->SetActive(false);
    auto* dropdown = go->AddComponent<PlayerNumberButton>();
    for (int k = 0; k < 3; ++k) {
      GameObject* option = GameObject::Create("Option" + std::to_string(k + 1), &go->transform());
      option->AddComponent<ui::RectTransform>();
      dropdown->optionButtons.emplace_back(option->AddComponent<ui::Button>());
      GameObject* label = GameObject::Create("UnlockAt", &option->transform());
      dropdown->unlockAtLabels.emplace_back(label->AddComponent<ui::Text>());
    }
    go->SetActive(true);
    EXPECT_EQ(dropdown->maxPlayers, c.userLevel >= 10 ? 3 : c.userLevel >= 5 ? 2 : 1);
    if (c.userLevel < 5) {
      EXPECT_FALSE(dropdown->buttons[1].button->interactable());
      EXPECT_EQ(dropdown->buttons[1].unlockAtLabel->text(), "Unlock At\nLevel 5");
      EXPECT_TRUE(dropdown->buttons[1].unlockAtLabel->gameObject().activeSelf());
    }
    for (int expected : c.sizes) {
      dropdown->TogglePanel();
      EXPECT_TRUE(dropdown->showingPanel);
      EXPECT_EQ(Holder()->gameSettings()->PlayersPerTeam(), expected);
    }
    // Left open, it closes by itself after its time-out.
    StepSeconds(dropdown->hideTimeout + 0.5f);
    EXPECT_FALSE(dropdown->showingPanel);
    engine::DestroyImmediate(go);
  }
}

TEST_F(CourtSelectTest, TheToggleFallsBackToOneAndPopsUpTheLockedSize) {
  struct Case {
    int current, userLevel, next;
    bool locked;
    int lockedSize, unlockLevel;
  };
  // The last two arguments of NextTeamSize are the levels that open sizes 2 and 3. From 2 at level
  // 9 the next size would be 3, which needs 10, so it falls back to 1 and reports 3 as locked.
  // From 3 it wraps to 1 without a lock, and a size outside 1 to 3, such as 5, is returned
  // unchanged. The unlock level is reported for an open size too.
  for (const Case& c : std::vector<Case>{{1, 5, 2, false, 0, 5},
                                         {1, 4, 1, true, 2, 5},
                                         {2, 10, 3, false, 0, 10},
                                         {2, 9, 1, true, 3, 10},
                                         {3, 1, 1, false, 0, 0},
                                         {5, 20, 5, false, 0, 0}}) {
    TeamSizeStep step = NextTeamSize(c.current, c.userLevel, 5, 10);
    EXPECT_EQ(step.next, c.next) << c.current << " at level " << c.userLevel;
    EXPECT_EQ(step.locked, c.locked);
    if (c.locked) {
      EXPECT_EQ(step.lockedSize, c.lockedSize);
    }
    EXPECT_EQ(step.unlockLevel, c.unlockLevel);
  }

  Profile().userLevel = 4;
  Holder()->SetPlayersPerTeamGameSettings(1);
  GameObject* go = GameObject::Create("Toggle");
  auto* toggle = go->AddComponent<PlayerNumberToggle>();
  toggle->modeLabel = GameObject::Create("Mode", &go->transform())->AddComponent<ui::Text>();
  GameObject* popup = GameObject::Create("Locked", &go->transform());
  // The popup is shown and hidden by its scale, not its active flag, so it starts at 0. After the
  // tap it must have reached 1 within 0.4 s and be back at 0 by 3.9 s.
  popup->transform().SetLocalScale({0, 0, 0});
  toggle->lockedPanel = popup;
  toggle->lockedModeLabel = GameObject::Create("LockedMode", &popup->transform())->AddComponent<ui::Text>();
  toggle->lockedModeLevelLabel = GameObject::Create("LockedLevel", &popup->transform())->AddComponent<ui::Text>();
  Step();
  toggle->Btn_TogglePlayersPerTeam();
  EXPECT_EQ(Holder()->gameSettings()->PlayersPerTeam(), 1);
  EXPECT_EQ(toggle->modeLabel->text(), "1 v 1");
  EXPECT_EQ(toggle->lockedModeLabel->text(), "2 v 2");
  EXPECT_EQ(toggle->lockedModeLevelLabel->text(), "5");
  StepSeconds(0.4f);
  EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-3) << "popped up";
  StepSeconds(3.5f);
  EXPECT_NEAR(popup->transform().localScale().x, 0, 1e-3) << "gone again after its 3 s";

  // The same toggle is tapped again after the level rises, so the level has to be read at the tap
  // and not kept from the start.
  Profile().userLevel = 5;
  toggle->Btn_TogglePlayersPerTeam();
  EXPECT_EQ(Holder()->gameSettings()->PlayersPerTeam(), 2);
  EXPECT_EQ(toggle->modeLabel->text(), "2 v 2");
}

// The locked team-size mode button opens at its size's level and says when.
TEST_F(CourtSelectTest, AModeButtonOpensAtTheLevelOfItsTeamSize) {
  struct Case {
    int playMode, userLevel;
    bool open;
    const char* label;
  };
  // Each size is tried one level below its threshold and exactly on it. The label's text is the
  // same in both cases; what changes is whether the label is shown.
  for (const Case& c : std::vector<Case>{{2, 4, false, "Unlocked At Level 5"},
                                         {2, 5, true, "Unlocked At Level 5"},
                                         {3, 9, false, "Unlocked At Level 10"},
                                         {3, 10, true, "Unlocked At Level 10"}}) {
    Profile().userLevel = c.userLevel;
    GameObject* go = GameObject::Create("PlayMode");
    go->SetActive(false);
    auto* button = go->AddComponent<ui::Button>();
    auto* mode = go->AddComponent<PlayModeButton>();
    mode->playMode = c.playMode;
    mode->unlockedAtLabel = GameObject::Create("UnlockedAt", &go->transform())->AddComponent<ui::Text>();
    go->SetActive(true);
    EXPECT_EQ(mode->btn.get(), button) << "found on its own object";
    EXPECT_EQ(button->interactable(), c.open) << c.playMode << " at level " << c.userLevel;
    EXPECT_EQ(mode->unlockedAtLabel->text(), c.label);
    EXPECT_EQ(mode->unlockedAtLabel->gameObject().activeSelf(), !c.open);
    engine::DestroyImmediate(go);
  }
}

TEST_F(CourtSelectTest, EachModeButtonOpensItsScreen) {
  std::vector<std::string> asked, miniGames;
  engine::ScopedConnection menus =
      MainGameDataHolder::OnMenuAsked.Subscribe([&](const std::string& alias) { asked.push_back(alias); });
  engine::ScopedConnection games =
      GameModeButton::MiniGameAsked.Subscribe([&](const std::string& code) { miniGames.push_back(code); });
  auto* button = GameObject::Create("Mode")->AddComponent<GameModeButton>();
  using GameType = GameModeButton::GameType;
  struct Case {
    GameType mode;
    bool running;
    const char* opens;
  };
  for (const Case& c : std::vector<Case>{{GameType::League, false, "tiermenu"},
                                         {GameType::Knockout, false, "tiermenu"},
                                         {GameType::Tournament, false, "playoffstiermenu"},
                                         {GameType::Tournament, true, "playoffs"},
                                         {GameType::Championship, false, "championshipmenu"},
                                         {GameType::Championship, true, "mapmenu"}}) {
    asked.clear();
    // Tournament and championship are set or cleared together, and one button serves all rows, so
    // the choice of screen has to be made at the tap from the profile as it then stands.
    Holder()->ProfileData->userTournament = c.running ? std::make_shared<UserTournament>() : nullptr;
    if (c.running)
      Holder()->ProfileData->userChampionship = std::make_unique<UserChampionship>();
    else
      Holder()->ProfileData->userChampionship.reset();
    button->gameMode = c.mode;
    button->Btn_LoadGameMode();
    EXPECT_EQ(asked, std::vector<std::string>{c.opens}) << static_cast<int>(c.mode) << " running " << c.running;
  }
  asked.clear();
  button->gameMode = GameType::MiniGame;
  button->Btn_LoadGameMode();
  EXPECT_TRUE(asked.empty());
  // miniGames is not cleared between the rows above, so a single entry here also proves that none
  // of the other modes raised this event.
  EXPECT_EQ(miniGames, std::vector<std::string>{"DealOrNoDeal"});
}

// Adds a game-mode menu assembled by hand and access to the stored date of the last free shot. The
// date decides what the menu does when its timer starts, so a test stores one before that point.
class ShootOutTimerTest : public CourtSelectTest {
 protected:
  GameModeMenuController* Menu() {
    GameObject* go = GameObject::Create("GameModeMenu");
    go->SetActive(false);
    auto* menu = go->AddComponent<GameModeMenuController>();
    // Walks over the addresses of the two button members, so that the assignment at the end of the
    // body fills the menu's own fields. Both are filled while the menu is inactive, before it can
    // look for them.
    for (auto* slot : {&menu->luckyShootoutButton, &menu->tournamentButton}) {
      GameObject* b = GameObject::Create("Button", &go->transform());
      auto* button = b->AddComponent<GameModeButton>();
      button->label = GameObject::Create("Label", &b->transform())->AddComponent<ui::Text>();
      button->statusLabel = GameObject::Create("Status", &b->transform())->AddComponent<ui::Text>();
      *slot = button;
    }
    go->SetActive(true);
    return menu;
  }
  static void StoreDate(const std::string& text) {
    // Writes with the MD5 variant under the same key that StoredDate reads, so a date set here and
    // one written by the menu go through the same format.
    Utility_PlayerPrefs::SaveStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_LAST_FREE_SHOT, text);
  }
  static std::string StoredDate() {
    return Utility_PlayerPrefs::loadStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_LAST_FREE_SHOT);
  }
};

TEST_F(ShootOutTimerTest, TheStatusPrefersAGoldenShotThenAFreeShotThenTheCountDown) {
  // Today's date is stored before the menu exists. An unreadable one would count as a new player's
  // and grant a free shot, which would upset the counts set below.
  StoreDate(Culture::FormatDateTime(GameTime::Now(), "D"));
  GameModeMenuController* menu = Menu();
  struct Case {
    int free, golden;
    const char *label, *status;
  };
  // The status names a golden shot first, even when a free one is there too. The title works the
  // other way round: with 1 free and 1 golden it remains "Lucky Shootout", and it turns golden
  // only when no free shot is left.
  for (const Case& c : std::vector<Case>{{1, 1, "Lucky Shootout", "Golden Shot Available"},
                                         {0, 2, "Golden Shootout", "Golden Shot Available"},
                                         {1, 0, "Lucky Shootout", "Free Shot Available"}}) {
    Profile().freeShotsAvailable = c.free;
    Profile().goldenShotsAvailable = c.golden;
    menu->OnLuckyShootoutUpdated();
    EXPECT_EQ(menu->luckyShootoutButton->label->text(), c.label);
    EXPECT_EQ(menu->luckyShootoutButton->statusLabel->text(), c.status);
  }
  Profile().freeShotsAvailable = 0;
  Profile().goldenShotsAvailable = 0;
  menu->OnLuckyShootoutUpdated();
  const std::string countDown = menu->luckyShootoutButton->statusLabel->text();
  Holder()->OnUserTournamentUpdated.Raise();
  // The time left depends on the clock at the moment of the run, so the check asks only for a
  // digit, which neither of the two shot messages contains.
  EXPECT_NE(countDown.find_first_of("0123456789"), std::string::npos) << countDown;
  EXPECT_EQ(menu->tournamentButton->label->text(), "Tournaments");
  EXPECT_EQ(menu->tournamentButton->statusLabel->text(), "START A TOURNAMENT!");

  // A running tournament names the button after its record.
  auto running = std::make_shared<UserTournament>();
  running->tournamentId = 2;
  Holder()->ProfileData->userTournament = running;
  Holder()->OnUserTournamentUpdated.Raise();
  EXPECT_EQ(menu->tournamentButton->label->text(), "Canyon Classic");

  // A running tournament the catalogue does not know reads as none, and is logged.
  auto unknown = std::make_shared<UserTournament>();
  unknown->tournamentId = 999;
  Holder()->ProfileData->userTournament = unknown;
  // Blanked first, so that the text checked next can only have been written by the following
  // raise.
  menu->tournamentButton->label->SetText("");
  Holder()->OnUserTournamentUpdated.Raise();
  EXPECT_EQ(menu->tournamentButton->label->text(), "Tournaments");
  EXPECT_TRUE(Logged("the running tournament 999 is not in the catalogue")) << ::testing::PrintToString(messages);
}

TEST_F(ShootOutTimerTest, ANewPlayerOrAnUnreadableDateResetsTheFreeShotOnce) {
  GameModeMenuController* menu = Menu();
  for (const char* stored : {"New Player", "not a date", ""}) {
    SCOPED_TRACE(stored);
    StoreDate(stored);
    // Set back to 0 in each round, so that the 1 expected below must come from this round's reset
    // and not from the one before.
    Profile().freeShotsAvailable = 0;
    int updates = 0;
    engine::ScopedConnection c = Holder()->OnLuckyShootoutUpdated.Subscribe([&] { ++updates; });
    menu->StartLuckyShotTimer();
    EXPECT_EQ(updates, 1) << "one reset, no loop";
    EXPECT_EQ(Profile().freeShotsAvailable, 1);
    // The reset must leave a date that can be read back. If it stored another unreadable one, the
    // next start of the timer would reset again and hand out one more free shot.
    std::optional<DateTime> date = Culture::ParseDateTime(StoredDate());
    ASSERT_TRUE(date) << StoredDate();
    const DateTime now = GameTime::Now();
    EXPECT_EQ(std::tuple(date->year(), date->month(), date->day()), std::tuple(now.year(), now.month(), now.day()));
    EXPECT_EQ(date->hour() * 60 + date->minute(), 0) << "today, without the time";
    EXPECT_EQ(menu->luckyShootoutButton->statusLabel->text(), "Free Shot Available");
  }
}

TEST_F(CourtSelectTest, TheMatchSceneShowsTheScoreboardOfTheCourtLook) {
  // Look 9 lies outside the named ones and stands for an unknown look, which gets board 3 just
  // like City and Green.
  const std::vector<std::pair<LevelSelection, int>> table = {
      {LevelSelection::Beach, 4},         {LevelSelection::City, 3},  {LevelSelection::Forest, 1},
      {LevelSelection::Street, 2},        {LevelSelection::Green, 3}, {LevelSelection::Tutorial, 5},
      {static_cast<LevelSelection>(9), 3}};
  for (const auto& [look, index] : table) EXPECT_EQ(ScoreboardIndex(look), index) << static_cast<int>(look);

  GameObject* go = GameObject::Create("InGameUIController");
  auto* ui = go->AddComponent<InGameUIController>();
  // Six boards, because the indices in the table run up to 5 for the tutorial.
  for (int k = 0; k < 6; ++k) ui->scoreboards.emplace_back(GameObject::Create("Board" + std::to_string(k)));
  Step();
  LevelSelectButton::onLevelSelected.Raise(LevelSelection::Forest);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ui->scoreboards[k]->activeSelf(), k == 1) << k;
  engine::DestroyImmediate(go);
  Step();
  // The event is static and outlives the scene. A listener left behind would be called on a
  // destroyed controller at the next selection.
  EXPECT_EQ(LevelSelectButton::onLevelSelected.count(), 0u) << "its listener goes with it";
}

// The court-look scroller: one item per legacy level, placed along the row, and the item
// nearest the view announced on selection.
TEST_F(CourtSelectTest, TheCourtLookScrollerPlacesAnItemPerLevelAndAnnouncesTheNearest) {
  GameObject::Create("LevelDatabase")->AddComponent<LevelDatabase>();
  const size_t levels = LevelDatabase::Current()->AllLevels.size();
  // With a single level the first and the last item would be the same, and the check on the
  // announced index at the end would prove nothing.
  ASSERT_GT(levels, 1u);
  engine::Resources::RegisterTemplate(
      "T/LevelItem",
      std::make_shared<engine::Template>("T/LevelItem", [](GameObject& go) { engine::ui::RectTransform::Of(go); }));
  engine::ui::Canvas& canvas = MakeCanvas();
  auto& view = Box("View", canvas, {0, 0}, {400, 400});
  view.gameObject().SetActive(false);
  auto* scroll = view.gameObject().AddComponent<ui::ScrollRect>();
  scroll->SetVertical(false);
  // 2075 is the row's width for six items: 100 + 375 * 5 + 100. In a view 400 wide this leaves
  // 1675 units to scroll.
  auto& content = Box("Content", view, {0, 0}, {2075, 400});
  scroll->SetContent(&content);
  auto* scroller = view.gameObject().AddComponent<LevelScrollViewController>();
  scroller->scrollRect = scroll;
  scroller->itemTemplate = engine::Resources::LoadTemplate("T/LevelItem");
  scroller->Spacing = 375;
  scroller->startoffset = 100;
  view.gameObject().SetActive(true);
  Step();

  ASSERT_EQ(scroller->ListObjects.size(), levels);
  for (size_t k = 0; k < levels; ++k) {
    const engine::Transform& item = scroller->ListObjects[k]->transform();
    EXPECT_EQ(item.parent(), &content.transform());
    // The items start at the offset and stand one spacing apart: item 0 at 100, item 1 at 475,
    // item 2 at 850.
    EXPECT_FLOAT_EQ(item.localPosition().x, 100 + 375.0f * static_cast<float>(k));
    EXPECT_FLOAT_EQ(item.localPosition().y, LevelScrollViewController::ItemY);
  }
  EXPECT_FLOAT_EQ(scroller->ContentWidth, 100 + 375.0f * static_cast<float>(levels - 1) + 100);

  std::vector<int> heard;
  engine::ScopedConnection c = LevelScrollViewController::OnLevelSelected.Subscribe([&](int i) { heard.push_back(i); });
  // A normalized position of 1 is the right end of the scroll range, where the last item is the
  // nearest. The event then carries its zero-based index, one less than the number of levels.
  scroll->SetHorizontalNormalizedPosition(1);
  scroller->onItemSelected();
  EXPECT_EQ(heard, std::vector<int>{static_cast<int>(levels) - 1}) << "the last item stands at the end of the row";
}

}  // namespace
}  // namespace slamvik::testing
