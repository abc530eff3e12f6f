/*
 * Shows the result of a finished match and settles whether it is played again. Awake starts
 * Arrival, which copies the MatchEndInfo values into fields and calls DrawPanel, which in turn
 * starts the payout, trophy and opponent routines. The user's and the opponent's choices are kept
 * as flags; Update watches them and starts MatchmakingFinish once both are in. That routine takes
 * the fee and hands over to RematchController, while refusals go through LoadMenu. Both ways out
 * wait for payoutFinished, so the payout is seen to its end.
 */
#include "src/competitions/rematch_scene_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/preference_store.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/rematch_controller.h"
#include "src/profile/championship.h"
#include "src/profile/court_card_drawing.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/team_view_drawing.h"
#include "src/shell/audio_manager.h"
#include "src/shell/game_settings.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/match_ball_chooser.h"
#include "src/shell/my_ga_event_logger.h"
#include "src/shell/sprite_manager.h"
#include "src/shell/string_extensions.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

namespace {
void PlaySound(const std::string& name) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(name);
}
void PlayTrack(int track) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlayMusic(track);
}
using GameType = Utility_PlayerPrefs::GameType;
constexpr const char* MainMenuScenePreference = "MainMenuScene";
// The payout's coins and count, until the coin animation takes them over.
constexpr float PayoutSeconds = 1.5f;
constexpr int MusicWin = 2, MusicLose = 3, MusicRematch = 4;

void SetText(ui::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
std::string Score(int a, int b) { return std::to_string(a) + " - " + std::to_string(b); }
bool LastGameWasChampionship() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->lastGamePlayedType == GameType::Championship;
}
std::shared_ptr<ChampionshipMode::Stage> ChampionshipStage() {
  return GameSettings::Current()->GetDataAsset<ChampionshipMode::Stage>(GameSettings::ChampionshipStageKey);
}
}  // namespace

void RematchSceneController::Awake() {
  if (AudioManager* audio = AudioManager::Current()) audio->UseInstancesForSFX = false;
  rematchButtonClicked = false;
  StartRoutine(Arrival());
}

void RematchSceneController::Start() {
  SetShown(backButton, true);
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (profile) {
    // A flag without a sprite keeps the image the layout gave it.
    if (ui::Image* flag = team1Flag; flag && profile->userProfile)
      if (auto sprite = SpriteManager::Current()->GetUserFlagSprite(profile->userProfile->userFlag))
        flag->SetSprite(sprite);
    if (ui::Image* flag = team2Flag)
      if (auto sprite = SpriteManager::Current()->GetUserFlagSprite(profile->opponentFlagKey)) flag->SetSprite(sprite);
  }
  if (holder && holder->gameSettings()) numOfPlayers = holder->gameSettings()->PlayersPerTeam();
  SetShown(vsIcon, false);
}

// Waits until a MatchEndInfo exists, then fills the fields before DrawPanel, because the routines
// started there read them.
Routine RematchSceneController::Arrival() {
  while (!MatchEndInfo::Current()) co_await WaitForEndOfFrame{};
  MatchEndInfo* info = MatchEndInfo::Current();
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) overlay->CloseScenetransition();
  team1Score = info->team1Score;
  team2Score = info->team2Score;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (profile) {
    userTeam = profile->userTeam;
    opponentTeam = profile->opponentUserTeam;
  }
  level = GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey);
  GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, level);
  firstGame = info->firstGame;
  trophiesEarned = info->trophies;
  // A packId of 0 or less means no pack, and rewardPack stays null.
  if (info->packId > 0)
    if (ItemCollection* catalogue = ItemCollection::Current()) rewardPack = catalogue->GetPack(info->packId);
  // Reaching the limit already counts: with the default of 10, both 10 and 12 seconds on the end
  // panel time out, and the opponent will decline.
  timedOut = info->rematchTimeout >= rematchTimeout;
  if (GameObject* card = tierCard; card && level && DrawCourtCard) DrawCourtCard(*card, level);
  SetText(textStage_Rematch, Score(team1Score, team2Score));
  DrawPanel();
  // A draw shows neither panel and starts no music.
  if (team1Score != team2Score) {
    bool won = team1Score > team2Score;
    PlayTrack(won ? MusicWin : MusicLose);
    SetShown(winPanel, won);
    SetShown(losePanel, !won);
  }
  // Comes last because info points into this object; by now its values have been copied.
  Destroy(&info->gameObject());
  arrived = true;
}

