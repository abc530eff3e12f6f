#include "src/shell/ui/ui_sound.h"

#include "engine/audio/audio_source.h"

namespace slamvik::ui_sound {

engine::Event<const std::string&>& played() {
  static engine::Event<const std::string&> event;
  return event;
}

// LATER(#23): AudioManager.PlaySFX plays the effect here; until then it is only raised.
void Play(std::string_view effectName) { played().Raise(std::string(effectName)); }

engine::Event<const std::string&>& clipPlayed() {
  static engine::Event<const std::string&> event;
  return event;
}

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  clipPlayed().Raise(clip->name);
  engine::AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
}

}  // namespace slamvik::ui_sound
