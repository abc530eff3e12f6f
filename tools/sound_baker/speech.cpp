/*
 * Turns text into 16-bit samples with espeak-ng. Speak starts the engine on first use, sets the
 * voice, and lends the caller's sample vector to Collect, the callback that appends each block the
 * synthesizer delivers. That vector is reached through one file-wide pointer, so calls to Speak
 * must run one at a time.
 */
#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>

namespace sound_baker {

namespace {
std::vector<int16_t>* collecting = nullptr;

int Collect(short* wav, int count, espeak_EVENT*) {
  if (wav && count > 0 && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;  // go on
}

// The synthesizer is process-wide; started once.
int Start(std::string* error) {
  static int rate = [] {
    int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (r > 0) {
      espeak_SetSynthCallback(Collect);
      espeak_SetVoiceByName("en");
    }
    return r;
  }();
  if (rate <= 0 && error) *error = "espeak-ng cannot start (is espeak-ng-data installed?)";
  return rate;
}
}  // namespace

bool Speak(const std::string& text, Speech& out, std::string* error, Voice voice) {
  int rate = Start(error);
  if (rate <= 0) return false;
  // The engine keeps its parameters between calls, so both are set again for each text.
  espeak_SetParameter(espeakRATE, voice.rate, 0);
  espeak_SetParameter(espeakPITCH, voice.pitch, 0);
  out.rate = rate;
  out.samples.clear();
  collecting = &out.samples;
  espeak_ERROR result =
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  espeak_Synchronize();
  collecting = nullptr;
  if (result != EE_OK || out.samples.empty()) {
    if (error) *error = "espeak-ng gave no sound for '" + text + "'";
    return false;
  }
  return true;
}

}  // namespace sound_baker
