#pragma once
// The interface's sound effects by name ("PopDown", "Press", ...) and the clips components
// carry.
//
// HOOK(issue 23): the game's AudioManager is not in main yet. Until it lands, Play only
// raises `played`, which tests read; when it lands, Play calls AudioManager's PlaySFX and
// this event stays for tests.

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
