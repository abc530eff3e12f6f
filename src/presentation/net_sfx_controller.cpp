#include "src/presentation/net_sfx_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace slamvik {

void NetSFXController::Awake() {
  if (!source) source = GetComponent<AudioSource>();
}

void NetSFXController::BoardTotalCracked() {
  ++boardTotalCrackedCount;
  if (AudioSource* s = source) s->PlayOneShot(AudioClip::Load(BoardCrackedClip));
}

}  // namespace slamvik
