/*
 * Makes no sound but keeps a record: voices_ holds the loop, gain, pitch and pause state by id,
 * started_ the clip names in start order. A null clip still gets an id, under an empty name.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

int64_t SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain, float pitch) {
  int64_t id = next_++;
  voices_[id] = Voice{clip ? clip->name : std::string(), loop, gain, pitch, false};
  started_.push_back(clip ? clip->name : std::string());
  return id;
}

void SilentAudioBackend::SetPaused(int64_t voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void SilentAudioBackend::SetGain(int64_t voice, float gain) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

}  // namespace engine
