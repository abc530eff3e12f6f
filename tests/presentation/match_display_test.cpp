// What the head-up display and the carriers show and keep for the match.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/tournament_round.h"
#include "src/presentation/coin_marker_controller.h"
#include "src/presentation/emote_controller.h"
#include "src/profile/level.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Runs real match scenes and checks what the display shows and which records outlive the scene.
// Most tests load a match, step to the state they need, then call the display or change the match
// directly and read the result. The end-of-match record and the tournament carrier are reached
// through their Current pointers, since a new match replaces the first and makes the second if
// there is none. The input-button test loads the scene itself, so that it can set the game type
// beforehand.
class MatchDisplay : public MatchTest {};

TEST_F(MatchDisplay, ScoresBuzzerMarkAndTimerFollowTheMatch) {
  // The buzzer rule has to be on before the scene loads, so it goes in through the settings
  // callback.
  LoadMatch(1, [](BaseGameSettings& r) { r.SetBuzzerBeater(true); });
  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  MainUI* ui = gc->mainUI;
  EXPECT_EQ(ui->buzzerBeater->color(), Color(1, 0, 0, 1));
  EXPECT_TRUE(ui->clockObject->activeSelf());
  EXPECT_FALSE(ui->suddenDeathObject->activeSelf());
  gc->leftTeamScore = 7;
  gc->rightTeamScore = 12;
  // Writing the scores alone does not touch the texts; this call does. One digit is padded, so 7
  // shows as 07.
  gc->UpdateScore();
  EXPECT_EQ(ui->leftTeamScore->text(), "07");
  EXPECT_EQ(ui->rightTeamScore->text(), "12");
  EXPECT_FALSE(ui->throwReadyImg->activeSelf());
  ui->SetBuzzerBeaterActive(false);
  EXPECT_EQ(ui->buzzerBeater->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

// A game type as stored in the settings, and whether the input and gameplay panels should show for
// it.
struct InputCase {
  int gameType;
  bool shown;
};
class InputButtons : public MatchDisplay, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputButtons, ShownOnlyForLeagueTournamentAndChampionship) {
  holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
  // Set before the scene is loaded, and read when the buttons are checked below.
  GameSettings::Current()->SetInt(GameSettings::GameTypeKey, GetParam().gameType);
  SceneManager::LoadScene(GameSceneName);
  GameplayController::Current()->mainUI->CheckAndEnableInputButtons();
  EXPECT_EQ(GameplayController::Current()->mainUI->inputPanel->activeSelf(), GetParam().shown);
  EXPECT_EQ(GameplayController::Current()->mainUI->gameplayPanel->activeSelf(), GetParam().shown);
  GameplayController::Current()->mainUI->DeactivateAllUI();
  EXPECT_FALSE(GameplayController::Current()->mainUI->inputPanel->activeSelf());
}

// Types 1, 4 and 5 show the buttons; 2 and 3 hide them.
INSTANTIATE_TEST_SUITE_P(Types, InputButtons,
                         ::testing::Values(InputCase{1, true}, InputCase{2, false}, InputCase{3, false},
                                           InputCase{4, true}, InputCase{5, true}));

TEST_F(MatchDisplay, RematchWaitsLongerAfterTooMuchAwayTime) {
  LoadMatch();
  auto* info = GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();
  Log::SetEchoToStderr(false);  // the rematch scene is not registered here
  // The wait is written to the current end-of-match record, which is why one was made above even
  // though no match has ended.
  gc->mainUI->GameEnd_Retry(15);
  EXPECT_EQ(info->rematchTimeout, 15.0f);
  gc->tooMuchAwayTime = true;
  // The same 15 goes in, but with the away flag set it is replaced by 500.
  gc->mainUI->GameEnd_Retry(15);
  EXPECT_EQ(info->rematchTimeout, 500.0f);
}

TEST_F(MatchDisplay, MatchEndInfoTakesTheScoresAndTheCourt) {
  auto court = std::make_shared<Level>();
  court->ShortCode = "Harbourside";
  // Must be in the settings before Init, which is given only the scores and takes the court from
  // there.
  GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, court);
  auto* info = GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();
  info->Init(21, 18);
  EXPECT_EQ(info->team1Score, 21);
  EXPECT_EQ(info->team2Score, 18);
  EXPECT_EQ(info->level, court);
  // Marks this record, so a pack number carried over into the next one would show.
  info->packId = 3;
  // The next match's carrier replaces it: that match writes into a fresh record, not into the
  // last one with its pack.
  Ref<GameObject> earlier = &info->gameObject();
  auto* fresh = GameObject::Create("MatchEndInfo 2")->AddComponent<MatchEndInfo>();
  EXPECT_EQ(MatchEndInfo::Current(), fresh);
  EXPECT_EQ(fresh->packId, 0);
  // The new record takes over at once, but the old object is only gone after a step.
  Step();
  EXPECT_FALSE(earlier) << "the earlier carrier is destroyed";
  EXPECT_EQ(MatchEndInfo::Current(), fresh);
}

TEST_F(MatchDisplay, EveryMatchSceneBringsAFreshMatchEndInfo) {
  auto* stale = GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();
  // Values a fresh record would not have, left by a carrier that is there before the match loads.
  stale->packId = 7;
  stale->rematchTimeout = 12;
  LoadMatch();
  ASSERT_NE(MatchEndInfo::Current(), nullptr);
  EXPECT_NE(MatchEndInfo::Current(), stale);
  EXPECT_EQ(MatchEndInfo::Current()->packId, 0);
  // The record sits in the kept scene, so loading the next scene does not take it away with the
  // match.
  EXPECT_EQ(MatchEndInfo::Current()->gameObject().scene()->name(), SceneManager::KeptSceneName);
}

TEST_F(MatchDisplay, ATournamentMatchMakesItsSeriesCarrierWhenThereIsNone) {
  LoadMatch(4);
  EXPECT_EQ(TournamentRound::Current(), nullptr);
  // The carrier appears on the way to this state, not when the scene loads, as the null check
  // above shows.
  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  ASSERT_NE(TournamentRound::Current(), nullptr);
  EXPECT_EQ(TournamentRound::Current()->gameObject().scene()->name(), SceneManager::KeptSceneName);
  EXPECT_EQ(holder->lastGamePlayedType, Utility_PlayerPrefs::GameType::Tournament);
}

TEST_F(MatchDisplay, CoinMarkerShowsItsCountForThreePointEightSeconds) {
  LoadMatch();
  CoinMarkerController* marker = gc->leftCoinMarker;
  marker->ShowCoinMarker(25);
  EXPECT_EQ(marker->text, "x25");
  // 3.7 s is still inside the 3.8 s, and the next 0.2 s brings it to 3.9 s, just past the end.
  StepSeconds(3.7f, Frame);
  EXPECT_TRUE(marker->visible);
  StepSeconds(0.2f, Frame);
  EXPECT_FALSE(marker->visible);
}

TEST_F(MatchDisplay, TheEndPanelHidesTheEmotePanel) {
  LoadMatch();
  EmoteController* emotes = EmoteController::Current();  // the HUD's own
  ASSERT_TRUE(emotes && emotes->emotePanel);
  // Both sides must hold the same object, or hiding the display's panel would leave the
  // controller's own on screen.
  EXPECT_EQ(gc->mainUI->emotePanel.get(), emotes->emotePanel.get());
  gc->mainUI->ActivateGameEndUI(true);
  EXPECT_FALSE(emotes->emotePanel->activeSelf());
  EXPECT_TRUE(gc->mainUI->gameEndPanel->activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
