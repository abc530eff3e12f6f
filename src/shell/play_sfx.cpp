/*
 * Passes the authored clip or a named effect to the current audio manager, and does nothing when
 * there is no manager.
 */
#include "src/shell/play_sfx.h"

#include "src/shell/audio_manager.h"

namespace slamvik {

void PlaySFX::OnEnable() {
  if (playOnEnable) Play();
}

void PlaySFX::Play() {
  if (AudioManager* manager = AudioManager::Current()) manager->PlayClip(clip);
}

void PlaySFX::PlaySFXClip(std::string_view sfx) {
  if (AudioManager* manager = AudioManager::Current()) manager->PlaySFX(sfx);
}

}  // namespace slamvik
