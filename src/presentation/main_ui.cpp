/*
 * Drives the match screen: scoreboard, clock, cooldown bars, count-in, basket pop-ups and the end
 * panel. Start fills what stays fixed, Update polls the controller for the clock and cooldowns,
 * and the other methods are called as things happen. Panels are switched by hiding the whole set
 * and then showing the wanted ones. Animated objects serve as the targets of their own tweens and
 * delayed calls, so a new event can cancel the last one's leftovers. Labels, panels and images
 * that the layout leaves unset are mostly just skipped.
 */
#include "src/presentation/main_ui.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/sdk/haptics.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/tournament_round.h"
#include "src/match/ai_controller.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/player_controller.h"
#include "src/match/player_motor.h"
#include "src/presentation/emote_controller.h"
#include "src/presentation/pip_banner.h"
#include "src/presentation/settings_panel.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/offline_profile_data.h"
#include "src/profile/player_face_drawing.h"
#include "src/profile/team_view_drawing.h"
#include "src/profile/user_profile.h"
#include "src/profile/user_team.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// Pads to at least two digits and never cuts: 7 gives "07", 112 gives "112".
std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}
void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* target = label) target->SetText(text);
}
bool IsMatchType(int type) { return type == 1 || type == 4 || type == 5; }

constexpr float CountInBounce = 1.3f, CountInBounceSeconds = 0.15f, CountInClearSeconds = 1;
constexpr Vector3 ScoreWordsPunch{1.05f, 1.05f, 1}, IconPunch{1.1f, 1.1f, 1}, ReadyPunch{1.05f, 1.05f, 1};
constexpr float ScoreWordsPunchSeconds = 0.7f, IconPunchSeconds = 0.4f;
constexpr int PunchVibrato = 5, IconPunchLoops = 4;

OfflineProfileData* Profile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? holder->ProfileData.get() : nullptr;
}

// The catalogue player a match actor draws.
std::shared_ptr<Player> CataloguePlayerOf(Component* actor) {
  if (!actor) return nullptr;
  auto* look = actor->gameObject().GetComponentInChildren<PlayerCharacterSpriteController>();
  return look ? look->player : nullptr;
}

// DrawPlayerFace is a hook that may be unset, in which case no face is drawn.
void Draw(const Ref<GameObject>& faceDrawer, std::shared_ptr<Player> player) {
  if (GameObject* drawer = faceDrawer; drawer && DrawPlayerFace) DrawPlayerFace(*drawer, std::move(player));
}
}  // namespace

// The name must match the one UpdateCountInUI passes to Invoke and CancelInvoke.
MainUI::MainUI() {
  RegisterCall("ClearCountInText", [this] {
    if (ui::Text* label = countInTimer) label->SetText("");
  });
}

// A component that fails to claim the instance stops here and never listens for the overlay.
void MainUI::Awake() {
  if (!ClaimInstance()) return;
  // The transition overlay shows the controls once it has closed.
  Listen(MainSceneLoader::Closed, [this] { CheckAndEnableInputButtons(); });
}

void MainUI::Start() {
  if (!mainGameCam) mainGameCam = Camera::main();
  if (ui::Text* clock = clockText) clock->SetColor(clockTextColour);
  FillScoreboardFaces();
  WriteShortNames();
  if (SettingsPanel* settings = settingsPanelScript) settings->CheckGaugeSelection();
  if (ui::Image* inner = ballInnerImage) inner->SetColor(ballInnerUnreadyColor);
  // Must come before the emote call below, which passes on the wideAspect measured here.
  MeasureScreenShape();
  if (EmoteController* emotes = EmoteController::Current()) emotes->SetAnimatorAspectRatio(wideAspect);
}

