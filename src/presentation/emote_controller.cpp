/*
 * Runs the exchange of emotes after a basket. EmoteProcessStart records the basket, swaps the
 * input panel for the emote panel for a while and may schedule a remark by the opponent;
 * UserSelectedEmoji shows the user's bubble and asks for a reply. The opponent's style and speed,
 * settled in Start, decide whether, when and in what tone it speaks, and both of its paths end in
 * DrawUIAISpeechBubble. The later steps read the basket that EmoteProcessStart stored, so it has
 * to run first. The waits go through AfterRealSeconds and count real time.
 */
#include "src/presentation/emote_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/player_speech_bubble.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

const char* StyleName(OpponentEmoteCharacterStyle style) {
  switch (style) {
    case OpponentEmoteCharacterStyle::AlwaysNegativeGuy:
      return "AlwaysNegativeGuy";
    case OpponentEmoteCharacterStyle::AlwaysPozitiveGuy:
      return "AlwaysPozitiveGuy";
    case OpponentEmoteCharacterStyle::RandomizerGuy:
      return "RandomizerGuy";
    case OpponentEmoteCharacterStyle::ScoreDependentGuy:
      return "ScoreDependentGuy";
    case OpponentEmoteCharacterStyle::NoCommentGuy:
      return "NoCommentGuy";
    case OpponentEmoteCharacterStyle::MirorGuy:
      return "MirorGuy";
    case OpponentEmoteCharacterStyle::AntiMirorGuy:
      return "AntiMirorGuy";
  }
  // Reached only by a value outside the enum, which the cast of a stored number in
  // DrawOpponentStyle could produce.
  return "Unknown";
}

const char* SpeedName(ResponseTimeStyle style) {
  switch (style) {
    case ResponseTimeStyle::Fast:
      return "Fast";
    case ResponseTimeStyle::Slow:
      return "Slow";
    case ResponseTimeStyle::RandomResponse:
      return "RandomResponse";
    case ResponseTimeStyle::NoResponse:
      return "NoResponse";
  }
  return "Unknown";
}

EmoteController::EmoteController() = default;

void EmoteController::Awake() {
  if (!ClaimInstance()) return;
  if (!animControllerNormalPath.empty()) animControllerNormal = AnimatorController::Load(animControllerNormalPath);
  if (!animControllerTallPath.empty()) animControllerTall = AnimatorController::Load(animControllerTallPath);
  if (!emoteMessagesDatabase) emoteMessagesDatabase = EmoteMessagesDB::Load(emoteMessagesPath);
  // The bubbles and the panel play on while the game is paused or slowed.
  for (Animator* a : {emotePanelAnimator.get(), leftSpeechBubbleAnimator.get(), rightSpeechBubbleAnimator.get()})
    if (a) a->updateMode = AnimatorUpdateMode::UnscaledTime;
}

void EmoteController::Start() { DrawOpponentStyle(); }

void EmoteController::Update() {
  // Runs down only while the user's bubble is up, and in unscaled time to match the real-time
  // waits.
  if (isAnimatingBubblesLeft) msgTimer -= Time::unscaledDeltaTime();
}

// Adds up the weights until the total passes the draw. The totals are 5, 25, 40, 55, 75 and 95, so
// a draw of 30 passes at 40 and gives AlwaysPozitiveGuy, while 95 or more falls through to
// AntiMirorGuy. Reordering the table changes which draw gives which style.
OpponentEmoteCharacterStyle EmoteController::StyleForDraw(int a) {
  using S = OpponentEmoteCharacterStyle;
  static constexpr std::pair<S, int> weights[] = {{S::NoCommentGuy, 5},       {S::AlwaysNegativeGuy, 20},
                                                  {S::AlwaysPozitiveGuy, 15}, {S::RandomizerGuy, 15},
                                                  {S::ScoreDependentGuy, 20}, {S::MirorGuy, 20}};
  int sum = 0;
  for (auto [style, weight] : weights)
    if ((sum += weight) > a) return style;
  return S::AntiMirorGuy;
}

// Works as StyleForDraw does, with totals 10, 35 and 70: a draw of 40 gives Fast, and 70 or more
// gives RandomResponse.
ResponseTimeStyle EmoteController::SpeedForDraw(int b) {
  using R = ResponseTimeStyle;
  static constexpr std::pair<R, int> weights[] = {{R::NoResponse, 10}, {R::Slow, 25}, {R::Fast, 35}};
  int sum = 0;
  for (auto [speed, weight] : weights)
    if ((sum += weight) > b) return speed;
  return R::RandomResponse;
}

