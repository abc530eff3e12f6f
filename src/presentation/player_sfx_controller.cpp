/*
 * Sends a player's sound events through one gate. Each event method hands Play its clip list, a
 * threshold and a volume; Play drops the call during the pause or on a failed draw, and otherwise
 * picks a clip and starts the next pause. The pause is shared by all the lists, so a landing just
 * after a jump sound stays silent.
 */
#include "src/presentation/player_sfx_controller.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "src/shell/maths.h"
#include "src/shell/sfx_utilities.h"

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

void PlayerSFXController::OnJump() { Play(jumpClips, JumpAbove, 0.2f, 1); }
void PlayerSFXController::OnLand() { Play(landClips, LandAbove, 0.4f, 1); }
void PlayerSFXController::OnThrow() { Play(throwClips, Always, 0.5f, 1); }
void PlayerSFXController::onHitDunker() { Play(hitDunkerClips, HitAbove, 1, 1); }
void PlayerSFXController::onHeadHitRing() { Play(headHitRingClips, Always, 0.2f, 1); }
void PlayerSFXController::onHeadHitGround() { Play(headHitGroundClips, Always, 1, 1); }

void PlayerSFXController::Play(const std::vector<std::string>& clips, int above, float volume, float pitch) {
  // Returning before the draws below means a call in the pause takes no numbers from the app's
  // generator.
  if (Time::timeAsDouble() < quietUntil_ || clips.empty()) return;
  // A negative threshold skips the draw itself; with 80, a draw of 80 is dropped and 81 plays.
  if (above >= 0 && Random::Range(0, 100) <= above) return;
  const std::string& name = Maths::FairChance(clips);
  // The pause and the two debug fields are set even when the source is disabled and nothing is
  // heard.
  quietUntil_ = Time::timeAsDouble() + pauseAfterSound;
  lastClip = name;
  ++soundsPlayed;
  // A missing clip is reported once by the clip store; the pause still applies.
  if (AudioSource* source = audioSource; source && source->isActiveAndEnabled())
    SFX_Utilities::PlayAudio(*source, AudioClip::Load(name), volume, 0, pitch, 0, random_);
}

}  // namespace slamvik
