#pragma once
// A sound: 16-bit samples at a rate, mono or stereo. Clips are loaded by name from the
// content roots ("Audio/<name>.wav") and shared; a clip never changes after it is made.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  AudioClip(std::string clipName, int frequency, int channels, std::vector<int16_t> samples);

  // From the bytes of a RIFF WAVE file (PCM, 8 or 16 bits, one or two channels); nothing,
  // with `error` filled, for anything else.
  static std::shared_ptr<AudioClip> FromWav(std::string clipName, std::string_view bytes, std::string* error = nullptr);
  // "Audio/<name>.wav" from the content roots, loaded once and shared. A missing or broken
  // file logs an error once and gives nothing.
  static std::shared_ptr<AudioClip> Load(std::string_view name);
  // Forgets loaded clips (tests that change the content roots).
  static void ClearCache();

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Interleaved when stereo.
  const std::vector<int16_t>& samples() const { return samples_; }
  size_t frames() const { return channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0; }
  // Seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency_) : 0.0f; }

 private:
  int frequency_;
  int channels_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
