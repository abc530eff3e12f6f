// The mini-game list the menus start from: its checks at load, and which entry a start asks
// the scene switch for.

#include "src/menu/mini_game_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "src/match/scene_flow_catalogue.h"
#include "src/profile/item_collection.h"
#include "src/shell/game_settings.h"
#include "src/shell/loading_manager.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

// Lists are tested in two ways: written as JSON into the test's data folder and read through
// MiniGameList::Load, or put straight into the manager. The templates are empty ones, so a start
// can be checked without building a real game.
class MiniGameManagerTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    ItemCollection::Current();
    // Each template only has to be found by its path; its builder does nothing. "T/Missing" is
    // left unregistered so that one entry can fail on it.
    for (const char* path :
         {"UI/MiniGames/DealOrNoDeal", "UI/MiniGames/Tutorial", "UI/MiniGames/FreePractice", "T/Game"})
      Resources::RegisterTemplate(path, std::make_shared<Template>(path, [](GameObject&) {}));
    // Makes the data folder a place content is read from, so a list saved by WriteList loads under
    // its bare file name.
    engine::Resources::AddContentRoot(dataDir);
    ConnectSceneFlowToCatalogue();  // as the match library does when it registers its scene
  }
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before the test loads it.
  void WriteList(const std::string& json) { std::ofstream(dataDir / "MiniGames.json") << json; }
  // The defaults make a valid record, so each faulty entry differs from a good one in a single
  // argument. Values are pasted in unescaped and must not contain quotes or backslashes.
  static std::string Entry(const std::string& code, const std::string& court = "Harbourside", int players = 1,
                           const std::string& tmpl = "T/Game") {
    return "{\"Shortcode\":\"" + code + "\",\"Name\":\"N " + code + "\",\"LevelShortcode\":\"" + court +
           "\",\"PlayersPerTeam\":" + std::to_string(players) + ",\"Template\":\"" + tmpl + "\"}";
  }
};

TEST_F(MiniGameManagerTest, TheShippedListHasTheFourMiniGamesOnHarbourside) {
  std::vector<std::string> errors;
  auto list = MiniGameList::Load(MiniGameList::ContentPath, errors);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  std::vector<std::string> codes;
  for (const auto& m : list) {
    codes.push_back(m.data->Shortcode);
    EXPECT_EQ(m.data->LevelShortcode, "Harbourside");
    EXPECT_EQ(m.data->PlayersPerTeam, 1);
    EXPECT_FALSE(m.data->SpawnOpponent);
    EXPECT_EQ(m.data->name, m.data->Name) << "what the loading screen shows";
  }
  // Compared as a vector, so the order of the shipped list is fixed as well as its content. The
  // codes are not the display names: "DealOrNoDeal" is shown as "Lucky Shootout".
  EXPECT_EQ(codes, (std::vector<std::string>{"DealOrNoDeal", "Tutorial", "FreePractice", "First Game"}));
  EXPECT_EQ(list.front().data->Name, "Lucky Shootout");
  EXPECT_EQ(list.back().data->Name, "First Game");
}

TEST_F(MiniGameManagerTest, AnEntryWithAFaultIsLeftOutAndNamed) {
  // Eleven records go in. The first, second and ninth are kept and the other eight give one
  // message each. The last is a bare number, which shows that a record of the wrong kind does not
  // stop the rest from loading.
  WriteList("[" + Entry("Good") + "," + Entry("good") + "," + Entry("Good") + "," + Entry("") + "," +
            Entry("Lost", "Nowhere") + "," + Entry("Crowd", "Harbourside", 7) + "," + Entry("Alone", "Harbourside", 0) +
            "," + Entry("Bare", "Harbourside", 1, "T/Missing") + "," + Entry("Unbuilt", "Harbourside", 1, "") + "," +
            "{\"Shortcode\":\"Typed\",\"PlayersPerTeam\":\"two\"}, 5]");
  std::vector<std::string> errors;
  auto list = MiniGameList::Load("MiniGames.json", errors);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].data->Shortcode, "Good");
  EXPECT_EQ(list[0].prefab, Resources::LoadTemplate("T/Game"));
  EXPECT_EQ(list[1].data->Shortcode, "good") << "codes are case-sensitive";
  EXPECT_EQ(list[2].data->Shortcode, "Unbuilt") << "kept without a template: listed, starts nothing";
  EXPECT_EQ(list[2].prefab, nullptr);
  // Messages number the records from 1 by their place in the file, counting the kept ones too.
  // That is why #9 is absent here: "Unbuilt" has an empty template path, which is allowed, while
  // "Bare" names a template that cannot be found.
  const std::vector<std::string> expected{
      "mini-game #3 \"Good\": repeats the Shortcode",
      "mini-game #4 \"\": has no Shortcode",
      "mini-game #5 \"Lost\": LevelShortcode \"Nowhere\" names no court",
      "mini-game #6 \"Crowd\": PlayersPerTeam 7 is outside 1..6",
      "mini-game #7 \"Alone\": PlayersPerTeam 0 is outside 1..6",
      "mini-game #8 \"Bare\": Template \"T/Missing\" cannot be found",
      "mini-game #10: not a mini-game record (field 'PlayersPerTeam' has the wrong type)",
      "mini-game #11: not a mini-game record",
  };
  ASSERT_EQ(errors.size(), expected.size()) << ::testing::PrintToString(errors);
  // Only part of each message is matched, but the messages must come in file order.
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_NE(errors[k].find(expected[k]), std::string::npos) << errors[k];

  // Emptied so that the comparison below sees this load's message alone. A missing file gives an
  // empty list and one error.
  errors.clear();
  EXPECT_TRUE(MiniGameList::Load("Missing.json", errors).empty());
  EXPECT_EQ(errors, (std::vector<std::string>{"Missing.json: missing"}));
}

