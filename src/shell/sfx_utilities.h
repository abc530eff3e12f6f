#pragma once
// Sound helpers of the match sounds: one-shots with a random spread of volume and pitch.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random_stream.h"
#include "src/slamvik.h"

namespace slamvik::SFX_Utilities {

// Sets the source's volume to volume ± volumeVariant and its pitch to pitch ± pitchVariant
// (uniform, the app's generator) and plays the clip once on it.
void PlayAudio(AudioSource& audioSource, std::shared_ptr<AudioClip> audioClip, float volume, float volumeVariant,
               float pitch, float pitchVariant);
// The same, drawing the spread from a stream of the caller's, so that sounds do not move the
// app's sequence (what a seeded match computes).
void PlayAudio(AudioSource& audioSource, std::shared_ptr<AudioClip> audioClip, float volume, float volumeVariant,
               float pitch, float pitchVariant, RandomStream& random);
// Deletes every preference and saves the store.
void ClearPlayerPrefs();

}  // namespace slamvik::SFX_Utilities
