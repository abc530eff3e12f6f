/*
 * Owns at most one bubble object and keeps it over the head. Start settles the offset,
 * SetLabelActive makes or destroys the bubble, and LateUpdate places it while it is active. The
 * disable and destroy callbacks end in the same cleanup as hiding.
 */
#include "src/presentation/player_speech_bubble.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/motion_tweens.h"
#include "src/match/player_motor.h"

namespace slamvik {

void PlayerSpeechBubble::Start() {
  speechBubbleOffset.z = -0.5f;
  const PlayerMotor* motor = gameObject().GetComponentInChildren<PlayerMotor>(true);
  // Forcing the sign puts the bubble on the left whichever way the offset was entered: 0.8 and
  // -0.8 both become -0.8.
  if (motor && motor->facingLeft) speechBubbleOffset.x = -std::fabs(speechBubbleOffset.x);
}

void PlayerSpeechBubble::LateUpdate() {
  GameObject* bubble = speechBubble;
  GameObject* head = playerHeadPosition;
  if (!bubble || !bubble->activeSelf() || !head) return;
  bubble->transform().SetPosition(head->transform().position() + speechBubbleOffset);
}

void PlayerSpeechBubble::SetLabelActive(bool active, bool isFacingLeft) {
  (void)isFacingLeft;  // the side is settled by the offset at start
  isSpeechBubbleActive = active;
  if (!active) {
    DestroyBubble();
    return;
  }
  // A bubble already made is used again, so showing twice does not leave a second one behind.
  if (!speechBubble) {
    auto t = Resources::LoadTemplate(speechBubblePrefab);
    if (!t) {
      Log::Error(Log::Text("The speech bubble template \"", speechBubblePrefab, "\" is missing; no bubble shows"));
      return;
    }
    speechBubble = Instantiate(*t);
  }
  speechBubble->SetActive(true);
  playerSpeechBubbleText = speechBubble->GetComponentInChildren<TextMesh>(true);
}

void PlayerSpeechBubble::ScaleSpeechBuble(bool facingLeft) {
  (void)facingLeft;
  if (GameObject* bubble = speechBubble)
    MotionTweens::Scale(bubble->transform(), sppechBubbleScale, speechBubleScaleTime);
}

// Only switches the object, unlike SetLabelActive(false), which destroys it; the text reference
// and `isSpeechBubbleActive` stay as they were.
void PlayerSpeechBubble::ActivateSpeechBubble(bool active) {
  if (GameObject* bubble = speechBubble) bubble->SetActive(active);
}

// Destroys this component and not the player's object; the bubble follows through OnDestroy.
void PlayerSpeechBubble::EmotesDisabled() { Destroy(this); }

void PlayerSpeechBubble::OnDisable() { DestroyBubble(); }
void PlayerSpeechBubble::OnDestroy() { DestroyBubble(); }

// Clearing both references lets a repeated call do nothing and makes the next showing build a new
// bubble.
void PlayerSpeechBubble::DestroyBubble() {
  if (GameObject* bubble = speechBubble) Destroy(bubble);
  speechBubble = {};
  playerSpeechBubbleText = {};
}

}  // namespace slamvik