// Fills the screen from the fields Arrival has set, leaving out parts whose view, team or level is
// absent, then starts the timed routines.
void RematchSceneController::DrawPanel() {
  for (auto [view, team] : {std::pair{team1View.get(), userTeam}, std::pair{team2View.get(), opponentTeam}}) {
    if (!view) continue;
    view->SetActive(true);
    if (team && DrawTeamView) DrawTeamView(*view, team, numOfPlayers);
  }
  SetText(gameScore, Score(team1Score, team2Score));
  if (level) {
    SetText(levelName, level->Name);
    if (ui::Image* background = panel; background && level->GetBackground())
      background->SetSprite(level->GetBackground());
  }
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (profile && profile->userProfile) SetText(team1FirstName, profile->userProfile->userName);
  if (profile) SetText(team2FirstName, profile->opponentUsername);
  if (userTeam) SetText(team1Rating, std::to_string(userTeam->GetTeamRating(numOfPlayers, true)));
  if (opponentTeam) SetText(team2Rating, std::to_string(opponentTeam->GetTeamRating(numOfPlayers, false)));
  // A first game counts as won here, so its prize of 0 goes to the user's label whatever the
  // score.
  StartRoutine(Payout(team1Score > team2Score || firstGame));
  // The count is negative after a loss, so the test is for non-zero rather than positive.
  if (trophiesEarned != 0) StartRoutine(Trophies());
  // With no OpponentChoice running, opponentSelectedOption stays false and Update starts no
  // rematch; these games leave through LoadMenu.
  if (LastGameWasChampionship() || firstGame)
    SetShown(rematchButton ? &rematchButton->gameObject() : nullptr, false);
  else
    StartRoutine(OpponentChoice());
}

// The pot pays the prize to the winner; a first game pays nothing.
Routine RematchSceneController::Payout(bool userWon) {
  int prize = 0;
  // A championship pot is both entry fees, so a fee of 500 gives 1000; other matches use the
  // level's own prize. The routine only changes labels and credits no coins.
  if (!firstGame) {
    if (LastGameWasChampionship()) {
      auto stage = ChampionshipStage();
      prize = stage ? 2 * stage->EntryFee : 0;
    } else if (level) {
      prize = level->Prize;
    }
  }
  SetText(userLabel, "0");
  SetText(opponentLabel, "0");
  SetText(betLabel, StringExtensions::ToAbbreviatedString(prize, 0));
  // The coins fly from the pot to the winner's box here.
  co_await WaitForSecondsRealtime{PayoutSeconds};
  SetText(betLabel, "0");
  SetText(userWon ? userLabel : opponentLabel, StringExtensions::ToAbbreviatedString(prize, 0));
  // Releases Trophies, MatchmakingFinish and LoadMenuDelay, which all poll this flag. A path that
  // left it unset would hold up the return to the menu.
  payoutFinished = true;
}

// Waits for the payout, then counts from 0 to the total over about a second. For 30 trophies the
// label reads +15 at t = 0.5; for -8 it reads -4.
Routine RematchSceneController::Trophies() {
  while (!payoutFinished) co_await WaitForEndOfFrame{};
  co_await WaitForSeconds{1};
  PlaySound(trophiesEarned > 0 ? trophiesGained : trophiesLost);
  ui::Text* label = trophiesLabel;
  if (!label) co_return;
  label->gameObject().SetActive(true);
  for (float t = 0; t < 1; t += Time::deltaTime()) {
    int shown = static_cast<int>(std::lround(t * static_cast<float>(trophiesEarned)));
    // Only gains need a sign added, since to_string already writes the minus.
    label->SetText(shown > 0 ? "+" + std::to_string(shown) : std::to_string(shown));
    co_await NextFrame{};
  }
  // The loop ends before drawing t = 1, so the exact total is set here.
  label->SetText(trophiesEarned > 0 ? "+" + std::to_string(trophiesEarned) : std::to_string(trophiesEarned));
  co_await WaitForSeconds{0.55f + 0.5f};
  label->gameObject().SetActive(false);
  SetShown(trophiesIcon, false);
}

