/*
 * Holds a runtime's backend and mixer and drives the sources that have something to play. A source
 * enters the list through Register when it starts a voice, and OnInput advances it until it
 * reports nothing left. Sources marked destroyWhenDone_ then take their object with them.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// A null backend becomes the silent one, so backend() can dereference without a check.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()),
      mixer_(AudioMixer::CreateDefault()) {}

AudioSystem::~AudioSystem() { backend_->StopAll(); }

AudioSystem& AudioSystem::Current() {
  Runtime& rt = Runtime::Current();
  if (auto* s = rt.GetSystem<AudioSystem>()) return *s;
  return rt.AddSystem<AudioSystem>(nullptr);
}

AudioSystem& AudioSystem::Install(Runtime& runtime, std::unique_ptr<AudioBackend> backend) {
  if (auto* s = runtime.GetSystem<AudioSystem>()) {
    // The old backend must fall silent before it is replaced; the mixer and the list of sources
    // stay.
    s->backend_->StopAll();
    s->backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    return *s;
  }
  return runtime.AddSystem<AudioSystem>(std::move(backend));
}

void AudioSystem::SetMixer(std::shared_ptr<AudioMixer> mixer) {
  if (mixer) mixer_ = std::move(mixer);
}

void AudioSystem::Register(AudioSource* source) {
  for (auto& r : playing_)
    if (r.get() == source) return;
  playing_.emplace_back(source);
}

void AudioSystem::OnInput() {
  const double dt = Time::unscaledDeltaTime();
  std::vector<Ref<AudioSource>> still;
  still.reserve(playing_.size());
  for (auto& r : playing_) {
    AudioSource* s = r.get();
    if (!s) continue;  // destroyed; it stopped its voices when it was disabled
    if (s->Advance(dt)) {
      still.push_back(r);
    } else if (s->destroyWhenDone_) {
      Destroy(&s->gameObject());
    }
  }
  playing_ = std::move(still);
}

void AudioSystem::OnShutdown() {
  backend_->StopAll();
  playing_.clear();
}

namespace Audio {
std::unique_ptr<AudioBackend> OpenBackend(bool headless) {
  if (!headless)
    if (auto sdl = OpenSdlMixerBackend()) return sdl;
  // Also reached when the device fails to open, as the opener then returns null.
  return std::make_unique<SilentAudioBackend>();
}

AudioMixer& mixer() { return *AudioSystem::Current().mixer(); }
}  // namespace Audio

}  // namespace engine
