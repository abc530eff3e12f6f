/*
 * Turns play requests into voices and keeps their positions by its own count. Starting a voice
 * hands it to the current AudioSystem's backend and registers the source there; the system then
 * calls Advance in its input stage, which moves positions, sends changed gains and drops voices
 * that ran out. The end of a voice is worked out here from the clip's length, without asking the
 * backend, so timing does not depend on which backend is installed.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// NaN is caught first because std::clamp would pass it through.
void AudioSource::SetVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
void AudioSource::SetPitch(float p) { pitch_ = std::isnan(p) ? 1.0f : std::clamp(p, -3.0f, 3.0f); }

void AudioSource::SetLoop(bool on) {
  loop_ = on;
  if (main_) main_->loop = on;
}

float AudioSource::GainOf(const Voice& v) const {
  const AudioMixerGroup* group = group_ ? group_.get() : AudioSystem::Current().mixer()->master().get();
  float gain = volume_ * v.volumeScale * (group ? group->EffectiveGain() : 1.0f);
  // Volume 0.2 through a group at +20 dB (gain 10) gives 2.0, which is cut to 1.
  return std::clamp(gain, 0.0f, 1.0f);
}

void AudioSource::StartVoice(Voice& v) {
  AudioSystem& s = AudioSystem::Current();
  v.sentGain = GainOf(v);
  v.backend = s.backend().Start(v.clip, v.loop, v.sentGain, v.pitch);
  s.Register(this);
}

void AudioSource::StopVoice(Voice& v) {
  // Handle 0 means the backend has no such voice; clearing it below makes a second stop harmless.
  if (v.backend) AudioSystem::Current().backend().Stop(v.backend);
  v.backend = 0;
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("Audio: cannot play a disabled audio source on '" + gameObject().name() + "'");
  return false;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  // Resuming needs the same clip, paused before its end; otherwise playback restarts at 0. UnPause
  // resumes paused one-shots as well.
  if (main_ && main_->paused && !main_->ended && main_->clip == clip_) {
    UnPause();
    return;
  }
  if (main_) StopVoice(*main_);
  main_ = Voice{clip_, 0, 1, std::fabs(pitch_), loop_, false, false, 0, -1};
  StartVoice(*main_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  oneShots_.push_back(
      Voice{std::move(clip), 0, std::max(0.0f, volumeScale), std::fabs(pitch_), false, false, false, 0, -1});
  StartVoice(oneShots_.back());
}

void AudioSource::Stop() {
  if (main_) StopVoice(*main_);
  main_.reset();
  for (Voice& v : oneShots_) StopVoice(v);
  oneShots_.clear();
}

void AudioSource::Pause() {
  auto pause = [](Voice& v) {
    v.paused = true;
    if (v.backend) AudioSystem::Current().backend().SetPaused(v.backend, true);
  };
  if (main_) pause(*main_);
  for (Voice& v : oneShots_) pause(v);
}

void AudioSource::UnPause() {
  auto resume = [](Voice& v) {
    v.paused = false;
    if (v.backend) AudioSystem::Current().backend().SetPaused(v.backend, false);
  };
  if (main_) resume(*main_);
  for (Voice& v : oneShots_) resume(v);
}

bool AudioSource::isPlaying() const {
  if (main_ && !main_->paused && !main_->ended) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::time() const { return main_ ? static_cast<float>(main_->position) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (!main_ || !main_->clip) return;
  main_->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_->clip->length()));
}

Vector3 AudioSource::position() const { return transform().position(); }

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Advance(double dt) {
  AudioBackend& backend = AudioSystem::Current().backend();
  auto step = [&](Voice& v) {
    if (!v.paused) {
      double length = v.clip->length();
      v.position += dt * v.pitch;
      // With length 2, position 1.9, dt 0.2 and pitch 1.5 the position becomes 2.2: a looped voice
      // wraps to 0.2, an unlooped one is finished.
      if (v.position >= length) {
        // A looped clip of no length ends too, since fmod by 0 would give NaN.
        if (!v.loop || length <= 0) return false;
        v.position = std::fmod(v.position, length);
      }
    }
    // Worked out for paused voices too, so a volume or mixer change made during a pause has
    // already been sent on resume.
    float gain = GainOf(v);
    if (gain != v.sentGain && v.backend) {
      backend.SetGain(v.backend, gain);
      v.sentGain = gain;
    }
    return true;
  };
  if (main_ && !main_->ended && !step(*main_)) {
    StopVoice(*main_);
    main_->ended = true;
    main_->position = main_->clip->length();
  }
  for (size_t i = 0; i < oneShots_.size();) {
    if (step(oneShots_[i])) {
      ++i;
    } else {
      StopVoice(oneShots_[i]);
      oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Paused voices still count, which keeps a paused source registered.
  return (main_ && !main_->ended) || !oneShots_.empty();
}

GameObject* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
  GameObject* go = GameObject::Create("One shot audio");
  go->transform().SetPosition(position);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->destroyWhenDone_ = true;
  source->Play();
  // A source that never started is not registered, so AudioSystem would never destroy its object.
  if (!source->isPlaying()) Destroy(go);
  return go;
}

}  // namespace engine