// Decides the opponent's answer: a timeout always declines, forceRematch then accepts at once, and
// only otherwise is there a wait of 2 to 5 seconds and a random draw.
Routine RematchSceneController::OpponentChoice() {
  float wait = Random::Range(2.0f, 5.0f);
  bool asks;
  if (timedOut) {
    asks = false;
  } else if (forceRematch) {
    asks = true;
  } else {
    for (float waited = 0; waited < wait; waited += Time::deltaTime()) co_await NextFrame{};
    bool userWon = team1Score > team2Score;
    // The bar is higher after a user win, so a beaten opponent asks less often: a draw of 0.4
    // declines then, but accepts after a user loss or a tie.
    asks = Random::value() > (userWon ? 0.5f : 0.2f);
  }
  opponentRequestedRematch = asks;
  // Stays a reference to one of the three members, because the sound below is chosen by comparing
  // addresses. A copy would never match rematchAccepted.
  const std::string& speech =
      !asks ? cantPlay : (userRequestedRematch && userSelectedOption ? rematchAccepted : rematchRequest);
  ShowSpeech(team2SpeechBubble, team2Speech, speech);
  PlaySound(!asks ? "Speech/CantPlay"
                  : (&speech == &rematchAccepted ? "Speech/RematchAccepted" : "Speech/RematchRequest"));
  SetRematchAvailable(asks);
  opponentSelectedOption = true;
  // The user has this long to answer once the opponent has spoken; any choice made meanwhile
  // cancels the return to the menu.
  co_await WaitForSeconds{OpponentWaitSeconds};
  if (!userSelectedOption) LoadMenu();
}

void RematchSceneController::ShowSpeech(GameObject* bubble, ui::Text* speech, const std::string& text) {
  SetText(speech, text);
  SetShown(bubble, true);
}

// The button is on only with funds, an available opponent, and a user who has not chosen or has
// asked for the rematch. After LoadMenuDelay has marked a refusal, a late acceptance by the
// opponent cannot turn it back on.
void RematchSceneController::SetRematchAvailable(bool available) {
  ui::Button* button = rematchButton;
  if (!button) return;
  bool on = sufficientFunds &&
            ((userSelectedOption && userRequestedRematch && available) || (!userSelectedOption && available));
  button->SetInteractable(on);
  if (ui::Text* label = rematchButtonText) label->SetColor(on ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1));
}

void RematchSceneController::RematchRequest() {
  rematchButtonClicked = true;
  PlayTrack(MusicRematch);
  // Turned off before any check, so the button cannot be tapped again while the request is
  // handled.
  SetRematchAvailable(false);
  if (userSelectedOption) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  int coins = holder && holder->ProfileData ? holder->ProfileData->userProfile->currentCoins : 0;
  // Only compares the balance; the fee is taken in MatchmakingFinish. With 150 coins and a fee of
  // 200 the user goes to the menu instead.
  if (coins < EntryFee()) {
    LoadMenu();
    return;
  }
  SetShown(winPanel, false);
  SetShown(losePanel, false);
  SetShown(vsIcon, true);
  // The user accepts if the opponent asked first, and otherwise makes the request.
  ShowSpeech(team1SpeechBubble, team1Speech, opponentRequestedRematch ? rematchAccepted : rematchRequest);
  userRequestedRematch = true;
  userSelectedOption = true;
  MyGAEventLogger::Current()->LogProgressionEvent(
      MyGAEventLogger::LevelProgressStatus::Start,
      std::to_string(GameSettings::Current()->GetInt(GameSettings::GameTypeKey)), level ? level->Name : std::string(),
      std::to_string(numOfPlayers), 0, "Rematch");
}

// The choices may come in either order. loadingGame makes sure that MatchmakingFinish is started
// once, although both flags stay set.
void RematchSceneController::Update() {
  if (userSelectedOption && opponentSelectedOption && !loadingGame) {
    SetShown(backButton, false);
    loadingGame = true;
    StartRoutine(MatchmakingFinish());
  }
}