// Shows one face per player on each side, up to three. Without a controller it assumes one player
// per team, and it does nothing unless both teams are known. Each list is checked against its own
// size, so a layout with fewer slots simply shows fewer faces.
void MainUI::FillScoreboardFaces() {
  OfflineProfileData* profile = Profile();
  GameplayController* gc = GameplayController::Current();
  if (!profile || !profile->userTeam || !profile->opponentUserTeam) return;
  const int slots = gc ? gc->PlayersPerTeam() : 1;
  for (int slot = 0; slot < slots && slot < 3; ++slot) {
    const auto i = static_cast<size_t>(slot);
    if (i < leftPlayersFaceObj.size()) Show(leftPlayersFaceObj[i], true);
    if (i < rightPlayersFaceObj.size()) Show(rightPlayersFaceObj[i], true);
    if (i < leftPlayersFaceIcons.size()) Draw(leftPlayersFaceIcons[i], profile->userTeam->GetTeamPlayer(slot).player);
    if (i < rightPlayersFaceIcons.size())
      Draw(rightPlayersFaceIcons[i], profile->opponentUserTeam->GetTeamPlayer(slot).player);
  }
}

// Unlike the arena scoreboard's version, this also raises names under four characters: "Bo"
// becomes "BO", "Anna" becomes "ANN".
std::string MainUI::ShortName(const std::string& name) {
  std::string cut = name.size() > 2 ? name.substr(0, 3) : name;
  for (char& c : cut) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return cut;
}

void MainUI::WriteShortNames() {
  OfflineProfileData* profile = Profile();
  if (!profile) return;
  if (ui::Text* left = leftTeamName) left->SetText(ShortName(profile->userProfile->userName));
  // An empty opponent name leaves the label's present text alone.
  if (ui::Text* right = rightTeamName; right && !profile->opponentUsername.empty())
    right->SetText(ShortName(profile->opponentUsername));
}

// Divides the shorter side by the longer, so turning the screen changes nothing: 1920 by 1080 and
// 1080 by 1920 both give 0.5625. A longer, narrower screen gives a smaller ratio, and wideAspect
// is set once it falls below aspectRatioSplit. A screen without size gives 0 instead of dividing
// by zero.
void MainUI::MeasureScreenShape() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  aspectRatio = std::max(w, h) > 0 ? std::min(w, h) / std::max(w, h) : 0;
  wideAspect = aspectRatio < aspectRatioSplit;
}

std::string MainUI::ScoreText(int score) { return TwoDigits(score); }

