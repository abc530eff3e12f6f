// The profile header and the main menu screen: balance formats by redraw and by currency
// change, the top level, flags, the first-run stage moved once, and nothing announced
// before the profile holder is initialised, and the menu track started at full volume.

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "src/menu/beta_menu_controller.h"
#include "src/menu/beta_profile_ui_controller.h"
#include "src/online/data_manager.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/shell/audio_manager.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

// Builds profile headers from the UI layout on demand and edits the profile directly, so each test
// decides when the header redraws. Setting a profile field alone is not expected to show;
// UpdateUIFromProfile() or a raised event carries it to the labels.
class ProfileHeaderTest : public MenuTest {
 protected:
  // Holder() is called for its effect and its result dropped: it comes before the layout is built,
  // so the header's components wake with a holder to read. Each call makes a new canvas and a new
  // header; none is reused.
  Beta_ProfileUIController& Header() {
    Holder();
    engine::GameObject* built = engine::ui::UiLayout::Build("UI/Menu/ProfileHeader", &MakeCanvas().transform());
    EXPECT_NE(built, nullptr) << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
    return *built->GetComponent<Beta_ProfileUIController>();
  }
  // Reads the first label of a list, standing for the rest. at(0) throws on an empty list, so a
  // layout that lost its labels fails the test instead of reading past the end.
  static std::string Text(const std::vector<Ref<engine::ui::Text>>& labels) { return labels.at(0)->text(); }
};

TEST_F(ProfileHeaderTest, BalancesShowGroupedOnARedrawAndPlainOnACurrencyChange) {
  Beta_ProfileUIController& header = Header();
  struct Case {
    int balance;
    const char* redraw;
    const char* change;
  };
  // The -5 row separates two rules: a redraw shows a negative balance as "0", a currency change
  // shows it as it is. 1234567 separates grouped from plain digits. For 0 and 7 both paths give
  // the same text, so those rows cannot tell which path wrote last.
  const std::vector<Case> cases = {{0, "0", "0"}, {-5, "0", "-5"}, {7, "7", "7"}, {1234567, "1,234,567", "1234567"}};
  for (const Case& c : cases) {
    Profile().currentCoins = c.balance;
    Profile().currentCash = c.balance;
    header.UpdateUIFromProfile();
    EXPECT_EQ(Text(header.coinsReferences), c.redraw) << c.balance;
    EXPECT_EQ(Text(header.cashReferences), c.redraw) << c.balance;
    // Raised after the redraw with the balance unchanged, so a label going from "1,234,567" to
    // "1234567" can only come from the event's handler.
    MainGameDataHolder::OnCurrencyChanged.Raise();
    EXPECT_EQ(Text(header.coinsReferences), c.change) << c.balance;
    EXPECT_EQ(Text(header.cashReferences), c.change) << c.balance;
  }
}

TEST_F(ProfileHeaderTest, LevelProgressAndFlags) {
  Beta_ProfileUIController& header = Header();
  Profile().userLevel = 1;
  Profile().currentXP = 40;
  // Read after the level is set. The assertion below keeps the bar's expected value, 40 / next,
  // strictly between 0 and 1, so neither an empty nor a full bar could pass.
  int next = Holder()->ProfileData->NextXPLevel();
  ASSERT_GT(next, 40);
  header.UpdateUIFromProfile();
  EXPECT_EQ(Text(header.xpLevelReferences), "1");
  EXPECT_EQ(Text(header.xpProgressReferences), "40 / " + std::to_string(next));
  EXPECT_FLOAT_EQ(header.xpSliders[0]->value(), 40.0f / next);

  Profile().userLevel = 10000;  // past the table: the highest level
  header.UpdateUIFromProfile();
  EXPECT_EQ(Text(header.xpProgressReferences), "Max Level Reached");
  EXPECT_FLOAT_EQ(header.xpSliders[0]->value(), 0) << "the bars are empty at the top";

  // The same image is read after each redraw, so the order of keys matters: "canada" has to be
  // showing before the empty key, or "left alone" would look like the fallback. An unknown key
  // then replaces it with the United States flag.
  engine::ui::Image& flag = *header.userFlagReferences[0];
  Profile().userFlag = "canada";
  header.UpdateUIFromProfile();
  ASSERT_NE(flag.sprite(), nullptr);
  EXPECT_EQ(flag.sprite()->name(), "canada");
  Profile().userFlag = "";
  header.UpdateUIFromProfile();
  EXPECT_EQ(flag.sprite()->name(), "canada") << "an empty key leaves the flag";
  Profile().userFlag = "atlantis";
  header.UpdateUIFromProfile();
  EXPECT_EQ(flag.sprite()->name(), "united-states-of-america");
}