void EmoteController::DrawOpponentStyle() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // A stored pair is taken over without a new draw, so the opponent keeps its character for as
  // long as the holder keeps the pair.
  if (holder && holder->isOpponentEmoteStyleStored) {
    opponentEmoteStyle = static_cast<OpponentEmoteCharacterStyle>(holder->opponentEmoteCharStyle);
    opponentResponseTimeStyle = static_cast<ResponseTimeStyle>(holder->opponentEmoteResponseTimeStyle);
  } else {
    opponentEmoteStyle = StyleForDraw(random_.Range(1, 100));
    opponentResponseTimeStyle = SpeedForDraw(random_.Range(1, 100));
    // Overrides the speed just drawn, before the pair is stored, so a silent style never comes
    // with a speed that schedules replies.
    if (opponentEmoteStyle == OpponentEmoteCharacterStyle::NoCommentGuy)
      opponentResponseTimeStyle = ResponseTimeStyle::NoResponse;
    if (holder)
      holder->StoreOpponentEmoteStyle(static_cast<int>(opponentEmoteStyle),
                                      static_cast<int>(opponentResponseTimeStyle));
  }
  OnOpponentStyle.Raise(opponentEmoteStyle, opponentResponseTimeStyle);
}

// Computes the enum value by position, so the enumerators must keep this order: six for the
// winner, then six for the loser, each as dunk, two points, three points, with negative before
// positive. A positive user message on a three-pointer for Right is 0 + 4 + 1 = 5; a negative one
// from the opponent on the same basket is 6 + 4 + 0 = 10.
EmoteMessageType EmoteController::GetEmoteMessageType(bool isUser, bool reqPositive, int scorePoints, bool isItADunk,
                                                      InPlayTeam inPlayTeam) {
  if (inPlayTeam == InPlayTeam::None) return EmoteMessageType::Winner_Pos_2Points;
  // The user goes with Right and the opponent with Left, so the speaker is the winner when the
  // basket is their own side's.
  const bool winner = isUser == (inPlayTeam == InPlayTeam::Right);
  int pair;
  // Tested before the points, so a dunk gets dunk messages whatever it scored.
  if (isItADunk)
    pair = 0;
  else if (scorePoints == 3)
    pair = 4;
  else if (scorePoints == 2)
    pair = 2;
  else
    return EmoteMessageType::Winner_Pos_2Points;
  return static_cast<EmoteMessageType>((winner ? 0 : 6) + pair + (reqPositive ? 1 : 0));
}

std::string EmoteController::GetRandomEmoteMessage(bool isUser, bool reqPositive, int scorePoints, bool isItADunk) {
  if (!emoteMessagesDatabase) return {};
  const auto& list = emoteMessagesDatabase->Messages(
      GetEmoteMessageType(isUser, reqPositive, scorePoints, isItADunk, currentInPlayTeam));
  // An empty string is a normal result here; the callers still show a bubble with it.
  if (list.empty()) return {};
  return list[static_cast<size_t>(random_.Range(0, static_cast<int>(list.size())))];
}

float EmoteController::GetAIResponseTime(ResponseTimeStyle timeStyle) {
  switch (timeStyle) {
    case ResponseTimeStyle::Fast:
      aiSpeechBubbleShowDelay = random_.Range(fastGuyMinResponseTime, fastGuyMaxResponseTime);
      break;
    case ResponseTimeStyle::Slow:
      aiSpeechBubbleShowDelay = random_.Range(slowGuyMinResponseTime, slowGuyMaxResponseTime);
      break;
    case ResponseTimeStyle::RandomResponse:
      // Spans both speeds and beyond: with a slow maximum of 2, the delay can reach 3.6.
      aiSpeechBubbleShowDelay = random_.Range(fastGuyMinResponseTime, slowGuyMaxResponseTime * 1.8f);
      break;
    // EmoteProcessStart and RequestAIReply both return on NoResponse before they ask for a delay.
    case ResponseTimeStyle::NoResponse:
      aiSpeechBubbleShowDelay = random_.Range(2.5f, 3.0f);
      break;
  }
  return aiSpeechBubbleShowDelay;
}

