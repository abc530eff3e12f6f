/*
 * Announces each sound request on an event, then hands it to the current AudioManager if there is
 * one.
 */
#include "src/shell/ui/ui_sound.h"

#include "src/shell/audio_manager.h"

namespace slamvik::ui_sound {

engine::Event<const std::string&>& played() {
  static engine::Event<const std::string&> event;
  return event;
}

void Play(std::string_view effectName) {
  // Raised before the service is looked up, so listeners hear requests even when nothing can play.
  played().Raise(std::string(effectName));
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(effectName);
}

engine::Event<const std::string&>& clipPlayed() {
  static engine::Event<const std::string&> event;
  return event;
}

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  clipPlayed().Raise(clip->name);
  if (AudioManager* audio = AudioManager::Current()) audio->PlayClip(clip);
}

}  // namespace slamvik::ui_sound
