// Set-up, count-in, kick-off and the clock of a match, stepped frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "src/match/delayed_game_setup.h"
#include "src/match/mini_game.h"
#include "src/match/mini_game_controller.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Adds a recorder for the count-in to the match fixture. The parameterised suites below derive
// from it as well, so a change here reaches them too.
class MatchFlow : public MatchTest {
 protected:
  // Every change of the count-in text, with the real time it appeared, until `seconds` pass.
  std::vector<std::pair<std::string, float>> RecordCountIn(float seconds) {
    std::vector<std::pair<std::string, float>> seen;
    // The text already on screen is the first entry, stamped before any frame is stepped. Called
    // right at set-up, the list therefore starts with the first tick.
    std::string last = gc->mainUI->countInTimer->text();
    seen.push_back({last, Time::realtimeSinceStartup()});
    for (int n = static_cast<int>(seconds / Frame); n > 0; --n) {
      Step(1, Frame);
      // Only a change makes an entry. Two ticks in a row with the same text give one entry,
      // carrying the time of the first.
      if (gc->mainUI->countInTimer->text() != last) {
        last = gc->mainUI->countInTimer->text();
        seen.push_back({last, Time::realtimeSinceStartup()});
      }
    }
    return seen;
  }
  // Drops the times, so a whole count-in can be compared with one list of texts.
  static std::vector<std::string> Texts(const std::vector<std::pair<std::string, float>>& seen) {
    std::vector<std::string> out;
    for (auto& [text, at] : seen) out.push_back(text);
    return out;
  }
};

TEST_F(MatchFlow, ALeagueMatchIsSetUpTwoSecondsAfterStartThenCountsInThreeAndKicksOff) {
  LoadMatch();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->gameState, GameState::Idle);
  EXPECT_EQ(gc->gameType, 1);
  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  float setupAt = Time::realtimeSinceStartup();
  EXPECT_NEAR(setupAt, 2.0f, 2 * Frame);
  EXPECT_FALSE(gc->startupController->gameObject().activeSelf()) << "the delayed set-up switches itself off";
  EXPECT_EQ(gc->TimeRemaining(), 120.0f);
  EXPECT_EQ(gc->gameDetails->GameLengthInSeconds(), 120);
  EXPECT_NE(gc->gameDetails, holder->gameSettings()) << "the holder starts fresh rules for the next match";

  // Lies far outside the range of heights checked below, so a ball that is never announced fails
  // the test.
  float spawnedAt = -100;
  // The height is taken inside the signal, because the ball has been in play for over a second by
  // the time the recording ends.
  ScopedConnection spawned = gc->Del_BallSpawned.Subscribe([&] { spawnedAt = gc->ballRef->transform().position().y; });
  // The texts change at 1, 2, 3 and 4 s after set-up, the last change being the clearing of
  // "Play!", so 4.5 s covers them all.
  auto seen = RecordCountIn(4.5f);
  EXPECT_EQ(Texts(seen), (std::vector<std::string>{"3", "2", "1", "Play!", ""}));
  // Each tick resets its timer to 1 s, so a tick may end up to one frame late.
  for (size_t k = 1; k < seen.size(); ++k)
    EXPECT_NEAR(seen[k].second - setupAt, float(k), (k + 1) * Frame) << seen[k].first;
  EXPECT_EQ(gc->gameState, GameState::Playing);
  ASSERT_NE(gc->ballRef, nullptr);
  EXPECT_GE(spawnedAt, 2.75f);
  EXPECT_LE(spawnedAt, 4.5f);
  EXPECT_FLOAT_EQ(gc->ballRef->transform().localScale().x, 0.9f);
}

TEST_F(MatchFlow, SuddenDeathCountsFiveTicksAndAMiniGameOne) {
  LoadMatch();
  KickOff();
  // The ball has to be down before the clock runs out. With the scores level at 0 the match then
  // goes straight to sudden death; a ball in flight would hold the decision back.
  BallLands();
  RunClockOut();
  ASSERT_TRUE(gc->IsSuddenDeath());
  ASSERT_EQ(gc->gameState, GameState::WaitingToStart);
  // Five ticks bring "Play!" at 5 s and the empty text at 6 s, which 6.5 s of recording includes.
  EXPECT_EQ(Texts(RecordCountIn(6.5f)), (std::vector<std::string>{"Sudden Death", "3", "2", "1", "Play!", ""}))
      << "5 and 4 both read \"Sudden Death\"";
  EXPECT_EQ(gc->gameState, GameState::Playing);
}

// A mini-game that notes the match's start call.
class StartRecordingMiniGame final : public MiniGameController {
 public:
  // Does not call the base class, so the start leaves nothing behind but the flag.
  void StartGame() override { started = true; }
  bool started = false;
};

TEST_F(MatchFlow, AMiniGameCountsOneTickAndStartsItsOwnController) {
  auto mini = std::make_shared<MiniGame>();
  mini->Shortcode = "ShootOut";
  mini->UseTimeLimit = true;
  GameSettings::Current()->SetDataAsset(GameSettings::MiniGameKey, mini);
  LoadMatch(3);
  // Added before any frame is stepped, so the controller exists well before the set-up and the
  // kick-off that calls it.
  auto* miniController = GameObject::Create("MiniGameController")->AddComponent<StartRecordingMiniGame>();
  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  EXPECT_EQ(gc->mainUI->countInTimer->text(), "1");
  EXPECT_EQ(gc->gameDetails->GameLengthInSeconds(), 600) << "the mini-game's rules clamp 999999 s";
  EXPECT_EQ(gc->gameDetails->ScoreLimit(), 99);
  // One tick takes 1 s. A league count-in of three ticks would overrun the 1.5 s and fail here.
  ASSERT_TRUE(StepToState(GameState::Playing, 1.5f));
  EXPECT_TRUE(miniController->started);
  EXPECT_EQ(gc->ballRef, nullptr) << "a mini-game spawns its own ball";
}