bool EmoteController::GetBoolAIResponse(OpponentEmoteCharacterStyle style, InPlayTeam inPlayTeam, bool userResponse) {
  using S = OpponentEmoteCharacterStyle;
  switch (style) {
    case S::AlwaysNegativeGuy:
      isAIResponsePositive = false;
      break;
    case S::AlwaysPozitiveGuy:
    case S::NoCommentGuy:
      isAIResponsePositive = true;
      break;
    case S::RandomizerGuy:
      isAIResponsePositive = random_.Range(0, 2) == 1;
      break;
    case S::ScoreDependentGuy:
      // For a basket of neither team, both tests fail and the previous answer stands, since it is
      // kept in a member.
      if (inPlayTeam == InPlayTeam::Left) isAIResponsePositive = true;
      if (inPlayTeam == InPlayTeam::Right) isAIResponsePositive = false;
      break;
    case S::MirorGuy:
      isAIResponsePositive = userResponse;
      break;
    case S::AntiMirorGuy:
      isAIResponsePositive = !userResponse;
      break;
  }
  return isAIResponsePositive;
}

void EmoteController::EmoteProcessStart(InPlayTeam inPlayTeam, int scorePoints, bool isItADunk) {
  activeScorePoints = scorePoints;
  isDunk = isItADunk;
  currentInPlayTeam = inPlayTeam;
  // Filled to the limit that UserSelectedEmoji tests against, so the first pick after a basket is
  // shown at once.
  msgTimer = nextTimerAmount;
  userMsgAmount = 0;
  isAnimatingBubblesLeft = isAnimatingBubblesRight = false;

  // Passing false hides the game input and shows the emotes; the delayed call swaps them back when
  // the window closes.
  ActivateInputPanel(false);
  AfterRealSeconds(EmoteWindowSeconds, [this] { ActivateInputPanel(true); });

  if (opponentResponseTimeStyle == ResponseTimeStyle::NoResponse) return;
  // Drawn before the tone is known, so styles that stay silent here use up a draw too; moving it
  // would change what random_ gives later.
  const float delay = GetAIResponseTime(opponentResponseTimeStyle);
  // The mirror styles wait for the user; NoCommentGuy never speaks.
  if (std::optional<bool> tone = UnaskedTone(inPlayTeam))
    AfterRealSeconds(delay,
                     [this, scorePoints, isItADunk, t = *tone] { DrawUIAISpeechBubble(scorePoints, isItADunk, t); });
}

std::optional<bool> EmoteController::UnaskedTone(InPlayTeam basket) {
  using S = OpponentEmoteCharacterStyle;
  switch (opponentEmoteStyle) {
    case S::AlwaysNegativeGuy:
    case S::AlwaysPozitiveGuy:
    case S::RandomizerGuy:
      // These styles look at neither the basket nor the user's choice, so the two values passed
      // are only fillers.
      return GetBoolAIResponse(opponentEmoteStyle, InPlayTeam::Right, true);
    case S::ScoreDependentGuy:
      return GetBoolAIResponse(opponentEmoteStyle, basket, true);
    // MirorGuy and AntiMirorGuy have no tone until the user picks one, and NoCommentGuy has none
    // at all.
    default:
      return std::nullopt;
  }
}

void EmoteController::UserSelectedEmoji(bool isPositive) {
  userSelection = isPositive;
  const std::string message = GetRandomEmoteMessage(true, isPositive, activeScorePoints, isDunk);
  if (PlayerSpeechBubble* bubble = activeUserSpeechBubble) bubble->SetLabelActive(true, false);
  // Once the timer has run out it is refilled and the bubble counts as closed, so this pick passes
  // the next test and ShowBubble plays its opening again.
  if (msgTimer < 0) {
    msgTimer = nextTimerAmount;
    isAnimatingBubblesLeft = false;
  }
  // Limits how often the user can speak. With both amounts at 2, a pick at 1.2 shows nothing,
  // while one at -0.1 has just been refilled to 2 and is shown.
  if (msgTimer >= nextTimerAmount) {
    nextTimerAmount = minTimerAmount;
    ShowBubble(true, message);
    ++userMsgAmount;
    OnEmoteShown.Raise(true, isPositive, message);
  }
  AfterRealSeconds(BubbleSeconds, [this] { isAnimatingBubblesLeft = false; });
  // Counts the bubbles shown since the basket, not this pick, so a pick held back by the timer
  // still asks for a reply once an earlier one was shown.
  if (userMsgAmount > 0) RequestAIReply(activeScorePoints, isDunk, isPositive);
}

