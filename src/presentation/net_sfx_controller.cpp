/*
 * Plays the backboard smash on a source that Awake looks up unless one is set; the count rises
 * even when there is no source.
 */
#include "src/presentation/net_sfx_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "src/shell/sfx_utilities.h"

namespace slamvik {

void NetSFXController::Awake() {
  if (!source) source = GetComponent<AudioSource>();
}

void NetSFXController::BoardTotalCracked() {
  ++boardTotalCrackedCount;
  if (AudioSource* s = source)
    SFX_Utilities::PlayAudio(*s, AudioClip::Load(BoardCrackedClip), 1, 0.1f, 1, 0.1f, random_);
}

}  // namespace slamvik
