/*
 * Plays one-shots with a random spread, in two forms that differ only in where the random numbers
 * come from, and can wipe the preference store.
 */
#include "src/shell/sfx_utilities.h"

#include "engine/core/random.h"
#include "engine/storage/preference_store.h"

namespace slamvik::SFX_Utilities {

// A volume of 0.8 with a variant of 0.1 lands between 0.7 and 0.9. The drawn values stay set on
// the source afterwards.
void PlayAudio(AudioSource& audioSource, std::shared_ptr<AudioClip> audioClip, float volume, float volumeVariant,
               float pitch, float pitchVariant) {
  audioSource.SetVolume(volume + Random::Range(-volumeVariant, volumeVariant));
  audioSource.SetPitch(pitch + Random::Range(-pitchVariant, pitchVariant));
  audioSource.PlayOneShot(std::move(audioClip));
}

void PlayAudio(AudioSource& audioSource, std::shared_ptr<AudioClip> audioClip, float volume, float volumeVariant,
               float pitch, float pitchVariant, RandomStream& random) {
  // Volume is drawn before pitch; swapping the two changes what a seeded stream gives.
  audioSource.SetVolume(volume + random.Range(-volumeVariant, volumeVariant));
  audioSource.SetPitch(pitch + random.Range(-pitchVariant, pitchVariant));
  audioSource.PlayOneShot(std::move(audioClip));
}

void ClearPlayerPrefs() {
  Preferences::DeleteAll();
  Preferences::Save();
}

}  // namespace slamvik::SFX_Utilities
