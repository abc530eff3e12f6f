/*
 * Runs the screen between the menu and a match: it stages an opponent search, stores the opponent
 * in the profile and loads the match scenes. Two routines cooperate: Search shows random
 * candidates, confirms an opponent and clears matchMaking, while LoadScenes polls that flag and
 * preventLoadingGameplay before it loads anything. League, tournament and championship games
 * search unless the start is instant; LoadScenes then picks an opponent itself if the profile has
 * none. The bet labels are display only: the one place here that books coins is the refund in
 * Abort.
 */
#include "src/online/loading_scene_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui_layout.h"
#include "src/online/gamertag_generator.h"
#include "src/online/matchmaking_manager.h"
#include "src/online/name_generator.h"
#include "src/online/regional_bias_controller.h"
#include "src/profile/analytics_level.h"
#include "src/profile/championship.h"
#include "src/profile/court_card_drawing.h"
#include "src/profile/item_collection.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/next_match_scenes.h"
#include "src/profile/team_view_drawing.h"
#include "src/profile/user_team.h"
#include "src/shell/audio_manager.h"
#include "src/shell/game_settings.h"
#include "src/shell/host_screen_builder.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/match_ball_chooser.h"
#include "src/shell/my_ga_event_logger.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/sprite_manager.h"
#include "src/shell/string_extensions.h"

namespace slamvik {

LoadingSceneController* LoadingSceneController::instance = nullptr;

namespace {
void PlaySound(const std::string& name) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(name);
}
using GameType = Utility_PlayerPrefs::GameType;
constexpr const char* LayoutPath = "UI/Search/LoadGame";
// The stakes' flight into the pot, until the coin animation takes it over.
constexpr float BetSeconds = 1.5f;
constexpr const char* InstantOpponentName = "Rival";

// A uniform draw in [0, 1): a bias of 1 always wins it.
float UnitDraw() { return static_cast<float>(Random::Below(1u << 24)) / static_cast<float>(1u << 24); }

// Null while there is no data holder or it has no profile; callers test for both through this one
// pointer.
OfflineProfileData* Profile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? holder->ProfileData.get() : nullptr;
}
std::shared_ptr<Level> Court() { return GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey); }
bool CatalogueHasPlayers() {
  ItemCollection* catalogue = ItemCollection::Current();
  return catalogue && !catalogue->Players.empty();
}
void SetText(ui::Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}
// An unknown flag key leaves the sprite already shown in place.
void ShowFlag(ui::Image* image, const std::string& flagKey) {
  if (!image) return;
  if (auto sprite = SpriteManager::Current()->GetFlagSprite(flagKey)) image->SetSprite(sprite);
}
// DrawTeamView is a hook that may be unset; the view then stays as it is.
void DrawTeam(GameObject* view, std::shared_ptr<UserTeam> team, int players) {
  if (view && team && DrawTeamView) DrawTeamView(*view, std::move(team), players);
}
}  // namespace

void LoadingSceneController::Awake() {
  // A second controller destroys itself and returns before it can consume instantSearch or touch
  // the profile.
  if (instance && instance != this) {
    Destroy(&gameObject());
    return;
  }
  instance = this;
  // Read and reset in one step, so the request for an instant start applies to this scene only and
  // the next one searches again.
  instant_ = std::exchange(instantSearch, false);
  gameType = static_cast<GameType>(GameSettings::Current()->GetInt(GameSettings::GameTypeKey));
  OfflineProfileData* profile = Profile();
  std::string userFlag = profile && profile->userProfile ? profile->userProfile->userFlag : "";
  RegionalBiasController* bias = RegionalBiasController::Current();
  int index = bias->GetCountryIndex(userFlag);
  // A flag the table does not list gives index -1, which must not reach the array; 0.5 then lets
  // about half of the candidates share the user's flag.
  matchMakingRegionalBias = index >= 0 ? bias->countryDatabase.regionalBias[static_cast<size_t>(index)] : 0.5f;
  opponentRegionalBiasedCountry = userFlag;
  // Leaving here keeps a missing opponent team missing, which is how PickInstantOpponent later
  // knows that it has to make one.
  if (instant_) return;
  // ShowCandidate randomizes an existing team and creates none, so there has to be one before the
  // first candidate.
  if (profile && !profile->opponentUserTeam) profile->opponentUserTeam = UserTeam::CreateUserTeam();
  if (gameType != GameType::MiniGame) ShowCandidate();  // a mini-game shows no opponent
}

void LoadingSceneController::OnDestroy() {
  // A duplicate destroyed in Awake also comes through here and must not clear the pointer to the
  // live controller.
  if (instance == this) instance = nullptr;
  MatchSceneHost::OnDestroy();
}

