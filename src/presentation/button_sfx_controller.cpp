/*
 * Plays one of two interface sounds by its index in `buttons`. Awake must run first, since it
 * finds or adds the source and fills an empty list.
 */
#include "src/presentation/button_sfx_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace slamvik {

void ButtonSFXController::Awake() {
  if (!thisAudioSource) thisAudioSource = GetComponent<AudioSource>();
  if (!thisAudioSource) thisAudioSource = gameObject().AddComponent<AudioSource>();
  if (auto sfx = Audio::mixer().FindGroup("SFX")) thisAudioSource->SetOutputAudioMixerGroup(sfx);
  // The order must match BackClip and ClickClip. A list that was set beforehand is kept, and Play
  // reports an index it lacks.
  if (buttons.empty()) buttons = {AudioClip::Load("ButtonBack"), AudioClip::Load("ButtonClick")};
}

void ButtonSFXController::onClick() { Play(ClickClip); }
void ButtonSFXController::onBack() { Play(BackClip); }

void ButtonSFXController::Play(size_t index) {
  if (index >= buttons.size()) {
    Log::Error(Log::Text("ButtonSFXController on '", gameObject().name(), "' has no button sound ", index));
    return;
  }
  if (AudioSource* source = thisAudioSource; source && buttons[index]) source->PlayOneShot(buttons[index]);
}

}  // namespace slamvik
