#pragma once
// The interface's sound effects by name ("PopDown", "Press", ...) and the clips components
// carry.
//
// Play only raises `played`, which tests read; the event stays for tests when the game's
// audio takes the effects over.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"

namespace slamvik::ui_sound {

// Raised with the effect's name each time one is asked for.
engine::Event<const std::string&>& played();

void Play(std::string_view effectName);

// A clip of a component (a coin's bounce): played at once where the listener is, and
// raised in `clipPlayed`. Nothing happens without a clip.
engine::Event<const std::string&>& clipPlayed();
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace slamvik::ui_sound
