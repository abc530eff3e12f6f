// The match commentator on clips of known lengths: the queue, the play loop, names before or
// after a line, the introduction and the quiet after it, the end-of-match line by the score
// gap, the time-remaining call-outs (only while the clock runs), and the authored script's
// clips baked.

#include "src/presentation/commentator_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "src/profile/level.h"
#include "src/shell/content_json.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/match/match_fixture.h"
#include "tests/support/scripted_random_source.h"

namespace slamvik::testing {
namespace {

using A = CommentaryNameAttachment;

// One clip per line leaves a random draw nothing to choose between, so expected names hold
// whatever the source returns. A chance of 100 means a requested name is attached unless the case
// passes a lower figure.
std::shared_ptr<SO_CommentaryVoiceLine> Line(const std::string& name, float seconds, A attach = A::None,
                                             int chance = 100) {
  auto line = std::make_shared<SO_CommentaryVoiceLine>();
  line->audioClips = {MakeClip(name, seconds)};
  line->nameAttachment = attach;
  line->percentChanceOfNameAttach = chance;
  return line;
}
// A container of exactly one line, for the same reason: the queue's content depends on which
// container was used, not on the draw within it.
std::shared_ptr<SO_CommentaryVoiceLineContainer> Group(std::shared_ptr<SO_CommentaryVoiceLine> line) {
  auto group = std::make_shared<SO_CommentaryVoiceLineContainer>();
  group->voiceLines = {std::move(line)};
  return group;
}
std::shared_ptr<SO_AudioClipCollection> Set(const std::string& name, float seconds) {
  auto set = std::make_shared<SO_AudioClipCollection>();
  set->clips = {MakeClip(name, seconds)};
  return set;
}
// A ready-made queue item for tests that call AddToPlayQueue themselves. It skips the bark
// preparation, so it carries no name and no gap of its own in timeBetweenClips.
CommentatorController::CommentaryClip Item(const std::string& name) {
  CommentatorController::CommentaryClip item;
  item.audioClips = {MakeClip(name, 0.5f)};
  return item;
}
// Flattens the queue into clip names in playing order. Item borders are lost: two names may come
// from one item with an attached name or from two items, so a test that cares also checks the
// queue's size.
std::vector<std::string> Names(const std::vector<CommentatorController::CommentaryClip>& queue) {
  std::vector<std::string> names;
  for (const auto& item : queue)
    for (const auto& clip : item.audioClips) names.push_back(clip->name);
  return names;
}

// The match scene's commentator, quietened: its authored assets replaced by test clips before
// it starts, and the match's own set-up kept from introducing anything.
class Commentary : public MatchTest {
 protected:
  // Returns null when the scene has no commentator or the match never reaches WaitingToStart,
  // which is why each test wraps the call in ASSERT_TRUE. The assets must be swapped after
  // LoadMatch, which creates the commentator, and before the first steps.
  CommentatorController* Start() {
    LoadMatch();
    voice = FindObjectOfType<CommentatorController>();
    if (!voice) return nullptr;
    voice->random().SetSource(std::make_unique<ScriptedRandomSource>(std::deque<uint64_t>{0}));
    voice->generalDunkSO = Group(Line("Dunk", 0.5f));
    voice->generalThrowScoreSO = Group(Line("Score", 0.5f));
    voice->backboardBreakSO = Group(Line("Glass", 0.5f));
    voice->catchBallSO = Group(Line("Catch", 0.5f));
    voice->dribblingSO = Group(Line("Dribble", 0.5f));
    voice->throwMissedSO = Line("Missed", 0.5f);
    voice->gameEndsDrawSO = Line("Draw", 1);
    voice->gameEndsCloseScoreGapSO = Line("Close", 1);
    voice->gameEndsWideScoreGapSO = Line("Wide", 1);
    voice->team1v1SO = Set("Team1", 1);
    voice->team2v2SO = Set("Team2", 1);
    voice->team3v3SO = Set("Team3", 1);
    voice->suddenDeathSO = Set("Sudden", 1);
    voice->todaySO = Set("Today", 1);
    voice->tonightSO = Set("Tonight", 1);
    // With no entries there is no court to announce until Court fills nameIDs.
    voice->levelDatabase = std::make_shared<SO_LevelIDDatabase>();
    // The authored call-outs would otherwise fall due while a test steps the match. Tests about
    // call-outs put in their own list.
    voice->timeRemainingLineList.clear();
    started = CommentatorController::OnClipStarted.Subscribe([this](const std::string& key) { said.push_back(key); });
    if (!StepToState(GameState::WaitingToStart)) return nullptr;
    // Comes after the steps to WaitingToStart, so anything the set-up queued or said is gone
    // before the test begins.
    Quiet();
    return voice;
  }
  // Nothing playing, queued or held back.
  void Quiet() {
    voice->audioSource->Stop();
    voice->playQueue.clear();
    // Must be reset together with the queue. The item being played stays at the front of playQueue
    // until its last clip ends, so the flag left set would refer to an item that no longer exists.
    voice->hasCurrentClip = false;
    // At zero, unforced barks are accepted again.
    voice->nonInteruptionTimer = 0;
    said.clear();
  }
  // The same id goes into the database entry and the match's current level, since the court's line
  // is found by matching the two. Both are replaced on each call, so nothing from an earlier case
  // remains.
  void Court(int id, LevelTimeOfDay timeOfDay, int chance) {
    auto court = std::make_shared<SO_LevelIDVoiceLine>();
    court->levelID = id;
    court->levelStandard = MakeClip("Court", 1);
    court->levelTimeOfDay = timeOfDay;
    court->chanceOfTimeOfDay = chance;
    voice->levelDatabase->nameIDs = {court};
    gc->currentLevel = std::make_shared<Level>();
    gc->currentLevel->Id = id;
  }
  // The new source starts from its first value, so a value's place in the list decides which of
  // the following draws it answers.
  void Draws(std::deque<uint64_t> values) {
    voice->random().SetSource(std::make_unique<ScriptedRandomSource>(std::move(values)));
  }

