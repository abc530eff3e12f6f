/*
 * Turns a slider position into decibels, writes them to a mixer parameter and puts the position
 * back on the slider.
 */
#include "src/shell/settings/settings_controller.h"

#include <cmath>

#include "engine/core/log.h"

namespace slamvik {

// 1 gives 0 dB, 0.5 about -12 dB and 0.1 gives -40 dB. Zero is caught before the logarithm, which
// has no finite value there.
float SettingsController::SliderDecibels(float value) {
  constexpr float Silence = -80.0f;
  constexpr float DecibelsPerDecade = 40.0f;
  return value <= 0 ? Silence : DecibelsPerDecade * std::log10(value);
}

void SettingsController::OnSFXVolumeChanged(float NewSFXValue) {
  const float db = SliderDecibels(NewSFXValue);
  Log::Debug(Debugging, Log::Text(Log::TimePrefix(), " SettingsController SFX Volume Changed, NewSFXValue: ",
                                  NewSFXValue, " dbValue: ", db));
  if (audioMixer) audioMixer->SetFloat("SFXVol", db);
  // Set without notifying, so a slider that reports to this method does not call it again.
  if (ui::Slider* slider = SFXValue) slider->SetValueWithoutNotify(NewSFXValue);
}

void SettingsController::OnMusicVolumeChanged(float NewMusicValue) {
  const float db = SliderDecibels(NewMusicValue);
  Log::Debug(Debugging, Log::Text(Log::TimePrefix(), " SettingsController Music Volume Changed, NewMusicValue: ",
                                  NewMusicValue, " dbValue: ", db));
  if (audioMixer) audioMixer->SetFloat("MusicVol", db);
  if (ui::Slider* slider = MainValue) slider->SetValueWithoutNotify(NewMusicValue);
}

}  // namespace slamvik
