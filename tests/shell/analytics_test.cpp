/*
 * Checks the analytics code by what it leaves behind. Events go through the level controller or
 * the progression and resource logger into one log file with a JSON object on each line, and the
 * tests read that file back and filter it by name or event kind. Start-up behaviour is checked
 * from the call records of the two services instead. SetUp creates the first initialiser and the
 * first controller, so a test that adds another is testing the duplicate.
 */
#include "engine/sdk/analytics.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/json/json_record.h"
#include "engine/storage/data_folder.h"
#include "src/shell/analytics_controller.h"
#include "src/shell/ga_init.h"
#include "src/shell/game_settings.h"
#include "src/shell/my_ga_event_logger.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class AnalyticsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The counter is static and outlives a test, so without this reset the expected counters would
    // depend on which tests ran earlier.
    AnalyticsController::level_count = 0;
    GameObject::Create("GAInit")->AddComponent<GAInit>();
    analytics = GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
  }
  // The analytics log's lines, read back as JSON.
  std::vector<JsonValue> LogLines() const {
    std::vector<JsonValue> lines;
    // With no log file yet, the text is empty and there are no lines, which is what the test of
    // the second copy expects.
    std::istringstream text(DataFolder::Read(Analytics::FileName).value_or(""));
    // A line that does not parse is left out, so a broken event shows up as a missing one when a
    // test checks the count.
    for (std::string line; std::getline(text, line);)
      if (auto value = ParseJson(line)) lines.push_back(*value);
    return lines;
  }
  std::vector<JsonValue> Named(const std::string& name) const {
    // Only the parameters are returned. A line without a name is treated as having an empty one,
    // so it is passed over.
    std::vector<JsonValue> found;
    for (auto& line : LogLines())
      if (line.value("name", "") == name) found.push_back(line["parameters"]);
    return found;
  }
  void SetLeague() {
    // The game type is stored as a number and must be set before the event is sent. A test that
    // leaves this out gets "-1" as its game mode.
    GameSettings::Current()->SetInt(GameSettings::GameTypeKey, static_cast<int>(Utility_PlayerPrefs::GameType::League));
  }
  AnalyticsController* analytics = nullptr;
  // The first two members come back in the log as level_number "3" and level_name "NYC".
  const AnalyticsController::Level court{3, "NYC", 40};
};

TEST_F(AnalyticsTest, AFinishCarriesEveryMemberAsTextInOrder) {
  SetLeague();
  analytics->LevelStart(court);
  analytics->LevelFinish(court, AnalyticsController::GameResult::Win);
  auto finishes = Named("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  // Keys are gathered in the order they are stored, so the comparison below fixes the order of the
  // members as well as their names. It can hold only while the parsed JSON keeps that order
  // instead of sorting.
  std::vector<std::string> keys;
  for (auto& [key, value] : finishes[0].items()) {
    keys.push_back(key);
    EXPECT_TRUE(value.is_string()) << key;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "level_name", "level_counter", "level_diff", "level_loop",
                                            "level_random", "level_type", "game_mode", "result", "time", "continue"}));
  EXPECT_EQ(finishes[0]["level_number"], "3");
  EXPECT_EQ(finishes[0]["level_name"], "NYC");
  // The start before it took 1, and starts and finishes share one counter.
  EXPECT_EQ(finishes[0]["level_counter"], "2");
  EXPECT_EQ(finishes[0]["game_mode"], "League");
  EXPECT_EQ(finishes[0]["result"], "Win");
  EXPECT_EQ(finishes[0]["time"], "2");
  auto starts = Named("level_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["level_counter"], "1");
  EXPECT_FALSE(starts[0].contains("result")) << "a start carries no result";
  EXPECT_EQ(EventAnalytics::Current().buffered(), 0u) << "each event is sent at once";
}

TEST_F(AnalyticsTest, TheCounterRunsOverStartsAndFinishesForTheWholeRun) {
  analytics->LevelStart(court);
  analytics->LevelFinish(court, AnalyticsController::GameResult::Quit);
  analytics->LevelStart(court);
  std::vector<std::string> counters;
  // Every line is read without a filter, so the log must hold exactly these three events, in the
  // order they were sent.
  for (auto& line : LogLines()) counters.push_back(line["parameters"]["level_counter"]);
  EXPECT_EQ(counters, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Named("level_finish").at(0)["result"], "Quit");
}

TEST_F(AnalyticsTest, DifficultyStepsByExperience) {
  // Values come in pairs on either side of a limit, and the limit itself belongs to the higher
  // step: 149 is still diff_1, 150 is diff_2. Above the last limit of 792 the step stays at
  // diff_6.
  const std::pair<int, const char*> cases[] = {{0, "diff_1"},   {149, "diff_1"}, {150, "diff_2"}, {249, "diff_2"},
                                               {250, "diff_3"}, {549, "diff_3"}, {550, "diff_4"}, {659, "diff_4"},
                                               {660, "diff_5"}, {791, "diff_5"}, {792, "diff_6"}, {5000, "diff_6"}};
  for (auto [xp, diff] : cases) EXPECT_EQ(AnalyticsController::Difficulty(xp), diff) << xp;
}

TEST_F(AnalyticsTest, AnUnsetGameTypeReportsItsDigits) {
  // SetLeague is not called here, so the stored game type is still unset.
  analytics->LevelFinish(court, AnalyticsController::GameResult::Game_Closed);
  auto finish = Named("level_finish").at(0);
  EXPECT_EQ(finish["game_mode"], "-1");
  EXPECT_EQ(finish["result"], "Game_Closed");
  EXPECT_EQ(AnalyticsController::GameModeText(5), "Championship");
  // A number without a mode name is reported as its digits, which is also how the unset type
  // becomes "-1".
  EXPECT_EQ(AnalyticsController::GameModeText(9), "9");
}

