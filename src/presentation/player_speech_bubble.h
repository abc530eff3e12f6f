#pragma once
// A speech bubble above a player's head, made from a template when first shown and destroyed
// when hidden, or with the component. It follows the head at an offset, mirrored for a player
// facing left and pulled towards the camera so it draws in front of the player.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace engine {
class TextMesh;
}

namespace slamvik {

class PlayerSpeechBubble final : public Component {
 public:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Shown: the bubble made from the template when there is none, then its label taken; hidden:
  // the bubble destroyed.
  void SetLabelActive(bool active, bool isFacingLeft);
  // Grows the bubble to `sppechBubbleScale` in `speechBubleScaleTime`.
  void ScaleSpeechBuble(bool facingLeft);
  // Shows or hides the bubble made (nothing before one is).
  void ActivateSpeechBubble(bool active);
  // The emotes are off for this player: the component goes.
  void EmotesDisabled();

  std::string speechBubblePrefab;  // template path
  Ref<TextMesh> playerSpeechBubbleText;
  Ref<GameObject> playerHeadPosition;  // the head object
  Vector3 speechBubbleOffset{0, 1, 0};
  Ref<GameObject> speechBubble;
  bool isSpeechBubbleActive = false;
  Vector3 sppechBubbleScale{2, 2, 1};
  float speechBubleScaleTime = 0.15f;

 private:
  void DestroyBubble();
};

}  // namespace slamvik
