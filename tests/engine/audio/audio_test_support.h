#pragma once
// Clips made in memory for the audio tests.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace slamvik::testing {

// A mono clip of `seconds` of a quiet square wave at 1000 samples a second.
inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 1000));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 10) % 2 ? 1000 : -1000;
  return std::make_shared<engine::AudioClip>(name, 1000, 1, std::move(samples));
}

}  // namespace slamvik::testing