// Rounds down and stops at zero: 75.9 gives "01:15", 0.9 and anything negative give "00:00".
std::string MainUI::ClockText(float secondsLeft) {
  const float t = std::max(secondsLeft, 0.0f);
  const int minutes = static_cast<int>(std::floor(t / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void MainUI::Update() {
  // While this flag is set the end panel is hidden again every frame, even without a controller,
  // so it overrides ActivateGameEndUI.
  if (gameEndPanelOff) Show(gameEndPanel, false);
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  ui::Text* clock = clockText;
  if (clock && gameplayPanel && gameplayPanel->activeInHierarchy() && clockObject && clockObject->activeSelf()) {
    const float t = std::max(gc->TimeRemaining(), 0.0f);
    clock->SetText(ClockText(t));
    const int minutes = static_cast<int>(std::floor(t / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    // The minutes test keeps 1:05 from counting as five seconds left. As seconds are floored, a
    // countdownSeconds of 10 changes the colour once less than 11 s remain. The lastSeconds flag
    // makes this happen once.
    if (minutes <= 0 && !lastSeconds && static_cast<float>(seconds) <= countdownSeconds) {
      clock->SetColor(lastSecondColour);
      lastSeconds = true;
    }
  }
  // Maps a cooldown to a fill between 0 and 1: 1 of 4 gives 0.25. A maximum of zero or less shows
  // a full bar, which also avoids the division.
  auto fill = [](const Ref<ui::Image>& bar, float value, float max) {
    if (ui::Image* image = bar) image->SetFillAmount(max > 0 ? std::clamp(value / max, 0.0f, 1.0f) : 1);
  };
  fill(throwCoolTimerBarForPlayerFiller, gc->throwCoolTimeForUserPlayer, gc->maxThrowCoolTimeForUserPlayer);
  fill(throwCoolTimerBarForPlayerFillerOnButton, gc->throwCoolTimeForUserPlayer, gc->maxThrowCoolTimeForUserPlayer);
  fill(throwCoolTimerBarForAIFiller, gc->throwCoolTimeForAIPlayer, gc->maxThrowCoolTimeForAIPlayer);
}

// Everything is hidden first, so passing false leaves both panels off.
void MainUI::ActivateGameplayUI(bool active) {
  DeactivateAllUI();
  Show(gameplayPanel, active);
  Show(inputPanel, active);
  if (Animator* animator = inputPanelAnimator) animator->SetTrigger("Show_t");
}

void MainUI::ActivateSettingsUI(bool active) {
  DeactivateAllUI();
  Show(settingsPanel, active);
}

void MainUI::BTN_ReturnToMenu() {
  if (TournamentRound* round = TournamentRound::Current()) Destroy(&round->gameObject());
  SceneManager::LoadScene(MenuSceneName);
}

// The pop-ups' delayed calls capture this component, so they are killed before it goes; otherwise
// one could fire on a destroyed object.
void MainUI::OnDestroy() {
  ValueTweens::Kill(&gameObject());
  for (auto* popUp : {leftScoringPlayerFaceObj.get(), rightScoringPlayerFaceObj.get(), scorePointsText.get()})
    if (popUp) ValueTweens::Kill(popUp);
  ReleaseInstance();
}

void MainUI::Show(const Ref<GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

// Leaves the panels untouched for game types other than those IsMatchType accepts, and when no
// match is running.
void MainUI::CheckAndEnableInputButtons() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || !IsMatchType(gc->gameType)) return;
  Show(inputPanel, true);
  Show(gameplayPanel, true);
}

void MainUI::DeactivateAllUI() {
  Show(gameplayPanel, false);
  Show(gameEndPanel, false);
  Show(inputPanel, false);
  Show(settingsPanel, false);
}

// Undoes the ball colour and the ready sign that HighlightCanThrowIcon sets; UpdateScoreUI calls
// it after every score refresh.
void MainUI::DisableThrowReadyText() {
  if (ui::Image* inner = ballInnerImage) inner->SetColor(ballInnerUnreadyColor);
  Show(throwReadyImg, false);
}

// Four loops of 0.4 s keep the icon moving for about 1.6 s.
void MainUI::PunchIcon(ui::Image& icon) {
  ValueTweens::PunchScale(icon.transform(), IconPunch, IconPunchSeconds, PunchVibrato, 1)
      .SetLoops(IconPunchLoops, LoopType::Yoyo);
}

// The two animate flags let each side's effect play once, however often this is called while a
// throw stays ready; they must be cleared before it can play again. Only the user's side gets the
// vibration, the ball colour and the ready sign.
void MainUI::HighlightCanThrowIcon() {
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  if (!animateThePlayerIcon && gc->userPlayerCanThrow) {
    animateThePlayerIcon = true;
    if (ui::Image* icon = throwCoolTimerBarForPlayerIcon) PunchIcon(*icon);
    Haptics::Current().Pulse(HapticPulse::Medium);
    if (ui::Image* inner = ballInnerImage) inner->SetColor(Color::white());
    Show(throwReadyImg, true);
    if (GameObject* ready = throwReadyImg)
      ValueTweens::PunchScale(ready->transform(), ReadyPunch, IconPunchSeconds, PunchVibrato, 1);
  }
  if (!animateTheAIIcon && gc->aiPlayerCanThrow) {
    animateTheAIIcon = true;
    if (ui::Image* icon = throwCoolTimerBarForAIIcon) PunchIcon(*icon);
  }
}

void MainUI::HideScorerPopUps() {
  Show(leftScoringPlayerFaceObj, false);
  Show(rightScoringPlayerFaceObj, false);
}

// Announces a basket with the scorer's face and points. The sides cross over here:
// InPlayTeam::Right means the user's team scored, and the user's pop-up is the left one. A
// three-pointer by Right therefore shows "+ 3" in the left pop-up.
void MainUI::LoadPlayerFaceIconsToScoreBoard(InPlayTeam inPlayTeam, int scorePoints) {
  if (inPlayTeam == InPlayTeam::None) return;
  GameplayController* gc = GameplayController::Current();
  const bool userScored = inPlayTeam == InPlayTeam::Right;
  Component* scorer = nullptr;
  if (gc) {
    BasketBallController* ball = gc->ballRef;
    // The ball's owner is the best guide to who scored; when it has none, the scoring team's
    // active player stands in.
    if (ball && ball->Owner)
      scorer = ball->Owner.get();
    else if (userScored)
      scorer = gc->activeUserTeamPlayer.get();
    else
      scorer = gc->activeAITeamPlayer.get();
  }
  const Ref<GameObject>& popUp = userScored ? leftScoringPlayerFaceObj : rightScoringPlayerFaceObj;
  Draw(userScored ? leftScoringPlayerFaceIcons : rightScoringPlayerFaceIcons, CataloguePlayerOf(scorer));
  if (ui::Text* label = userScored ? leftScoringPlayer_ScoreLabel : rightScoringPlayer_ScoreLabel)
    label->SetText("+ " + std::to_string(scorePoints));
  if (ui::CanvasGroup* group = userScored ? leftScoringPlayerCanvasGroup : rightScoringPlayerCanvasGroup)
    group->SetAlpha(1);
  GameObject* pop = popUp;
  if (!pop) return;
  pop->SetActive(true);
  // Slide in, hold, rise; both pop-ups go 2 s after the hold. On real time, so a pause or the
  // slow motion of a basket does not keep them on screen.
  ValueTweens::Kill(pop);
  // The sequence and the delayed hiding below share pop as target, so the Kill above drops both
  // when the same side scores again. Without that, the earlier basket's hiding would cut the new
  // pop-up short.
  ValueTweens::Sequence()
      .Append(ValueTweens::MoveLocalY(pop->transform(), 0, PopUpSlideSeconds))
      .AppendInterval(PopUpHoldSeconds)
      .Append(ValueTweens::MoveLocalY(pop->transform(), PopUpRiseHeight, PopUpRiseSeconds))
      .SetRealTime()
      .SetTarget(pop);
  ValueTweens::DelayedCall(
      PopUpSlideSeconds + PopUpHoldSeconds + PopUpHideAfterHoldSeconds, [this] { HideScorerPopUps(); }, true)
      .SetTarget(pop);
}

// Picks random praise for a basket and shows it for ScoreWordsSeconds. Nothing appears once the
// clock has run out.
void MainUI::ShowScorePointsText(int score, bool isDunk) {
  GameplayController* gc = GameplayController::Current();
  if (gc && gc->TimeRemaining() <= 0) return;
  auto draw = [](const std::vector<std::string>& list) {
    // The upper bound must be exclusive, so that a list of three yields indices 0 to 2.
    return list.empty() ? std::string() : list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
  };
  // The dunk test comes first, so a dunk worth 2 draws from the dunk words and not from the
  // two-pointer ones.
  if (isDunk)
    tempScoreText = draw(dunkText);
  else if (score == 3)
    tempScoreText = draw(threePointerText);
  else if (score == 2)
    tempScoreText = draw(twoPointerText);
  // The entry "Points" is a marker, not finished text: with a score of 3 it becomes "3 Points".
  // Other entries are shown as written.
  std::string words = tempScoreText == "Points" ? std::to_string(score) + " Points" : tempScoreText;
  GameObject* shown = scorePointsText;
  if (!shown) return;
  // The last basket's punch ends at its size, and its hiding is dropped by the new words.
  ValueTweens::Kill(shown, true);
  if (auto* label = shown->GetComponentInChildren<ui::Text>(true)) label->SetText(words);
  shown->SetActive(true);
  ValueTweens::PunchScale(shown->transform(), ScoreWordsPunch, ScoreWordsPunchSeconds, PunchVibrato, 1);
  ValueTweens::DelayedCall(
      ScoreWordsSeconds, [this] { Show(scorePointsText, false); }, true)
      .SetTarget(shown);
}

void MainUI::SetBuzzerBeaterActive(bool active) {
  if (ui::Image* image = buzzerBeater) image->SetColor(active ? Color(1, 0, 0, 1) : Color(0.5f, 0.5f, 0.5f, 1));
}

void MainUI::ShowPiPView(bool show, bool facingLeft) {
  GameObject* view = pipView;
  // The camera closes the view at every physics step between zooms: only a change counts.
  if (!view || view->activeSelf() == show) return;
  Show(pipView, show);
  // Facing is stored only when the view opens or closes; a call that leaves its visibility as it
  // is does not update it.
  pipFacingLeft = facingLeft;
  if (PiPBanner* banner = pipBanner) banner->PiPGoLive();
}

void MainUI::SetPiPTexture(std::shared_ptr<const Texture> texture) {
  if (ui::RawImage* image = pipImage) image->SetTexture(std::move(texture));
}

void MainUI::Bounce(ui::Text& label) {
  Transform& t = label.transform();
  // Completing the last bounce puts the label back at its resting size before that size is read.
  // Stopped midway at 1.2, it would take 1.2 as its resting size and grow with each number.
  ValueTweens::Kill(&t.gameObject(), true);
  const Vector3 size = t.localScale();
  t.SetLocalScale(size * CountInBounce);
  ValueTweens::Scale(t, size, CountInBounceSeconds).SetEase(Ease::InOutBounce);
}

// Called with the number left to count. In sudden death 5 and 4 show "Sudden Death", then 3, 2 and
// 1 show as numbers, and 0 shows "Play!", which is wiped after a second. Each text bounces in.
void MainUI::UpdateCountInUI(int time) {
  ui::Text* label = countInTimer;
  if (!label) return;
  GameplayController* gc = GameplayController::Current();
  const bool suddenDeath = gc && gc->IsSuddenDeath();
  // A new count-in within a second of the last "Play!" must not have its first number wiped.
  CancelInvoke("ClearCountInText");
  if (time <= 0) {
    label->SetText("Play!");
    Invoke("ClearCountInText", CountInClearSeconds);
  } else if (suddenDeath && time > 3) {
    label->SetText("Sudden Death");
  } else {
    label->SetText(std::to_string(time));
  }
  Bounce(*label);
}

void MainUI::UpdateScoreUI() {
  if (GameplayController* gc = GameplayController::Current()) {
    if (ui::Text* left = leftTeamScore) left->SetText(TwoDigits(gc->leftTeamScore));
    if (ui::Text* right = rightTeamScore) right->SetText(TwoDigits(gc->rightTeamScore));
  }
  DisableThrowReadyText();
}

// Recording comes before filling, so whatever it changes in the profile is already there when the
// panel reads names and ratings. The panel is shown last, once its contents are in place.
void MainUI::ActivateGameEndUI(bool active) {
  DeactivateAllUI();
  RewardCoinsXP();
  FillOutEndPanelDetails();
  if (EmoteController* emotes = EmoteController::Current()) emotes->ActivateEmotePanel(false);
  Show(gameEndPanel, active);
}

void MainUI::RewardCoinsXP() {
  if (GameplayController* gc = GameplayController::Current()) gc->RecordProfileData();
}

std::string MainUI::EndScoreText(int userScore, int opponentScore) {
  return TwoDigits(userScore) + "  -  " + TwoDigits(opponentScore);
}

// The controller is checked here on behalf of the three fill steps below, which use it without
// testing it again. Call them through this method, or make the same check first.
void MainUI::FillOutEndPanelDetails() {
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  SetText(endScoreText, EndScoreText(gc->leftTeamScore, gc->rightTeamScore));
  FillEndCounters();
  FillEndTeams();
  FillEndPictures();
}

void MainUI::FillEndCounters() {
  GameplayController* gc = GameplayController::Current();
  for (const auto* label : {&lTeamNameText, &leftTeamNameTxt}) SetText(*label, gc->leftTeamGameData.teamName);
  for (const auto* label : {&rTeamNameText, &rightTeamNameTxt}) SetText(*label, gc->rightTeamGameData.teamName);
  const std::pair<const Ref<ui::Text>*, int> counters[] = {
      {&lDunkCounterText, lDunkCounter_TEMP},           {&lBallStealCounterText, lBallStealCounter_TEMP},
      {&lPassesCounterText, lPassesCounter_TEMP},       {&lReboundCounterText, lReboundCounter_TEMP},
      {&lShotsCounterText, lShotsCounter_TEMP},         {&rDunkCounterText, rDunkCounter_TEMP},
      {&rBallStealCounterText, rBallStealCounter_TEMP}, {&rPassesCounterText, rPassesCounter_TEMP},
      {&rReboundCounterText, rReboundCounter_TEMP},     {&rShotsCounterText, rShotsCounter_TEMP}};
  // A new counter needs only another row in the table above.
  for (const auto& [label, value] : counters) SetText(*label, TwoDigits(value));
}

// Draws both teams and their ratings each time the panel is filled, but needs both views and a
// profile. The team1 view is the user's, team2 the opponent's.
void MainUI::FillEndTeams() {
  GameplayController* gc = GameplayController::Current();
  OfflineProfileData* profile = Profile();
  if (!team1 || !team2 || !profile) return;
  const int players = gc->PlayersPerTeam();
  if (DrawTeamView) {
    DrawTeamView(*team1, profile->userTeam, players);
    DrawTeamView(*team2, profile->opponentUserTeam, players);
  }
  if (profile->userTeam) SetText(lRatingText, std::to_string(profile->userTeam->GetTeamRating(players, true)));
  if (profile->opponentUserTeam)
    SetText(rRatingText, std::to_string(profile->opponentUserTeam->GetTeamRating(players, false)));
  // Faces and the views' size are set once: a second opening must not grow them again.
  if (gameEndDetailsFilled) return;
  gameEndDetailsFilled = true;
  // Only a strictly higher score makes the user's team the happy one.
  const bool userWon = gc->leftTeamScore > gc->rightTeamScore;
  if (SetTeamViewFaces) {
    SetTeamViewFaces(userWon ? *team1 : *team2, Player::Expression::Happy);
    SetTeamViewFaces(userWon ? *team2 : *team1, Player::Expression::Angry);
  }
  ScaleEndTeamViews(players);
}

// Resizes and raises both views for one or two players per team; other team sizes keep scale 1 and
// no raise. The factor multiplies the present scale, so a second call would compound it, which is
// why FillEndTeams guards the call. Both views must exist.
void MainUI::ScaleEndTeamViews(int playersPerTeam) {
  float scale = 1, raise = 0;
  if (playersPerTeam == 2) {
    scale = TwoPlayerViewScale;
    raise = TwoPlayerViewRaise;
  } else if (playersPerTeam == 1) {
    scale = OnePlayerViewScale;
    raise = OnePlayerViewRaise;
  }
  // Read once before the loop, so the raise is applied a single time. Both views receive this same
  // local position, so any distance between them has to come from their parents.
  const Vector3 at = team1->transform().localPosition() + Vector3{0, raise, 0};
  for (GameObject* view : {team1.get(), team2.get()}) {
    view->transform().SetLocalScale(view->transform().localScale() * scale);
    view->transform().SetLocalPosition(at);
  }
}

void MainUI::FillEndPictures() {
  GameplayController* gc = GameplayController::Current();
  OfflineProfileData* profile = Profile();
  if (profile && DrawItemInDrawer) {
    if (GameObject* drawer = team1Emblem; drawer && profile->userTeam)
      DrawItemInDrawer(*drawer, profile->userTeam->teamEmblem);
    if (GameObject* drawer = team2Emblem; drawer && profile->opponentUserTeam)
      DrawItemInDrawer(*drawer, profile->opponentUserTeam->teamEmblem);
  }
  // A missing sprite leaves the picture already in the image.
  auto show = [](const Ref<ui::Image>& image, std::shared_ptr<Sprite> sprite) {
    if (ui::Image* target = image; target && sprite) target->SetSprite(std::move(sprite));
  };
  if (profile) {
    SpriteManager* sprites = SpriteManager::Current();
    if (profile->userProfile) show(leftTeamFlag, sprites->GetUserFlagSprite(profile->userProfile->userFlag));
    show(rightTeamFlag, sprites->GetUserFlagSprite(profile->opponentFlagKey));
  }
  if (gc->currentLevel) show(levelEmblem, gc->currentLevel->GetEmblem());
}

// Stores the timeout before changing scene, so the rematch scene can find it. After too much time
// away the caller's value is replaced by 500. Without a MatchEndInfo the scene still changes.
void MainUI::GameEnd_Retry(float rematchTimeout) {
  GameplayController* gc = GameplayController::Current();
  if (MatchEndInfo* info = MatchEndInfo::Current())
    info->rematchTimeout = (gc && gc->tooMuchAwayTime) ? 500.0f : rematchTimeout;
  MainSceneLoader::ChangeScene(RematchSceneName);
}

void MainUI::SetSuddenDeathActive(bool active) { Show(suddenDeathObject, active); }

// Hiding the clock also stops Update from writing it and from switching to the last-seconds
// colour.
void MainUI::SetTimerActive(bool active) { Show(clockObject, active); }

}  // namespace slamvik
