/*
 * Carries a volume between the slider (gain or decibels) and the preference store and mixer (both
 * decibels). Start puts a stored level on the slider and passes it through SetExposedParameter,
 * which saves it before handing it to the current manager's mixer. With or without a slider, Start
 * ends by registering the channel with the manager.
 */
#include "src/shell/audio_output_channel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/storage/preference_store.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

namespace AudioVolumes {
float ClampDecibels(float decibels) {
  // Tested first because std::clamp hands NaN back unchanged.
  if (std::isnan(decibels)) return MinDecibels;
  return std::clamp(decibels, MinDecibels, MaxDecibels);
}
float GainToDecibels(float gain) {
  // Written as a negation so that NaN takes this branch along with zero and negative gains,
  // leaving log10 only positive numbers. A gain of 0.1 goes on to give -20 dB.
  if (!(gain > 0.0f)) return MinDecibels;
  return ClampDecibels(20.0f * std::log10(gain));
}
float DecibelsToGain(float decibels) {
  float clamped = ClampDecibels(decibels);
  // The floor maps to exactly 0 instead of 10^(-80/20) = 0.0001, so a muted slider returns to its
  // end stop.
  return clamped <= MinDecibels ? 0.0f : std::pow(10.0f, clamped / 20.0f);
}
}  // namespace AudioVolumes

float AudioOutputChannel::SliderToDecibels(float sliderValue) const {
  return NormalizedSlider ? AudioVolumes::GainToDecibels(sliderValue) : AudioVolumes::ClampDecibels(sliderValue);
}

float AudioOutputChannel::DecibelsToSlider(float decibels) const {
  return NormalizedSlider ? AudioVolumes::DecibelsToGain(decibels) : AudioVolumes::ClampDecibels(decibels);
}

// A first start stores the slider's value in decibels too: stored raw, a gain would be read
// back as decibels on the next start.
void AudioOutputChannel::StoreSliderValue() {
  Preferences::SetFloat(ExposedParameter, SliderToDecibels(Slider->value()));
  Preferences::Save();
}

void AudioOutputChannel::Start() {
  if (ui::Slider* slider = Slider.get()) {
    if (Preferences::HasKey(ExposedParameter)) {
      float value = DecibelsToSlider(Preferences::GetFloat(ExposedParameter));
      // Set without notification because the handler is called directly on the next line.
      slider->SetValueWithoutNotify(value);
      SetExposedParameter(value);
    } else {
      StoreSliderValue();
    }
  }
  SetChannel();
}

void AudioOutputChannel::SetExposedParameter(float value) {
  float decibels = SliderToDecibels(value);
  Preferences::SetFloat(ExposedParameter, decibels);
  Preferences::Save();
  // The preference is already saved by now, so the level is remembered even when no manager is
  // alive.
  if (AudioManager* manager = AudioManager::Current()) manager->mixer().SetFloat(ExposedParameter, decibels);
}

void AudioOutputChannel::SetChannel() {
  AudioManager* manager = AudioManager::Current();
  if (!manager) return;
  // A parameter other than these four registers nothing.
  if (ExposedParameter == AudioVolumes::Master)
    manager->SetMasterChannel(this);
  else if (ExposedParameter == AudioVolumes::Music)
    manager->SetMusicChannel(this);
  else if (ExposedParameter == AudioVolumes::SFX)
    manager->SetSFXChannel(this);
  else if (ExposedParameter == AudioVolumes::Commentary)
    manager->SetCommentaryChannel(this);
}

void AudioOutputChannel::LoadSliderValue() {
  ui::Slider* slider = Slider.get();
  if (!slider) return;
  if (Preferences::HasKey(ExposedParameter))
    slider->SetValueWithoutNotify(DecibelsToSlider(Preferences::GetFloat(ExposedParameter)));
  else
    StoreSliderValue();
}

}  // namespace slamvik