void LoadingSceneController::Start() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->gameSettings())
    numOfPlayers = holder->gameSettings()->PlayersPerTeam();
  // The fallback when no court is set: the game scene alone. With a court, NextMatchScenes
  // replaces the list. LoadScenes reads it later, so it must be complete before that routine
  // starts.
  scenes_ = {GameSceneName};
  ShowUserSide();
  if (auto court = Court()) {
    scenes_ = NextMatchScenes();
    SetText(levelName, court->Name);
    if (ui::Image* background = panel; background && court->GetBackground())
      background->SetSprite(court->GetBackground());
    if (GameObject* card = tierCard; card && DrawCourtCard) DrawCourtCard(*card, court);
    // The stakes: the entry fee on both sides, nothing in the pot yet.
    SetText(userBetLabel, StringExtensions::ToAbbreviatedString(BetFee(), 0));
    SetText(opponentBetLabel, StringExtensions::ToAbbreviatedString(BetFee(), 0));
    SetText(potLabel, "0");
  }
  MainSceneLoader* overlay = MainSceneLoader::Current();
  // These three modes show this screen, so the transition over it is closed. Without a search
  // matchMaking has to be cleared here, since LoadScenes waits on it and Search, which would clear
  // it, never runs.
  if (gameType == GameType::League || gameType == GameType::Tournament || gameType == GameType::Championship) {
    if (overlay) overlay->CloseScenetransition();
    if (ui::Text* status = statusLabel) status->gameObject().SetActive(true);
    if (instant_)
      matchMaking = false;
    else
      StartRoutine(Search());
  } else {
    matchMaking = false;
    if (gameType == GameType::MiniGame && overlay) {
      auto miniGame = GameSettings::Current()->GetDataAsset(GameSettings::MiniGameKey);
      overlay->SetStatusLabel("Loading " + (miniGame ? miniGame->name : std::string()));
    }
  }
  StartRoutine(LoadScenes());
}

void LoadingSceneController::ShowUserSide() {
  OfflineProfileData* profile = Profile();
  if (!profile || !profile->userProfile) return;
  SetText(team1NameLabel, profile->userProfile->userName);
  if (profile->userTeam) SetText(team1Rating, std::to_string(profile->userTeam->GetTeamRating(numOfPlayers, true)));
  ShowFlag(team1Flag, profile->userProfile->userFlag);
  // Three players a side read "3 - 3".
  SetText(textStage, std::to_string(numOfPlayers) + " - " + std::to_string(numOfPlayers));
  DrawTeam(team1, profile->userTeam, numOfPlayers);
}

void LoadingSceneController::ShowOpponentTeam() {
  OfflineProfileData* profile = Profile();
  if (!profile || !profile->opponentUserTeam) return;
  DrawTeam(team2, profile->opponentUserTeam, numOfPlayers);
  SetText(team2Rating, RatingText(profile->opponentUserTeam->GetTeamRating(numOfPlayers, false)));
}

// Keeps the label within one to four digits: 0 shows as "1" and 12000 as "9999".
std::string LoadingSceneController::RatingText(int rating) { return std::to_string(std::clamp(rating, 1, 9999)); }

Routine LoadingSceneController::Search() {
  co_await WaitForSeconds{1};
  SetText(statusLabel, "Searching for player...");
  matchMaking = true;
  opponentConfirmed = false;
  if (GameObject* view = team2) view->SetActive(true);
  ShowCandidate();
  // The search length is drawn once, between the two limits; nothing found along the way shortens
  // it.
  float duration = Random::Range(matchMakingTimeoutMinMax.first, matchMakingTimeoutMinMax.second);
  float timer = 0;
  float interval = matchMakingInterval;
  while (duration > 0) {
    co_await NextFrame{};
    // Tested straight after resuming, so a cancel during the countdown ends the search before an
    // opponent is confirmed. matchMaking is left true, which keeps LoadScenes waiting.
    if (abortingLoad) co_return;
    float dt = Time::unscaledDeltaTime();
    timer += dt;
    duration -= dt;
    // The gap between candidates widens as the search goes on. With a start of 0.2 and an increase
    // of 0.1 per second, for example, it is 0.5 after three seconds, so the candidates slow down
    // towards the end.
    interval += matchMakingIntervalIncrease * dt;
    if (timer > interval) {
      ShowCandidate();
      timer = 0;
    }
  }
  if (GameObject* back = backButton) back->SetActive(false);
  // The order matters: the opponent is settled first, then the stakes move, then the ball is
  // picked, and the pause leaves the result on screen. Only the last line releases LoadScenes.
  ConfirmOpponent();
  co_await PlayBet();
  if (ui::Text* status = statusLabel) status->gameObject().SetActive(false);
  PickMatchBallNow(ballChooser);
  co_await WaitForSecondsRealtime{matchMakingConfirmationPause};
  matchMaking = false;
}

