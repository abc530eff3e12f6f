#pragma once
// A named set of interchangeable clips (a data asset); the audio manager plays one of them at
// random. Collections are found by the asset's own name, not by `Name`.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

class AudioClipCollection final : public Asset {
 public:
  std::string Name;
  std::vector<std::shared_ptr<AudioClip>> AudioClips;
};

}  // namespace slamvik
