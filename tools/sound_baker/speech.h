#pragma once
// Spoken clips through libespeak-ng: the players' name calls and the commentary.

#include <cstdint>
#include <string>
#include <vector>

namespace sound_baker {

struct Speech {
  int rate = 0;
  std::vector<int16_t> samples;  // mono
};

// How a line is said: words a minute and pitch (0..100).
struct Voice {
  int rate = 150;  // an announcer's pace
  int pitch = 60;  // a little above the default
};
// The plain call and the excited one (quicker, higher).
constexpr Voice PlainVoice{};
constexpr Voice ExcitedVoice{185, 85};

// Speaks `text` (UTF-8) in English; false, with `error` set, when the synthesizer cannot
// start or gives no sound.
bool Speak(const std::string& text, Speech& out, std::string* error, Voice voice = PlainVoice);

}  // namespace sound_baker