TEST_F(AnalyticsTest, ASecondCopyRemovesItselfAndTheFirstKeepsReporting) {
  GameObject* copy = GameObject::Create("AnalyticsController");
  copy->AddComponent<AnalyticsController>();
  // The copy removes itself by the end of this frame, so its pointer is not used afterwards.
  Step();
  EXPECT_EQ(AnalyticsController::Current(), analytics);
  EXPECT_TRUE(LogLines().empty()) << "the copy sent nothing";
  // Only the instance asked for the tracking answer, and keeps it.
  int asked = 0;
  // The comparison adds 1 for a matching call and 0 for any other.
  for (auto& call : EventAnalytics::Current().calls()) asked += call.name == "RequestTrackingAuthorization";
  EXPECT_EQ(asked, 1);
}

TEST_F(AnalyticsTest, OnlyTheFirstInitialiserInitialisesTheProgressionService) {
  // SetUp has already made one initialiser, so this is the second, and the service must still see
  // a single Initialize.
  GameObject::Create("GAInit")->AddComponent<GAInit>();
  Step();
  int initialised = 0;
  for (auto& call : ProgressionAnalytics::Current().calls()) initialised += call.name == "Initialize";
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(ProgressionAnalytics::Current().initialized());
}

TEST_F(AnalyticsTest, ProgressionEventsCarryTheirLabelsAndStatus) {
  struct Case {
    MyGAEventLogger::LevelProgressStatus status;
    const char* players;
    const char* score;
    int coins;
    // The text expected in the log, which differs from the name of the status: Win is logged as
    // Complete and Lose as Fail.
    const char* status_;
    const char* label3;
  };
  using S = MyGAEventLogger::LevelProgressStatus;
  // The third label joins the player count on both sides, the score text and a closing underscore:
  // "1" with "U10_8OP" gives "1v1_U10_8OP_", and "2" with "Start" gives "2v2_Start_".
  const Case cases[] = {{S::Win, "1", "U10_8OP", 150, "Complete", "1v1_U10_8OP_"},
                        {S::Lose, "1", "U8_8OP", 150, "Fail", "1v1_U8_8OP_"},
                        {S::Start, "2", "Start", 0, "Start", "2v2_Start_"}};
  for (const Case& c : cases)
    MyGAEventLogger::Current()->LogProgressionEvent(c.status, "1", "Harbour", c.players, c.coins, c.score);
  std::vector<JsonValue> progressions;
  for (auto& line : LogLines())
    if (line["event"] == "progression") progressions.push_back(line);
  // The loop below indexes both lists together, so their sizes must agree before it runs.
  ASSERT_EQ(progressions.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(progressions[i]["status"], cases[i].status_);
    // The "1" passed as second argument becomes GType1. It does not come from the player count,
    // since the case with "2" players has the same label.
    EXPECT_EQ(progressions[i]["progression"], JsonValue::array({"Harbour", "GType1", cases[i].label3}));
    // The coins are logged as a number, unlike the level events, whose values are all text.
    EXPECT_EQ(progressions[i]["score"], cases[i].coins);
  }
}

TEST_F(AnalyticsTest, ResourceEventsMapKindsAndKeepTheLastFlow) {
  MyGAEventLogger* logger = MyGAEventLogger::Current();
  // Kinds without a type of their own, such as 11 and -1, fall back to GamePlay.
  const std::pair<int, ResourceItemType> kinds[] = {
      {0, ResourceItemType::Player},      {2, ResourceItemType::Pant},      {3, ResourceItemType::Boot},
      {5, ResourceItemType::Kit},         {7, ResourceItemType::GamePlay},  {9, ResourceItemType::Accessory},
      {10, ResourceItemType::Basketball}, {11, ResourceItemType::GamePlay}, {-1, ResourceItemType::GamePlay}};
  for (auto [kind, type] : kinds) EXPECT_EQ(MyGAEventLogger::ItemTypeOf(kind), type) << kind;

  // The order of these three calls matters. The negative amount sets the flow to Sink, the 0 after
  // it reuses that flow, and the unlock then sets Source.
  logger->MainGameDataHolder_OnCurrencyChanged(ResourceCurrency::Gold, -20, ResourceItemType::Player);
  logger->MainGameDataHolder_OnCurrencyChanged(ResourceCurrency::Gem, 0, ResourceItemType::Coin);
  logger->MainGameDataHolder_OnItemUnlocked(1, 42, ResourceCurrency::Pack);
  std::vector<JsonValue> resources;
  for (auto& line : LogLines())
    if (line["event"] == "resource") resources.push_back(line);
  ASSERT_EQ(resources.size(), 3u);
  EXPECT_EQ(resources[0]["flow"], "Sink");
  EXPECT_EQ(resources[1]["flow"], "Sink") << "an amount of 0 keeps the flow from before";
  EXPECT_EQ(resources[2]["flow"], "Source");
  // Item kind 1 is logged under its type name, and the id 42 becomes text.
  EXPECT_EQ(resources[2]["itemType"], "Jersey");
  EXPECT_EQ(resources[2]["itemId"], "42");
  EXPECT_EQ(resources[2]["currency"], "Pack");
}

}  // namespace
}  // namespace slamvik::testing
