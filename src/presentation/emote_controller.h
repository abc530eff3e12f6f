#pragma once
// The emote exchange with the simulated opponent, one per match scene, built from the layout
// "UI/Match/Emotes" inside the HUD. After each basket the movement buttons give way for 3 s to
// a positive and a negative emote button; a tap puts the user's message into the left bubble
// of the scoreboard and the opponent, with a personality and a reply speed drawn once per
// opponent (kept by the game-data holder through rematches), answers in the right one or
// emotes on its own. Its draws come from a stream of its own, so the match computes the same
// with or without it. Its timers run on unscaled time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/random_stream.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_types.h"
#include "src/presentation/emote_messages_db.h"
#include "src/profile/match_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace engine {
class Animator;
class AnimatorController;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class PlayerSpeechBubble;

enum class OpponentEmoteCharacterStyle {
  AlwaysNegativeGuy = 0,
  AlwaysPozitiveGuy = 1,
  RandomizerGuy = 2,
  ScoreDependentGuy = 3,
  NoCommentGuy = 4,
  MirorGuy = 5,
  AntiMirorGuy = 6
};
enum class ResponseTimeStyle { Fast = 0, Slow = 1, RandomResponse = 2, NoResponse = 3 };

const char* StyleName(OpponentEmoteCharacterStyle style);
const char* SpeedName(ResponseTimeStyle style);

class EmoteController final : public SingleInstance<EmoteController> {
 public:
  static constexpr const char* LayoutPath = "UI/Match/Emotes";
  static constexpr float EmoteWindowSeconds = 3, BubbleSeconds = 2.5f;
  // Salt of the controller's own random stream.
  static constexpr uint64_t RandomSalt = 0xE307E;

  EmoteController();
  void Awake() override;
  void Start() override;
  void Update() override;

  // The personality draw (a in 1..99) and the reply-speed draw (b in 1..99).
  static OpponentEmoteCharacterStyle StyleForDraw(int a);
  static ResponseTimeStyle SpeedForDraw(int b);
  // The type of a message: `isUser` speaks for the user's side; `Right` is the user's basket.
  static EmoteMessageType GetEmoteMessageType(bool isUser, bool reqPositive, int scorePoints, bool isItADunk,
                                              InPlayTeam inPlayTeam);

  // After a basket into `inPlayTeam`'s basket (worth scorePoints, a dunk or not).
  void EmoteProcessStart(InPlayTeam inPlayTeam, int scorePoints, bool isItADunk);
  // The emote buttons: the user's message.
  void UserSelectedEmoji(bool isPositive);
  // Swaps the movement buttons and the emote buttons; releases the held movement buttons.
  void ActivateInputPanel(bool active);
  // Shows or hides the emote panel; nothing when there is none.
  void ActivateEmotePanel(bool active);
  // Both bubble animators get the wide screen's set-up, or the tall one's.
  void SetAnimatorAspectRatio(bool wide);

  // A uniformly drawn message of the type's list; empty when the list is.
  std::string GetRandomEmoteMessage(bool isUser, bool reqPositive, int scorePoints, bool isItADunk);
  float GetAIResponseTime(ResponseTimeStyle timeStyle);
  bool GetBoolAIResponse(OpponentEmoteCharacterStyle style, InPlayTeam inPlayTeam, bool userResponse);
  void RequestAIReply(int scorePoints, bool isItADunk, bool isUserSelectionPos);
  void DrawUIAISpeechBubble(int scorePoints, bool isItADunk, bool isPositive);

  RandomStream& random() { return random_; }

  // What the headless report prints: the opponent's style once drawn or copied, and each
  // message shown (true for the user's).
  static inline Event<OpponentEmoteCharacterStyle, ResponseTimeStyle> OnOpponentStyle;
  static inline Event<bool, bool, const std::string&> OnEmoteShown;

  // Widgets.
  Ref<GameObject> emotePanel;
  Ref<Animator> emotePanelAnimator;
  Ref<ui::Button> negativeEmoteButton, positiveEmoteButton;
  std::string animControllerNormalPath, animControllerTallPath;
  std::shared_ptr<AnimatorController> animControllerNormal, animControllerTall;
  Ref<GameObject> leftSpeechBubbleOnScoreBoard, rightSpeechBubbleOnScoreBoard;
  Ref<Animator> leftSpeechBubbleAnimator, rightSpeechBubbleAnimator;
  Ref<ui::Text> leftSpeechBubbleOnScoreBoardText, rightSpeechBubbleOnScoreBoardText;
  Ref<ui::Text> leftSpeechBubbleOnScoreBoardSizeFitter, rightSpeechBubbleOnScoreBoardSizeFitter;
  Ref<GameObject> leftSizeFitterObj, rightSizeFitterObj;
  Ref<PlayerSpeechBubble> activeUserSpeechBubble;  // unset in our scenes
  std::string emoteMessagesPath = EmoteMessagesDB::DefaultPath;
  std::shared_ptr<EmoteMessagesDB> emoteMessagesDatabase;