TEST_F(ProfileHeaderTest, ReturningAfterTheTutorialMovesTheStageOnOnce) {
  auto* stages = engine::GameObject::Create("NewUserStageController")->AddComponent<NewUserStageController>();
  struct Case {
    NewUserStage before, after;
  };
  // Only the completed tutorial advances, to FirstGameComplete. The second load finds that stage
  // already set and has to leave it, which is what "once" means here.
  const std::vector<Case> cases = {{NewUserStage::TutorialCompleted, NewUserStage::FirstGameComplete},
                                   {NewUserStage::UserInitialised, NewUserStage::UserInitialised},
                                   {NewUserStage::FirstGameComplete, NewUserStage::FirstGameComplete}};
  for (const Case& c : cases) {
    stages->currentUserStage = c.before;
    // The menu loaded twice: each header goes with its scene before the next one wakes.
    for (int load = 0; load < 2; ++load) {
      // Header() wakes a header, which may move the stage; Destroy takes effect by the Step() that
      // follows, so two headers never overlap.
      engine::Destroy(&Header().gameObject());
      Step();
    }
    EXPECT_EQ(stages->currentUserStage, c.after) << static_cast<int>(c.before);
  }
}

TEST_F(ProfileHeaderTest, TheMainMenuAnnouncesTheProfileOnlyOnceTheHolderIsInitialised) {
  int announced = 0, requests = 0;
  engine::ScopedConnection a = MainGameDataHolder::OnProfileDataLoaded.Subscribe([&] { ++announced; });
  engine::ScopedConnection r = DataManager::OnRequestNotifications.Subscribe([&] { ++requests; });
  for (bool initialised : {false, true}) {
    announced = requests = 0;
    // Set before the menu is created, since the menu reads it as it starts. With false neither
    // event may be raised; with true each comes exactly once.
    Holder()->initialised = initialised;
    auto* go = engine::GameObject::Create("mainmenu");
    go->AddComponent<Beta_MenuController>();
    Step();
    EXPECT_EQ(announced, initialised ? 1 : 0) << initialised;
    EXPECT_EQ(requests, initialised ? 1 : 0) << initialised;
    // Removed at once, so the first pass's menu is gone before the second pass counts its events.
    engine::DestroyImmediate(go);
  }
}

// The menu track replaces whatever played before (the match's), at full volume whatever the
// source was left at.
TEST_F(ProfileHeaderTest, TheMainMenuStartsTheMenuTrackAtFullVolume) {
  // The audio system takes ownership through the unique_ptr; this raw pointer stays behind just to
  // read which clips were started.
  auto* backend = new SilentAudioBackend;
  engine::AudioSystem::Install(*runtime, std::unique_ptr<SilentAudioBackend>(backend));
  AudioManager* audio = AudioManager::CreateWithChannels();
  audio->MusicClips = {MakeClip("MusicMenu", 2), MakeClip("MusicMatch", 2)};
  Step();
  // The match track and a volume of 0.3 make both later checks real changes: the track has to
  // switch to the menu's and the volume has to rise to 1.
  audio->PlayMusic(MusicTrack::Match);
  audio->musicSource->SetVolume(0.3f);
  engine::GameObject::Create("mainmenu")->AddComponent<Beta_MenuController>();
  Step();
  EXPECT_EQ(audio->MusicTrackIndex, MusicTrack::Menu);
  // An assertion rather than an expectation, because back() on an empty list is undefined.
  ASSERT_FALSE(backend->started().empty());
  EXPECT_EQ(backend->started().back(), "MusicMenu");
  EXPECT_FLOAT_EQ(audio->musicSource->volume(), 1);
}

}  // namespace
}  // namespace slamvik::testing
