#pragma once
// The match ball's sounds: bounces and hits by what it touches, at a loudness taken from its
// speed, and the grab sounds. After a sound the contact sounds stay quiet for `_timeBetween`,
// so a ball rattling on the ground and then the board makes one sound.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random_stream.h"
#include "src/slamvik.h"

namespace engine {
class AudioSource;
struct Collision2D;
}  // namespace engine

namespace slamvik {

class BallSFXController final : public Component {
 public:
  static constexpr uint64_t RandomSalt = 0xBA115F;
  static constexpr float MinLoudness = 0.15f, MaxLoudness = 1.1f;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // A player took the ball from another (a steal) or picked it up loose; both sound alike and
  // ignore the contact pause, then start it.
  void BasketBallController_OnBallGrabConfirmed();
  void BasketBallController_OnBallGrabWitoutOwnerConfirmed();
  // Not raised by the match; kept for a mode that wants a basket's sound from the ball.
  void BaseGameMode_OnPlayerScored(int player, int newScore);

  // ballSpeed clamped to [MinLoudness, MaxLoudness].
  float Loudness() const;

  Ref<AudioSource> thisAudioSource;  // found on the ball, or added
  std::vector<std::shared_ptr<AudioClip>> grabBall, dunked, ballHitDunker, ballBounceGround, ballBounceBackboard,
      ballBounceRing;
  std::shared_ptr<AudioClip> grabBallUserHighlighter, grabBallWithoutPreviousOwner;
  float ballSpeed = 0;
  float _mult = 4;
  float _timeBetween = 0.2f;
  float _minPlayTimer = 0;

  // The clips started, in order, for tests and the debug overlay.
  std::vector<std::string> played;

 private:
  void PlayRandom(const std::vector<std::shared_ptr<AudioClip>>& clips);
  void Play(const std::shared_ptr<AudioClip>& clip);
  void Grabbed();
  Vector2 _lastPosition;
  RandomStream random_{RandomSalt};
};

}  // namespace slamvik