// Until the coin animation is in: the stakes reach the pot after a fixed flight.
Routine LoadingSceneController::PlayBet() {
  co_await WaitForSecondsRealtime{BetSeconds};
  // With a fee of 500 both sides drop to 0 and the pot shows 1000. Without a court the labels were
  // never filled and stay untouched, but betFinished is set all the same.
  if (Court()) {
    SetText(userBetLabel, "0");
    SetText(opponentBetLabel, "0");
    SetText(potLabel, StringExtensions::ToAbbreviatedString(2 * BetFee(), 0));
  }
  betFinished = true;
}

void LoadingSceneController::ShowCandidate() {
  if (!CatalogueHasPlayers()) return;
  ++candidatesShown;
  PlaySound(potentialOpponentSFX);
  if (OfflineProfileData* profile = Profile(); profile && profile->opponentUserTeam) {
    // This changes the profile's own opponent team, so each candidate overwrites the one before.
    // The name and flag drawn below are only shown; ConfirmOpponent stores the final ones.
    profile->opponentUserTeam->RandomizeTeam();
    ShowOpponentTeam();
  }
  ShowIdentity(DrawIdentity());
}

LoadingSceneController::Identity LoadingSceneController::DrawIdentity() {
  RegionalBiasController* bias = RegionalBiasController::Current();
  Identity identity;
  std::string language;
  // UnitDraw divides a whole number below 2^24, which a float holds exactly, so the result never
  // rounds up to 1. A bias of 0 therefore never picks the user's country and a bias of 1 always
  // does.
  if (UnitDraw() < matchMakingRegionalBias) {
    identity.flagKey = opponentRegionalBiasedCountry;
    language = bias->GetBiasedOppenentLanguage(identity.flagKey);
  } else {
    const auto& flags = bias->countryDatabase.countryFlag;
    // One index serves both calls below, so flag and language belong to the same country. An empty
    // table gives 0 without asking for a draw from an empty range.
    const int index = flags.empty() ? 0 : static_cast<int>(Random::Below(flags.size()));
    identity.flagKey = bias->GetRandomCountry(index);
    language = bias->GetRandomCountryLanguage(index);
  }
  // A real name needs both a lucky draw and a country the name generator supports; otherwise the
  // opponent gets a gamertag in the language drawn above, or in English if that language has no
  // lists.
  if (UnitDraw() < RealNameChance && NameGenerator::CanGenerateName(identity.flagKey))
    identity.name = NameGenerator::GetName(identity.flagKey, NameGenerator::Gender::Male);
  else
    identity.name = GamertagGenerator::Current()->GetRandomNonEnglishGamertag(language);
  return identity;
}

void LoadingSceneController::ShowIdentity(const Identity& identity) {
  ShowFlag(team2Flag, identity.flagKey);
  SetText(team2NameLabel, identity.name);
}

void LoadingSceneController::ConfirmOpponent() {
  // Without catalogue players nothing is stored and opponentConfirmed stays false, yet Search goes
  // on and the match still loads.
  if (!CatalogueHasPlayers()) return;
  SetText(statusLabel, "Player found. Preparing the stadium...");
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = Profile();
  if (!holder || !profile) return;
  if (profile->userTeam) {
    // The matcher reads its ratings table when it wakes: made only for a search that needs it.
    if (!MatchmakingManager::Current()) gameObject().AddComponent<MatchmakingManager>();
    // The team is built and matched as a new object and only then put in the profile, replacing
    // the one the candidates were drawn on.
    auto opponent = UserTeam::CreateUserTeam();
    opponent->SelectMatchedTeam(*profile->userTeam);
    opponent->AssignAllItems();
    profile->opponentUserTeam = opponent;
    ShowOpponentTeam();
  } else {
    Log::Error("The opponent search has no user team to match; the opponent keeps its team");
  }
  // Placed after the early returns, so a search that could not confirm anyone costs no life.
  if (gameType == GameType::Championship) holder->UseChampionshipLife();
  // A fresh draw: the confirmed name and flag are not those of the last candidate shown. What is
  // displayed and what the profile stores come from this same identity.
  Identity identity = DrawIdentity();
  ShowIdentity(identity);
  profile->opponentUsername = identity.name;
  profile->opponentFlagKey = identity.flagKey;
  opponentConfirmed = true;
  PlaySound(confirmedOpponentSFX);
  if (hideCancelButtonsOnMatchMakingComplete)
    for (auto& button : cancelButtons)
      if (GameObject* b = button) b->SetActive(false);
  // Needs the team and name settled above, because the tournament round records both.
  if (gameType == GameType::Tournament) holder->SetActiveRoundOpponent(identity.name, profile->opponentUserTeam);
  LogMatchStart();
}