  // Reply timing.
  float fastGuyMinResponseTime = 0.1f, fastGuyMaxResponseTime = 0.5f;
  float slowGuyMinResponseTime = 0.3f, slowGuyMaxResponseTime = 1.5f;
  float mirrorMinResponseTimeDelay = 0.1f, mirrorMaxResponseTimeDelay = 0.7f, mirrorResponseTimeDelay = 0.1f;
  float aiSpeechBubbleShowDelay = 0.5f;

  // Message pacing.
  float minTimerAmount = 0.01f, maxTimerAmount = 0.9f, nextTimerAmount = 1, msgTimer = 0.7f;
  int userMsgAmount = 0;

  // State.
  OpponentEmoteCharacterStyle opponentEmoteStyle = OpponentEmoteCharacterStyle::AlwaysNegativeGuy;
  ResponseTimeStyle opponentResponseTimeStyle = ResponseTimeStyle::Fast;
  bool isAIResponsePositive = true;
  int activeScorePoints = 2;
  bool isDunk = true;
  InPlayTeam currentInPlayTeam = InPlayTeam::None;
  bool userSelection = false;
  bool isAnimatingBubblesLeft = false, isAnimatingBubblesRight = false;
  bool isEmotePanelActive = false;
  bool previousActive = true;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"animControllerNormal", &EmoteController::animControllerNormalPath},
                      JsonField{"animControllerTall", &EmoteController::animControllerTallPath},
                      JsonField{"emoteMessages", &EmoteController::emoteMessagesPath}};
  }
  static auto LayoutRefs() {
    return std::tuple{
        ui::LayoutRef{"emotePanel", &EmoteController::emotePanel},
        ui::LayoutRef{"emotePanelAnimator", &EmoteController::emotePanelAnimator},
        ui::LayoutRef{"negativeEmoteButton", &EmoteController::negativeEmoteButton},
        ui::LayoutRef{"positiveEmoteButton", &EmoteController::positiveEmoteButton},
        ui::LayoutRef{"leftSpeechBubbleOnScoreBoard", &EmoteController::leftSpeechBubbleOnScoreBoard},
        ui::LayoutRef{"rightSpeechBubbleOnScoreBoard", &EmoteController::rightSpeechBubbleOnScoreBoard},
        ui::LayoutRef{"leftSpeechBubbleAnimator", &EmoteController::leftSpeechBubbleAnimator},
        ui::LayoutRef{"rightSpeechBubbleAnimator", &EmoteController::rightSpeechBubbleAnimator},
        ui::LayoutRef{"leftSpeechBubbleOnScoreBoardText", &EmoteController::leftSpeechBubbleOnScoreBoardText},
        ui::LayoutRef{"rightSpeechBubbleOnScoreBoardText", &EmoteController::rightSpeechBubbleOnScoreBoardText},
        ui::LayoutRef{"leftSpeechBubbleOnScoreBoardSizeFitter",
                      &EmoteController::leftSpeechBubbleOnScoreBoardSizeFitter},
        ui::LayoutRef{"rightSpeechBubbleOnScoreBoardSizeFitter",
                      &EmoteController::rightSpeechBubbleOnScoreBoardSizeFitter},
        ui::LayoutRef{"leftSizeFitterObj", &EmoteController::leftSizeFitterObj},
        ui::LayoutRef{"rightSizeFitterObj", &EmoteController::rightSizeFitterObj}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"UserSelectedEmoji", &EmoteController::UserSelectedEmoji}};
  }

 private:
  void DrawOpponentStyle();
  // The tone of an emote the opponent makes unasked after a basket into `basket`: for the
  // styles that speak on their own, none for the mirrors and NoCommentGuy.
  std::optional<bool> UnaskedTone(InPlayTeam basket);
  // One bubble shown with a message: both its texts, "Show" and "MessagePop" unless it was
  // animating already, then marked animating.
  void ShowBubble(bool left, const std::string& message);
  // Runs `action` after `seconds` of real time, unless the controller is gone by then.
  void AfterRealSeconds(float seconds, std::function<void()> action);
  Routine RunAfter(float seconds, std::function<void()> action);

  RandomStream random_{RandomSalt};
};

}  // namespace slamvik