  CommentatorController* voice = nullptr;
  // Names of the clips that have started, in order, since the last Quiet.
  std::vector<std::string> said;
  // Declared after said and therefore destroyed before it. The handler captures this and appends
  // to said, so the subscription must not outlive either.
  ScopedConnection started;
};

TEST_F(Commentary, TheQueueKeepsThePlayingItemAndAtMostOneWaiting) {
  ASSERT_TRUE(Start());
  struct Case {
    std::vector<std::string> queued;
    int maxQueueLength;
    bool priority;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {{}, 2, false, {"X"}},
      {{}, 2, true, {"X"}},
      {{"A"}, 2, false, {"A", "X"}},
      {{"A"}, 2, true, {"A", "X"}},
      {{"A", "B"}, 2, false, {"A", "X"}},  // the last bark replaces the waiting one
      {{"A", "B"}, 2, true, {"A", "X"}},
      {{"A", "B", "C"}, 0, true, {"A", "X"}},   // a priority item cuts the rest
      {{"A", "B"}, 0, false, {"A", "B", "X"}},  // no limit
      {{"A", "B", "C"}, 3, false, {"A", "B", "X"}},
  };
  for (const Case& c : cases) {
    voice->playQueue.clear();
    for (const auto& name : c.queued) voice->playQueue.push_back(Item(name));
    // The limit counts the playing item at the front, so 2 means one playing and one waiting. With
    // A, B, C queued and a limit of 3, adding X would make four, so C gives way and A, B, X
    // remain. Zero lifts the limit for ordinary items, but a priority item still clears everything
    // behind the front.
    voice->maxQueueLength = c.maxQueueLength;
    voice->AddToPlayQueue(Item("X"), c.priority);
    EXPECT_EQ(Names(voice->playQueue), c.after) << c.queued.size() << " queued, priority " << c.priority;
  }
}

TEST_F(Commentary, ItemsPlayTheirClipsInTurnAsTheSourceFallsSilent) {
  ASSERT_TRUE(Start());
  CommentatorController::CommentaryClip first;
  // Both clips belong to one item, so the queue's limit does not touch them, and Two must finish
  // before Three gets its turn.
  first.audioClips = {MakeClip("One", 0.5f), MakeClip("Two", 0.3f)};
  voice->AddToPlayQueue(first, false);
  voice->AddToPlayQueue(Item("Three"), false);
  Step(1);
  EXPECT_EQ(said, (std::vector<std::string>{"One"}));
  // One lasts 0.5 s, so it is still sounding at 0.45 s and Two has begun by 0.55 s. Two ends near
  // 0.8 s, so Three is heard by 0.9 s and has ended by 1.5 s. The margins leave room for the frame
  // in which the silence is noticed.
  StepSeconds(0.45f);
  EXPECT_EQ(said.size(), 1u);
  StepSeconds(0.1f);
  EXPECT_EQ(said, (std::vector<std::string>{"One", "Two"}));
  StepSeconds(0.35f);
  EXPECT_EQ(said, (std::vector<std::string>{"One", "Two", "Three"}));
  StepSeconds(0.6f);
  // The item leaves the queue only once its last clip has ended, and the flag drops with it.
  EXPECT_TRUE(voice->playQueue.empty());
  EXPECT_FALSE(voice->hasCurrentClip);
}

TEST_F(Commentary, ADunkReplacesTheWaitingItemAndPlaysNext) {
  ASSERT_TRUE(Start());
  voice->AddToPlayQueue(Item("Playing"), false);
  Step(1);
  voice->AddToPlayQueue(Item("Waiting"), false);
  voice->CommentatorDunk(true, 0);
  EXPECT_EQ(Names(voice->playQueue), (std::vector<std::string>{"Playing", "Dunk"}));
  // Longer than the 0.5 s clip in progress, so the dunk is heard next; Waiting never appears in
  // said because it was replaced, not postponed.
  StepSeconds(0.6f);
  EXPECT_EQ(said, (std::vector<std::string>{"Playing", "Dunk"}));
}

TEST_F(Commentary, NamesGoBeforeOrAfterTheLineAndAMissingOnePlaysAlone) {
  ASSERT_TRUE(Start());
  auto names = std::make_shared<SO_NameIDVoiceLine>();
  names->playerID = 7;
  names->nameStandard = MakeClip("Seven 1_1_P", 0.4f);
  names->nameExcited = MakeClip("Seven 1_1_E", 0.4f);
  auto silent = std::make_shared<SO_NameIDVoiceLine>();  // a player without name calls
  silent->playerID = 8;
  // Name calls are looked up here by playerID. Player 8 is found but has no clips, while player 9
  // is not found at all; both must end in the line alone instead of a null clip in the queue.
  voice->cachedNames = {names, silent};
  struct Case {
    A attach;
    int chance, holder;
    bool names;
    std::vector<std::string> clips;
  };
  const Case cases[] = {
      {A::None, 100, 7, true, {"Line"}},
      {A::StandardPrefix, 100, 7, true, {"Seven 1_1_P", "Line"}},
      {A::ExcitedPrefix, 100, 7, true, {"Seven 1_1_E", "Line"}},
      {A::StandardSuffix, 100, 7, true, {"Line", "Seven 1_1_P"}},
      {A::ExcitedSuffix, 100, 7, true, {"Line", "Seven 1_1_E"}},
      {A::Both, 100, 7, true, {"Line"}},
      {A::ExcitedPrefix, 0, 7, true, {"Line"}},     // the chance said no
      {A::ExcitedPrefix, 100, -1, true, {"Line"}},  // nobody held the ball
      {A::ExcitedPrefix, 100, 8, true, {"Line"}},   // no name clip: the line alone
      {A::ExcitedPrefix, 100, 9, true, {"Line"}},   // not among this match's players
      {A::ExcitedPrefix, 100, 7, false, {"Line"}},  // names switched off
  };
  for (const Case& c : cases) {
    voice->playQueue.clear();
    // The name attached is that of the last player to hold the ball, with -1 for nobody.
    gc->lastHeldPlayerID = c.holder;
    voice->usePlayerNames = c.names;
    voice->PrepareGameplayCommentatorBark(Line("Line", 0.5f, c.attach, c.chance), true, false);
    ASSERT_EQ(voice->playQueue.size(), 1u);
    EXPECT_EQ(Names(voice->playQueue), c.clips)
        << "attachment " << static_cast<int>(c.attach) << " holder " << c.holder;
    // One gap entry per clip, the last included. An attached name has to add to both vectors, or
    // the play loop's gaps no longer line up with its clips.
    EXPECT_EQ(voice->playQueue[0].timeBetweenClips.size(), c.clips.size());
  }
}

TEST_F(Commentary, BarksWithoutClipsQueueNothing) {
  ASSERT_TRUE(Start());
  Log::SetEchoToStderr(false);
  voice->PrepareGameplayCommentatorBark(nullptr, true, true);
  // A line that exists but holds no clips is a different case from a null line, and neither may
  // leave an empty item in the queue.
  voice->PrepareGameplayCommentatorBark(std::make_shared<SO_CommentaryVoiceLine>(), true, true);
  EXPECT_TRUE(voice->playQueue.empty());
}

TEST_F(Commentary, IntroductionsBySizeCourtTimeOfDayAndSuddenDeath) {
  ASSERT_TRUE(Start());
  gc->SetEnabled(false);  // the match waits: the quiet after an introduction runs down only in play
  struct Case {
    int players;
    bool suddenDeath;
    LevelTimeOfDay timeOfDay;
    int chance;
    std::deque<uint64_t> draws;
    std::vector<std::string> clips;
    float quiet;
  };
  const Case cases[] = {
      {3, false, LevelTimeOfDay::Day, 100, {0}, {"Team3", "Court", "Today"}, 3},
      {2, false, LevelTimeOfDay::Night, 100, {0}, {"Team2", "Court", "Tonight"}, 3},
      {3, false, LevelTimeOfDay::None, 100, {0}, {"Team3", "Court"}, 2},
      {3, false, LevelTimeOfDay::Day, 0, {0}, {"Team3", "Court"}, 2},  // no time of day this time
      // Either: a draw of 5 or more in [0, 10) says day.
      {3, false, LevelTimeOfDay::Either, 100, {0, UINT64_MAX}, {"Team3", "Court", "Today"}, 3},
      {3, false, LevelTimeOfDay::Either, 100, {0, 0}, {"Team3", "Court", "Tonight"}, 3},
      {1, false, LevelTimeOfDay::None, 100, {50}, {"Court"}, 1},  // 50: no team clip
      {1, false, LevelTimeOfDay::None, 100, {51, 0}, {"Team1", "Court"}, 2},
      {3, true, LevelTimeOfDay::Day, 100, {0}, {"Sudden"}, 0},  // no quiet after it
  };
  // Every clip lasts 1 s and the expected quiet is the sum of the clip lengths: Team3, Court and
  // Today give 3. Overlap is not taken off, so the two-a-side case also expects 3 although its
  // clips run into each other.
  for (const Case& c : cases) {
    Quiet();
    gc->gameDetails->SetPlayersPerTeam(c.players);
    gc->isSuddenDeath = c.suddenDeath;
    // The sudden death case gets a court and a time of day as well, so their absence from said
    // shows that they are passed over. The 3 is the court's id, not the team size.
    Court(3, c.timeOfDay, c.chance);
    // For Either, the first value feeds an earlier draw and the second settles the time of day:
    // UINT64_MAX lands on the day side and 0 on the night side. In one-a-side, the first value
    // decides whether the team clip is used, and it has to exceed 50.
    Draws(c.draws);
    voice->Start_UserDataLoaded();
    EXPECT_NEAR(voice->nonInteruptionTimer, c.quiet, 0.01f);
    // Longer than the longest introduction, three clips of 1 s, so a clip too many would show up
    // too.
    StepSeconds(3.5f);
    EXPECT_EQ(said, c.clips) << c.players << " a side, sudden death " << c.suddenDeath;
  }
}

TEST_F(Commentary, IntroductionClipsOverlapByTheirGap) {
  ASSERT_TRUE(Start());
  gc->SetEnabled(false);
  gc->gameDetails->SetPlayersPerTeam(2);  // a gap of -0.5 s
  Court(3, LevelTimeOfDay::None, 0);
  voice->Start_UserDataLoaded();
  // The first clip starts within the call itself, before any step.
  EXPECT_EQ(said, (std::vector<std::string>{"Team2"}));
  // Team2 lasts 1 s and the gap of -0.5 s starts Court when half of it is left. At 0.45 s only
  // Team2 has begun, and by 0.55 s both have.
  StepSeconds(0.45f);
  EXPECT_EQ(said.size(), 1u);
  StepSeconds(0.1f);
  EXPECT_EQ(said, (std::vector<std::string>{"Team2", "Court"}));
}

TEST_F(Commentary, UnforcedBarksWaitOutTheIntroductionsPlayingTime) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(StepToState(GameState::Playing));
  // Reaching Playing may set off commentary of its own, so the queue and timer are emptied again.
  Quiet();
  gc->_pauseTimer = true;
  voice->nonInteruptionTimer = 2;
  voice->CommentatorMissed();
  EXPECT_TRUE(voice->playQueue.empty()) << "dropped during the introduction";
  // A broken backboard is forced through although 2 s of quiet remain, unlike the miss just before
  // it, which is dropped and not kept for later.
  voice->CommentatorBackboardBreak();
  EXPECT_EQ(Names(voice->playQueue), (std::vector<std::string>{"Glass"}));
  // The two ticks take 1.5 and 0.6 from the 2 s, so the timer passes zero only on the second.
  voice->PlayingTick(1.5f);
  voice->PlayingTick(0.6f);
  EXPECT_LE(voice->nonInteruptionTimer, 0);
  voice->CommentatorMissed();
  EXPECT_EQ(Names(voice->playQueue), (std::vector<std::string>{"Glass", "Missed"}));
}

TEST_F(Commentary, TheFinalLineFollowsTheScoreGap) {
  ASSERT_TRUE(Start());
  struct Case {
    int left, right;
    const char* line;
  };
  // The cases sit on both sides of the limit: 21 to 13 is a gap of 8 and wide, 21 to 14 is a gap
  // of 7 and close. 13 to 21 checks that the size of the gap counts and not which side leads.
  for (Case c : {Case{21, 13, "Wide"}, Case{13, 21, "Wide"}, Case{21, 14, "Close"}, Case{21, 21, "Draw"}}) {
    voice->playQueue.clear();
    gc->leftTeamScore = c.left;
    gc->rightTeamScore = c.right;
    voice->CommentatorGameEnds();
    EXPECT_EQ(Names(voice->playQueue), (std::vector<std::string>{c.line})) << c.left << " to " << c.right;
  }
}

std::shared_ptr<SO_TimeRemainingLine> CallOut(float at, std::vector<std::string> clips) {
  auto line = std::make_shared<SO_TimeRemainingLine>();
  line->timeRemainingToPlay = at;
  for (const auto& c : clips) line->audioClips.push_back(MakeClip(c, 0.5f));
  return line;
}

TEST_F(Commentary, CallOutsAreTakenClosestFirstAndAlternateOnARepeatedDraw) {
  ASSERT_TRUE(Start());
  voice->timeRemainingLineList = {CallOut(60, {"Sixty"}), CallOut(30, {"Thirty"}), CallOut(10, {"Ten"})};
  // At 45 both 60 and 30 are 15 away, and the earlier entry wins, so the order of the list
  // matters.
  EXPECT_EQ(voice->TakeClosestTimeRemainingLine(45)->timeRemainingToPlay, 60) << "the first of equally close";
  // Taking a line removes it: 60 would be nearer to 100 but has already gone, so 30 is returned.
  EXPECT_EQ(voice->TakeClosestTimeRemainingLine(100)->timeRemainingToPlay, 30);
  EXPECT_EQ(voice->TakeClosestTimeRemainingLine(0)->timeRemainingToPlay, 10);
  EXPECT_EQ(voice->TakeClosestTimeRemainingLine(0), nullptr);

  auto single = CallOut(10, {"Only"});
  // A lone clip may repeat, as there is no other to switch to.
  EXPECT_EQ(voice->TimeRemainingClip(*single)->name, "Only");
  EXPECT_EQ(voice->TimeRemainingClip(*single)->name, "Only");
  auto pair = CallOut(10, {"First", "Second"});
  Draws({0});  // every draw picks the first clip
  std::vector<std::string> picks;
  for (int i = 0; i < 4; ++i) picks.push_back(voice->TimeRemainingClip(*pair)->name);
  // A draw equal to _lastIndex moves on to the other clip. A fresh line counts index 0 as the last
  // one, so the first draw of 0 gives Second; the next 0 differs from 1 and gives First, which
  // sets _lastIndex back to 0.
  EXPECT_EQ(picks, (std::vector<std::string>{"Second", "First", "Second", "First"}));
  EXPECT_EQ(pair->_lastIndex, 0);
}

TEST_F(Commentary, CallOutsPlayOnceEachAndOnlyWhileTheClockRuns) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(StepToState(GameState::Playing));
  Quiet();
  gc->_pauseTimer = true;
  // Far longer than the ticks below add up to, so the dribbling line cannot slip into the queue.
  voice->quietTimer = 100;
  const auto list = std::vector{CallOut(60, {"Sixty"}), CallOut(30, {"Thirty"}), CallOut(10, {"Ten"})};

