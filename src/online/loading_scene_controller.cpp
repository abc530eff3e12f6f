#include "src/online/loading_scene_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "src/online/matchmaking_manager.h"
#include "src/profile/analytics_level.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/next_match_scenes.h"
#include "src/profile/user_team.h"
#include "src/shell/game_settings.h"
#include "src/shell/host_screen_builder.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/match_ball_chooser.h"
#include "src/shell/my_ga_event_logger.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

namespace {
using GameType = Utility_PlayerPrefs::GameType;
constexpr const char* OpponentFallbackName = "Rival";

GameType CurrentGameType() { return static_cast<GameType>(GameSettings::Current()->GetInt(GameSettings::GameTypeKey)); }
}  // namespace

void LoadingSceneController::Start() {
  GameType type = CurrentGameType();
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) {
    if (type == GameType::League || type == GameType::Tournament || type == GameType::Championship) {
      overlay->CloseScenetransition();
    } else if (type == GameType::MiniGame) {
      auto miniGame = GameSettings::Current()->GetDataAsset(GameSettings::MiniGameKey);
      overlay->SetStatusLabel("Loading " + (miniGame ? miniGame->name : std::string()));
    }
  }
  StartRoutine(Search());
}

Routine LoadingSceneController::Search() {
  co_await WaitForSecondsRealtime{SearchSeconds};
  PickOpponent();
  float cover = 0;
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) {
    overlay->OpenSceneTransition("");
    cover = overlay->swipeTime + overlay->logoTime;
  }
  co_await WaitForSeconds{cover};
  PickBall();
  co_await LoadMatchScenes(LoadGameSceneName, NextMatchScenes());
  ReportMatchStart();
}

// The match is active: its start goes to both analytics services.
void LoadingSceneController::ReportMatchStart() {
  auto court = GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey);
  int playersPerTeam = 1;
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->gameSettings())
    playersPerTeam = holder->gameSettings()->PlayersPerTeam();
  MyGAEventLogger::Current()->LogProgressionEvent(
      MyGAEventLogger::LevelProgressStatus::Start, std::to_string(static_cast<int>(CurrentGameType())),
      court ? court->Name : std::string(), std::to_string(playersPerTeam), 0, "Start");
  if (AnalyticsController* analytics = AnalyticsController::Current())
    analytics->LevelStart(AnalyticsLevelOf(court.get()));
}

// The stand-in for the search: a random catalogue team whose players are matched to the
// user's by rating.
void LoadingSceneController::PickOpponent() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData) return;
  OfflineProfileData& p = *holder->ProfileData;
  if (p.opponentUserTeam || !p.userTeam) return;
  // The matcher reads its ratings table when it wakes: made only for a search that needs it.
  if (!MatchmakingManager::Current()) gameObject().AddComponent<MatchmakingManager>();
  auto opponent = UserTeam::CreateRandomUserTeam();
  opponent->SelectMatchedTeam(*p.userTeam);
  opponent->AssignAllItems();
  p.opponentUserTeam = opponent;
  if (p.opponentUsername.empty()) p.opponentUsername = OpponentFallbackName;
}

// The ball is drawn and shown at once: the reveal's second of suspense is left out.
void LoadingSceneController::PickBall() { PickMatchBallNow(ballChooser); }

// Only a league match took a fee before it came here (the court menu), and it is given back
// once.
void LoadingSceneController::Abort() {
  if (!refunded_ && CurrentGameType() == GameType::League)
    if (auto court = GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey))
      if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && court->EntryFee > 0)
        holder->AddCoins(court->EntryFee);
  refunded_ = true;
  AbortToMenu();
}

void RegisterLoadGameScene() {
  SceneManager::Register(LoadGameSceneName, -1, [](Scene&) {
    BuildSceneTransition();
    HostScreen screen = BuildHostScreen(LoadGameSceneName);
    Component* chooser = AddMatchBallChooser(false);
    auto* host = GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
    host->mainCamera = screen.camera;
    host->canvas = screen.canvas;
    host->statusText = screen.status;
    host->ballChooser = chooser;
  });
}

}  // namespace slamvik
