#pragma once
// One player's sounds, on its own audio source (found on the object, or added): jumps,
// landings, throws and head hits. After a sound the controller stays quiet for a short pause,
// so a flurry of contacts makes one sound; some sounds play only on a share of their calls.
// Each call picks a random clip of its list (clip names under content "Audio/") and plays it
// through SFX_Utilities at its own volume and pitch, without a random spread.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/random_stream.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerSFXController final : public Component {
 public:
  static constexpr uint64_t RandomSalt = 0x5F8A;

  void Awake() override;

  // 39 in 100 calls.
  void OnJump();
  // 19 in 100 calls.
  void OnLand();
  void OnThrow();
  // A player hit another player or a surface with the head; 39 in 100 calls.
  void onHitDunker();
  void onHeadHitRing();
  void onHeadHitGround();

  std::vector<std::string> jumpClips{"PlayerJump"};
  std::vector<std::string> landClips{"PlayerLand"};
  std::vector<std::string> throwClips{"PlayerThrow"};
  std::vector<std::string> hitDunkerClips{"PlayerDunkerHitDunker"};
  std::vector<std::string> headHitRingClips{"PlayerHeadHitRing"};
  std::vector<std::string> headHitGroundClips{"PlayerHeadHitGround"};
  // Game seconds after a sound during which the others are skipped (measured on the clock
  // rather than by a delayed call, so the skips fall on the same calls as they always have).
  float pauseAfterSound = 0.15f;
  Ref<AudioSource> audioSource;

  // The clip of the last sound played and how many played, for the debug overlay and tests.
  std::string lastClip;
  int soundsPlayed = 0;

 private:
  // `above` < 0 always plays; otherwise a whole number drawn from 0..99 must exceed it. The
  // skip and the clip come from the app's generator, as seeded matches have always drawn them.
  void Play(const std::vector<std::string>& clips, int above, float volume, float pitch);
  RandomStream random_{RandomSalt};
  double quietUntil_ = -1;
};

}  // namespace slamvik