// One time scale and how far the match clock must fall while two real seconds pass.
struct ClockCase {
  float timeScale;
  float clockDropOverTwoRealSeconds;
};

class ClockUnderTimeScale : public MatchFlow, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockUnderTimeScale, RunsInRealSecondsAndStandsInSlowMotion) {
  LoadMatch();
  KickOff();
  gc->ResetThrowCoolDownTimers();
  float before = gc->_currentGameTime;
  Time::SetTimeScale(GetParam().timeScale);
  StepSeconds(2.0f, Frame);
  EXPECT_NEAR(before - gc->_currentGameTime, GetParam().clockDropOverTwoRealSeconds, 2 * Frame);
  // Cool-downs run in game time.
  EXPECT_NEAR(gc->throwCoolTimeForUserPlayer, 0.01f + 2.0f * GetParam().timeScale, 0.05f);
  EXPECT_EQ(gc->userPlayerCanThrow, false);
  // The time scale is global, so it is put back before the next test.
  Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Scales, ClockUnderTimeScale,
                         ::testing::Values(ClockCase{1.0f, 2.0f}, ClockCase{1.3f, 2.0f}, ClockCase{0.05f, 0.0f},
                                           ClockCase{0.0f, 0.0f}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // scale is written in hundredths: 0.05 becomes scale_5.
                           return "scale_" + std::to_string(static_cast<int>(info.param.timeScale * 100));
                         });

TEST_F(MatchFlow, CountInRunsInRealSecondsAtGameSpeed) {
  LoadMatch();
  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  // Set only once the count-in has begun. Counting in game time would finish in 3 / 1.3, about 2.3
  // s, well outside the tolerance of four frames.
  gc->SetGameplaySpeed(1.3f);
  float at = Time::realtimeSinceStartup();
  ASSERT_TRUE(StepToState(GameState::Playing));
  EXPECT_NEAR(Time::realtimeSinceStartup() - at, 3.0f, 4 * Frame);
  Time::SetTimeScale(1);
}

TEST_F(MatchFlow, CoolDownsEndAndTheDisplayHighlightsOncePerReadyPeriod) {
  LoadMatch();
  KickOff();
  gc->ResetThrowCoolDownTimers();
  Step(1, Frame);
  EXPECT_FALSE(gc->mainUI->animateThePlayerIcon);
  StepSeconds(6.1f, Frame);
  EXPECT_TRUE(gc->userPlayerCanThrow);
  EXPECT_TRUE(gc->aiPlayerCanThrow);
  // An exact comparison: the timer must stop at its maximum and not run past it by part of a
  // frame.
  EXPECT_EQ(gc->throwCoolTimeForUserPlayer, gc->maxThrowCoolTimeForUserPlayer);
  EXPECT_TRUE(gc->mainUI->animateThePlayerIcon);
  EXPECT_TRUE(gc->mainUI->animateTheAIIcon);
  EXPECT_TRUE(gc->mainUI->throwReadyImg->activeSelf());
}

TEST_F(MatchFlow, GameplaySpeedIsClamped) {
  LoadMatch();
  // Above, below and inside the range 0.25 to 3. The first element spells out std::pair so that
  // the type of the list can be deduced.
  for (auto [asked, got] : {std::pair{5.0f, 3.0f}, {0.1f, 0.25f}, {1.3f, 1.3f}}) {
    gc->SetGameplaySpeed(asked);
    EXPECT_FLOAT_EQ(Time::timeScale(), got);
    EXPECT_FLOAT_EQ(gc->_gameplaySpeed, got);
  }
  Time::SetTimeScale(1);
}

class UnknownGameType : public MatchFlow, public ::testing::WithParamInterface<int> {};

// A type without a set-up must not leave the match scene idle for ever.
TEST_P(UnknownGameType, ReturnsToTheMenuWithALogLine) {
  // The error is expected, so it is kept off the console; the fixture's TearDown switches the echo
  // on again.
  Log::SetEchoToStderr(false);
  std::vector<std::string> errors;
  auto c = Log::OnMessage().Subscribe([&](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) errors.push_back(text);
  });
  // LoadMatch would write the game type, so this case loads the scene by hand to leave the setting
  // absent, which the match reads as -1.
  if (GetParam() == -1) {  // never written
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    SceneManager::LoadScene(GameSceneName);
    gc = GameplayController::Current();
    EXPECT_EQ(gc->gameType, -1);
  } else {
    LoadMatch(GetParam());
  }
  // Passes the set-up 2 s after the start, with half a second left for the change of scene.
  StepSeconds(2.5f, Frame);
  // The callback refers to the local list, so it is disconnected before the list is examined and
  // goes out of scope.
  c.Disconnect();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), MenuSceneName);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("returning to the menu"), std::string::npos) << errors.front();
}

// A minus sign is not allowed in a test name, so each type is shifted up by one: -1 becomes type_0
// and 9 becomes type_10.
INSTANTIATE_TEST_SUITE_P(Types, UnknownGameType, ::testing::Values(2, -1, 9),
                         [](const auto& info) { return "type_" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace slamvik::testing