  // Without a clock the time left reads 0: nothing falls due.
  for (bool suddenDeath : {false, true}) {
    voice->timeRemainingLineList = list;
    // This line has already been taken out of the list, so restoring the list alone would leave a
    // call-out from the previous round pending.
    voice->nextTimeRemainingLine = nullptr;
    // The first round has no time limit at all; the second has one but is in sudden death, so each
    // condition is tested by itself.
    gc->_useTimelimit = !suddenDeath ? false : true;
    gc->isSuddenDeath = suddenDeath;
    // Zero is past all three marks, so an empty queue shows that the clock's state was checked and
    // not just the time.
    gc->_currentGameTime = 0;
    voice->PlayingTick(0.02f);
    EXPECT_TRUE(voice->playQueue.empty()) << "sudden death " << suddenDeath;
  }

  gc->isSuddenDeath = false;
  gc->_useTimelimit = true;
  voice->timeRemainingLineList = list;
  voice->nextTimeRemainingLine = nullptr;
  // Without a limit all three call-outs stay queued for the check; with the usual one, later lines
  // would replace the waiting ones.
  voice->maxQueueLength = 0;
  std::vector<std::string> queued;
  // Nothing is due at 70. Sixty is queued at 59.5, Thirty at 29.9 and Ten at 9. The values 45,
  // 29.5 and 5 lie after a mark already called, so a repeated call-out would show there.
  for (float left : {70.0f, 59.5f, 45.0f, 29.9f, 29.5f, 9.0f, 5.0f}) {
    gc->_currentGameTime = left;
    voice->PlayingTick(0.02f);
  }
  EXPECT_EQ(Names(voice->playQueue), (std::vector<std::string>{"Sixty", "Thirty", "Ten"}));
  EXPECT_TRUE(voice->timeRemainingLineList.empty());
  EXPECT_FALSE(voice->nextTimeRemainingLine);
}

