#pragma once
// Plays one clip, or one named effect, through the audio manager; bound to buttons and shown
// objects when screens are authored.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class PlaySFX final : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool playOnEnable = false;

  void OnEnable() override;
  void Play();
  void PlaySFXClip(std::string_view sfx);
};

}  // namespace slamvik
