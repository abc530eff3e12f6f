#pragma once
// The interface's sound effects by name ("PopDown", "Press", ...) and the clips components
// carry, played through the sound service when there is one.
//
// Each request is also raised in `played` or `clipPlayed`, which tests read.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"

namespace slamvik::ui_sound {

// Raised with the effect's name each time one is asked for.
engine::Event<const std::string&>& played();

// The effect of that name through AudioManager::PlaySFX; without the service nothing plays.
void Play(std::string_view effectName);

// A clip of a component (a coin's bounce) through AudioManager::PlayClip, raised in
// `clipPlayed`. Nothing happens without a clip.
engine::Event<const std::string&>& clipPlayed();
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace slamvik::ui_sound
