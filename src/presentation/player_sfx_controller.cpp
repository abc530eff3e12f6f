#include "src/presentation/player_sfx_controller.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
constexpr int JumpAbove = 60, LandAbove = 80, HitAbove = 60;
constexpr int Always = -1;
}  // namespace

void PlayerSFXController::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  if (!audioSource) audioSource = gameObject().AddComponent<AudioSource>();
  if (auto sfx = Audio::mixer().FindGroup("SFX")) audioSource->SetOutputAudioMixerGroup(sfx);
}

void PlayerSFXController::OnJump() { Play(jumpClips, JumpAbove); }
void PlayerSFXController::OnLand() { Play(landClips, LandAbove); }
void PlayerSFXController::OnThrow() { Play(throwClips, Always); }
void PlayerSFXController::onHitDunker() { Play(hitDunkerClips, HitAbove); }
void PlayerSFXController::onHeadHitRing() { Play(headHitRingClips, Always); }
void PlayerSFXController::onHeadHitGround() { Play(headHitGroundClips, Always); }

void PlayerSFXController::Play(const std::vector<std::string>& clips, int above) {
  if (Time::timeAsDouble() < quietUntil_ || clips.empty()) return;
  if (above >= 0 && Random::Range(0, 100) <= above) return;
  const std::string& name = Maths::FairChance(clips);
  quietUntil_ = Time::timeAsDouble() + pauseAfterSound;
  lastClip = name;
  ++soundsPlayed;
  // A missing clip is reported once by the clip store; the pause still applies.
  if (audioSource && audioSource->isActiveAndEnabled()) audioSource->PlayOneShot(AudioClip::Load(name));
}

}  // namespace slamvik
