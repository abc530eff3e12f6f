#pragma once
// Spoken clips through libespeak-ng: the players' name calls.

#include <cstdint>
#include <string>
#include <vector>

namespace sound_baker {

struct Speech {
  int rate = 0;
  std::vector<int16_t> samples;  // mono
};

// Speaks `text` (UTF-8) in English; false, with `error` set, when the synthesizer cannot
// start or gives no sound.
bool Speak(const std::string& text, Speech& out, std::string* error);

}  // namespace sound_baker