void EmoteController::RequestAIReply(int scorePoints, bool isItADunk, bool isUserSelectionPos) {
  if (opponentResponseTimeStyle == ResponseTimeStyle::NoResponse) return;
  float delay = GetAIResponseTime(opponentResponseTimeStyle);
  std::optional<bool> tone;
  if (opponentEmoteStyle == OpponentEmoteCharacterStyle::MirorGuy ||
      opponentEmoteStyle == OpponentEmoteCharacterStyle::AntiMirorGuy) {
    // The mirror styles wait this long on top of the delay already drawn for their speed.
    delay += random_.Range(mirrorMinResponseTimeDelay, mirrorMaxResponseTimeDelay);
    tone = GetBoolAIResponse(opponentEmoteStyle, currentInPlayTeam, isUserSelectionPos);
  } else {
    // The other styles answer in their own tone and leave the user's choice aside; NoCommentGuy
    // gives no tone, so nothing is scheduled.
    tone = UnaskedTone(currentInPlayTeam);
  }
  if (tone)
    AfterRealSeconds(delay,
                     [this, scorePoints, isItADunk, t = *tone] { DrawUIAISpeechBubble(scorePoints, isItADunk, t); });
}

void EmoteController::DrawUIAISpeechBubble(int scorePoints, bool isItADunk, bool isPositive) {
  // Picked when the bubble opens, not when it was scheduled, so the winner or loser wording
  // follows currentInPlayTeam at that moment.
  const std::string message = GetRandomEmoteMessage(false, isPositive, scorePoints, isItADunk);
  ShowBubble(false, message);
  OnEmoteShown.Raise(false, isPositive, message);
  AfterRealSeconds(BubbleSeconds, [this] { isAnimatingBubblesRight = false; });
}

void EmoteController::ShowBubble(bool left, const std::string& message) {
  ui::Text* texts[] = {
      left ? leftSpeechBubbleOnScoreBoardText.get() : rightSpeechBubbleOnScoreBoardText.get(),
      left ? leftSpeechBubbleOnScoreBoardSizeFitter.get() : rightSpeechBubbleOnScoreBoardSizeFitter.get()};
  for (ui::Text* text : texts)
    if (text) text->SetText(message);
  if (GameObject* bubble = left ? leftSpeechBubbleOnScoreBoard : rightSpeechBubbleOnScoreBoard) bubble->SetActive(true);
  bool& animating = left ? isAnimatingBubblesLeft : isAnimatingBubblesRight;
  // While the side's flag is set, a new message only replaces the text, without a second trigger
  // or sound. The callers clear the flag after BubbleSeconds.
  if (!animating) {
    if (Animator* animator = left ? leftSpeechBubbleAnimator : rightSpeechBubbleAnimator) animator->SetTrigger("Show");
    if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX("MessagePop");
  }
  animating = true;
}

void EmoteController::ActivateInputPanel(bool active) {
  // Drops a repeated call, so neither panel gets the same trigger twice in a row.
  if (active == previousActive) return;
  previousActive = active;
  isEmotePanelActive = !active;
  MainUI* mainUI = MainUI::Current();
  if (Animator* input = mainUI ? mainUI->inputPanelAnimator.get() : nullptr)
    input->SetTrigger(active ? "Show_t" : "Hide_t");
  if (Animator* emotes = emotePanelAnimator) emotes->SetTrigger(active ? "Hide_t" : "Show_t");
  // Clears both buttons on either swap, so one held as the panels change does not stay down.
  if (GameplayController* gc = GameplayController::Current()) gc->buttonLeftIsDown = gc->buttonRightIsDown = false;
}

void EmoteController::ActivateEmotePanel(bool active) {
  if (emotePanel) emotePanel->SetActive(active);
}

void EmoteController::SetAnimatorAspectRatio(bool wide) {
  const auto& controller = wide ? animControllerNormal : animControllerTall;
  // Without a controller for this shape, the bubbles keep the one they have.
  if (!controller) return;
  for (Animator* a : {leftSpeechBubbleAnimator.get(), rightSpeechBubbleAnimator.get()})
    if (a) a->SetRuntimeAnimatorController(controller);
}

void EmoteController::AfterRealSeconds(float seconds, std::function<void()> action) {
  StartRoutine(RunAfter(seconds, std::move(action)));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to AfterRealSeconds' arguments would dangle by the time the wait ends.
Routine EmoteController::RunAfter(float seconds, std::function<void()> action) {
  co_await WaitForSecondsRealtime{seconds};
  action();
}

}  // namespace slamvik