TEST_F(MiniGameManagerTest, AStartTakesTheExactCodeAndHandsOverItsCourtAndTemplate) {
  auto* manager = GameObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
  ASSERT_EQ(MiniGameManager::Current(), manager);
  auto harbour = ItemCollection::Current()->GetLevelByShortCode("Harbourside");
  auto canyon = ItemCollection::Current()->GetLevelByShortCode("Canyon");
  // Builds entries without the checks made at load, so the manager can be given a court that does
  // not exist, which Load would have left out.
  auto make = [](const std::string& code, const std::string& court, bool withTemplate) {
    auto data = std::make_shared<MiniGame>();
    data->Shortcode = code;
    data->LevelShortcode = court;
    return MiniGameObject{data, withTemplate ? Resources::LoadTemplate("T/Game") : nullptr};
  };
  // The order matters to the cases by index: 1 is "shoot", and 4 is the first index past the end.
  manager->miniGames = {make("Shoot", "Harbourside", true), make("shoot", "Canyon", true),
                        make("Gone", "Nowhere", true), make("Hollow", "Canyon", false)};
  // "Hollow" returns false and yet leaves its court behind, so the court is written before the
  // missing template stops the start. "Gone" is the reverse: it starts, but its unknown court is
  // not written.
  struct Case {
    const char* name;
    // Held as a function so that the start runs inside the loop, after the settings have been
    // reset, and not while the table is being built.
    std::function<bool()> start;
    bool started;
    std::shared_ptr<Level> court;  // "GAMEPLAY LEVEL" afterwards
    const char* miniGame;          // the definition handed over, "" for none
  } cases[] = {
      {"an empty code", [&] { return manager->LoadMiniGame(std::string_view()); }, false, nullptr, ""},
      {"an unknown code", [&] { return manager->LoadMiniGame("Nope"); }, false, nullptr, ""},
      {"the exact code", [&] { return manager->LoadMiniGame("Shoot"); }, true, harbour, "Shoot"},
      {"another case is another code", [&] { return manager->LoadMiniGame("shoot"); }, true, canyon, "shoot"},
      {"an unknown court is not written", [&] { return manager->LoadMiniGame("Gone"); }, true, nullptr, "Gone"},
      {"no template: the court only", [&] { return manager->LoadMiniGame("Hollow"); }, false, canyon, ""},
      {"by index", [&] { return manager->LoadMiniGame(1); }, true, canyon, "shoot"},
      {"an index outside the list", [&] { return manager->LoadMiniGame(4); }, false, nullptr, ""},
  };
  GameSettings* settings = GameSettings::Current();
  for (const Case& c : cases) {
    // Each case begins with no load under way, whatever the start before it left behind.
    LoadingManager::Current()->loading = false;
    // Both settings are emptied so that a value not written reads as null. Otherwise the "Gone"
    // case would find Canyon left over from the case before it.
    settings->SetDataAsset(GameSettings::GameplayLevelKey, nullptr);
    settings->SetDataAsset(GameSettings::MiniGameKey, nullptr);
    EXPECT_EQ(c.start(), c.started) << c.name;
    EXPECT_EQ(settings->GetDataAsset(GameSettings::GameplayLevelKey), c.court) << c.name;
    // An absent definition is turned into an empty code, which is what the rows that hand nothing
    // over expect.
    auto handed = settings->GetDataAsset<MiniGame>(GameSettings::MiniGameKey);
    EXPECT_EQ(handed ? handed->Shortcode : "", c.miniGame) << c.name;
  }
}

}  // namespace
}  // namespace slamvik::testing