// Called by ConfirmOpponent after a search and by LoadScenes for an instant start, so either path
// logs its start once. The game type is sent as its number, and a missing court as an empty name.
void LoadingSceneController::LogMatchStart() {
  auto court = Court();
  MyGAEventLogger::Current()->LogProgressionEvent(
      MyGAEventLogger::LevelProgressStatus::Start, std::to_string(static_cast<int>(gameType)),
      court ? court->Name : std::string(), std::to_string(numOfPlayers), 0, "Start");
}

// A random catalogue team matched to the user's, kept when the profile has an opponent already.
void LoadingSceneController::PickInstantOpponent() {
  OfflineProfileData* profile = Profile();
  // An opponent set beforehand, such as one for a rematch, is kept, and without a user team there
  // is nothing to match against.
  if (!profile || profile->opponentUserTeam || !profile->userTeam) return;
  if (!MatchmakingManager::Current()) gameObject().AddComponent<MatchmakingManager>();
  auto opponent = UserTeam::CreateRandomUserTeam();
  opponent->SelectMatchedTeam(*profile->userTeam);
  opponent->AssignAllItems();
  profile->opponentUserTeam = opponent;
  if (profile->opponentUsername.empty()) profile->opponentUsername = InstantOpponentName;
}

Routine LoadingSceneController::LoadScenes() {
  co_await WaitForSecondsRealtime{1};
  while (matchMaking || preventLoadingGameplay) co_await NextFrame{};
  // Runs only after the wait above, and before the transition, so the opponent is in the profile
  // by the time the match scenes load.
  if (instant_ && gameType != GameType::MiniGame) {
    PickInstantOpponent();
    LogMatchStart();
  }
  float cover = 0;
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) {
    overlay->OpenSceneTransition("");
    // The wait below lasts as long as the overlay's swipe and logo together, so the screen is
    // covered before loading starts: 0.5 and 1 second give 1.5. Without an overlay it is 0.
    cover = overlay->swipeTime + overlay->logoTime;
  }
  co_await WaitForSeconds{cover};
  if (!opponentConfirmed) PickMatchBallNow(ballChooser);  // no search picked it
  co_await LoadMatchScenes(LoadGameSceneName, scenes_);
  // Reported after the load has finished, so a match that never got that far is not counted as
  // started.
  ReportMatchStart();
}

void LoadingSceneController::ReportMatchStart() {
  if (AnalyticsController* analytics = AnalyticsController::Current())
    analytics->LevelStart(AnalyticsLevelOf(Court().get()));
}

// A championship game stakes its stage's fee, any other game its court's.
int LoadingSceneController::BetFee() const {
  // A missing stage or court counts as a fee of 0, which also makes the refund 0.
  if (gameType == GameType::Championship) {
    auto stage = GameSettings::Current()->GetDataAsset<ChampionshipMode::Stage>(GameSettings::ChampionshipStageKey);
    return stage ? stage->EntryFee : 0;
  }
  auto court = Court();
  return court ? court->EntryFee : 0;
}

// What the start took before this scene: a league court its fee (the court select), a
// championship stage its fee (the map); tournament entry is paid for the whole series and a
// mini-game costs nothing here.
int LoadingSceneController::RefundOwed() const {
  // A league court with a fee of 500 gives back 500; a tournament gives back 0 even though its
  // court has a fee.
  return gameType == GameType::League || gameType == GameType::Championship ? BetFee() : 0;
}

void LoadingSceneController::Abort() {
  if (abortingLoad) return;
  // Set before anything else, so a second press does nothing and Search stops at its next frame.
  abortingLoad = true;
  SetText(statusLabel, "Cancelling...");
  // A flag of its own, apart from abortingLoad, so the fee is paid back at most once even if that
  // one is reset.
  if (!refunded_) {
    refunded_ = true;
    if (int coins = RefundOwed(); coins > 0)
      if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->AddCoins(coins);
  }
  AbortToMenu();
}

void RegisterLoadGameScene() {
  SceneManager::Register(LoadGameSceneName, -1, [](Scene&) {
    BuildSceneTransition();
    Component* chooser = AddMatchBallChooser(false);
    GameObject* root = ui::UiLayout::Build(LayoutPath);
    GameObject* camera = BuildHostCamera();
    auto* host = root ? root->GetComponent<LoadingSceneController>() : nullptr;
    // If the layout fails or carries no controller, a bare one is made so that the game still
    // reaches the match. Its labels and images are unset, which the null checks in the drawing
    // helpers allow for, and preventLoadingGameplay is cleared so that LoadScenes is not held up.
    if (!host) {
      Log::Error(Log::Text("The scene '", LoadGameSceneName, "' has no screen: ", LayoutPath, " did not build"));
      host = GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
      host->preventLoadingGameplay = false;
    }
    host->mainCamera = camera;
    if (root) host->canvas = root;
    host->ballChooser = chooser;
  });
}

}  // namespace slamvik