Routine RematchSceneController::MatchmakingFinish() {
  while (!payoutFinished) co_await WaitForEndOfFrame{};
  // LoadMenuDelay also sets userSelectedOption, but with userRequestedRematch false. Update can
  // therefore start this routine for a user who is already leaving, and no fee may be taken then.
  if (!level || !userRequestedRematch) co_return;
  if (!opponentRequestedRematch) {
    LoadMenu();
    co_return;
  }
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // The fee is taken only now that both sides agree, so a declined request costs nothing. The
  // spend can still fail if the balance has dropped since the tap.
  if (!holder || !holder->ProfileData || !holder->ProfileData->TrySpendCoins(EntryFee())) {
    LoadMenu();
    co_return;
  }
  // Reported before the waits below, so that an abort during them can give the fee back.
  if (RematchController* host = rematchController) host->FeeTaken(EntryFee());
  co_await WaitForSeconds{1};
  SetShown(gameScore ? &gameScore->gameObject() : nullptr, false);
  PlaySound("Thunderstorm");
  co_await WaitForSeconds{0.5f};
  SetShown(team1SpeechBubble, false);
  SetShown(team2SpeechBubble, false);
  // The stakes: the fee on both sides, then into the pot.
  std::string fee = StringExtensions::ToAbbreviatedString(EntryFee(), 0);
  SetText(userLabel, fee);
  SetText(opponentLabel, fee);
  SetText(betLabel, "0");
  SetShown(rematchButton ? &rematchButton->gameObject() : nullptr, false);
  SetShown(statusLabel ? &statusLabel->gameObject() : nullptr, false);
  PickMatchBallNow(ballChooser);
  co_await WaitForSecondsRealtime{PayoutSeconds};
  SetText(userLabel, "0");
  SetText(opponentLabel, "0");
  // The pot holds both stakes: a fee of 250 shows as 500.
  SetText(betLabel, StringExtensions::ToAbbreviatedString(2 * EntryFee(), 0));
  // The countdown is text only; StartRematch runs beside it and does not wait for it.
  StartRoutine(StartCountdown());
  if (RematchController* host = rematchController) host->StartRematch();
}

Routine RematchSceneController::StartCountdown() {
  co_await WaitForSeconds{1};
  for (float t = 3; t > 0; t -= Time::unscaledDeltaTime()) {
    // Rounding up shows 3 at t = 2.4 and 1 at t = 0.3, so the text never reaches 0.
    SetText(statusLabel, "Match starting in " + std::to_string(static_cast<int>(std::ceil(t))) + "...");
    co_await NextFrame{};
  }
  SetText(statusLabel, "Match starting in 1...");
}

// The button, the opponent's timeout and a failed rematch can all lead here, and the flag keeps it
// to one scene load.
void RematchSceneController::LoadMenu() {
  if (returningToMenu_) return;
  returningToMenu_ = true;
  StartRoutine(LoadMenuDelay());
}

std::string RematchSceneController::MenuSceneName() {
  std::string name = Preferences::GetString(MainMenuScenePreference, "");
  if (name.empty() || !SceneManager::IsRegistered(name)) {
    // An empty preference falls back quietly; only a name that is not registered is worth a
    // warning.
    if (!name.empty())
      Log::Warning(Log::Text("The menu scene '", name, "' does not exist; back to ", FallbackMenuScene));
    return FallbackMenuScene;
  }
  return name;
}

// Shows the user's refusal and records it as a choice without a request, then loads the menu once
// the payout has ended.
Routine RematchSceneController::LoadMenuDelay() {
  SetRematchAvailable(false);
  ShowSpeech(team1SpeechBubble, team1Speech, cantPlay);
  userRequestedRematch = false;
  userSelectedOption = true;
  std::string scene = MenuSceneName();
  co_await WaitForEndOfFrame{};
  // Restores normal speed before the menu loads, in case the match left another time scale set.
  Time::SetTimeScale(1);
  while (!payoutFinished) co_await WaitForEndOfFrame{};
  SceneManager::LoadScene(scene);
}

}  // namespace slamvik
