#pragma once
// The sound of one runtime: its backend, its mixer and the sources that play. Voices move on
// in the input stage by the real frame time, so a clip started in a frame has played one
// frame's time in the next.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSource;

class AudioSystem final : public RuntimeSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;
  // The current runtime's system; added with the silent backend when none was installed.
  static AudioSystem& Current();
  // Adds the system with this backend, or replaces the backend of the one there.
  static AudioSystem& Install(Runtime& runtime, std::unique_ptr<AudioBackend> backend);

  AudioBackend& backend() { return *backend_; }
  const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
  void SetMixer(std::shared_ptr<AudioMixer> mixer);

  void OnInput() override;
  void OnShutdown() override;

 private:
  friend class AudioSource;
  void Register(AudioSource* source);
  std::unique_ptr<AudioBackend> backend_;
  std::shared_ptr<AudioMixer> mixer_;
  std::vector<Ref<AudioSource>> playing_;
};

namespace Audio {
// The SDL2_mixer backend when not headless and a device opens, else the silent one.
std::unique_ptr<AudioBackend> OpenBackend(bool headless);
// The current runtime's mixer.
AudioMixer& mixer();
}  // namespace Audio

}  // namespace engine