TEST_F(Commentary, AQuietStretchBringsTheDribblingLineWhileSomeoneHoldsTheBall) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(StepToState(GameState::Playing));
  Quiet();
  voice->timeRemainingLineList.clear();
  voice->quietTimer = 0.5f;
  voice->PlayingTick(0.6f);
  EXPECT_TRUE(voice->playQueue.empty()) << "nobody holds the ball";
  // Running out with no holder still draws a new quiet time instead of trying again on each tick;
  // the 0.1 is slack.
  EXPECT_GE(voice->quietTimer, voice->minQuietTime - 0.1f);
  ASSERT_TRUE(ball());
  PlayerMotor* holder = AddPlayer("Holder");
  ball()->Owner = holder;
  voice->quietTimer = 0.01f;
  voice->PlayingTick(0.02f);
  EXPECT_EQ(Names(voice->playQueue), (std::vector<std::string>{"Dribble"}));
  // The owner was set by hand, so it is cleared by hand before the match is torn down.
  ball()->Owner = {};
}

// Every clip the script names, and both name calls of every catalogue player, are baked.
TEST(CommentaryContent, EveryScriptedClipAndNameCallIsBaked) {
  AddTestContentRoots();
  auto library = CommentaryLibrary::Load();
  ASSERT_TRUE(library);
  CommentaryScript script;
  // The script is read separately from the library so that the two can be compared: a text whose
  // clip was not baked shows as a smaller count, and a missing key makes at() throw and fails the
  // test.
  ASSERT_TRUE(ReadContentJson(CommentaryScript::DefaultPath, script));
  for (const auto& line : script.lines)
    EXPECT_EQ(library->lines.at(line.key)->audioClips.size(), line.texts.size()) << line.key;
  for (const auto& c : script.collections)
    EXPECT_EQ(library->collections.at(c.key)->clips.size(), c.texts.size()) << c.key;
  for (const auto& c : script.containers)
    EXPECT_EQ(library->containers.at(c.key)->voiceLines.size(), c.lines.size()) << c.key;
  ASSERT_EQ(library->timeRemaining.size(), script.timeRemaining.size());
  for (const auto& t : library->timeRemaining) EXPECT_FALSE(t->audioClips.empty());
  std::vector<float> times;
  for (const auto& t : script.timeRemaining) times.push_back(t.timeRemainingToPlay);
  // The order counts as well as the values, since the earlier of two equally close call-outs is
  // taken first.
  EXPECT_EQ(times, (std::vector<float>{60, 30, 10}));
  // Each court's line is named by the catalogue court's ShortCode.
  std::ifstream courts(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content/Data/Catalogue/Courts.json");
  const auto catalogue = nlohmann::json::parse(courts);
  ASSERT_EQ(library->levels->nameIDs.size(), catalogue.size());
  for (const auto& court : script.courts) {
    bool found = false;
    for (const auto& c : catalogue)
      if (c.at("Id").get<int>() == court.levelID) found = c.at("ShortCode").get<std::string>() == court.shortCode;
    EXPECT_TRUE(found) << court.shortCode;
  }
  for (const auto& court : library->levels->nameIDs) EXPECT_TRUE(court->levelStandard) << court->levelID;
  std::ifstream players(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content/Data/Catalogue/Players.json");
  for (const auto& p : nlohmann::json::parse(players)) {
    // Name calls are found by id and second name together, so renaming a player in the catalogue
    // without baking new clips fails here.
    auto calls = NameCallsOf(p.at("Id").get<int>(), p.at("SecondName").get<std::string>());
    EXPECT_TRUE(calls->nameStandard && calls->nameExcited) << p.at("SecondName");
  }
}

}  // namespace
}  // namespace slamvik::testing
