#pragma once
// One volume channel: a mixer group, the mixer parameter that sets its volume (also the
// preference key under which the volume is remembered, in decibels) and an optional slider.

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "src/slamvik.h"

namespace slamvik {

namespace AudioVolumes {
inline constexpr const char* Master = "masterVolume";
inline constexpr const char* Music = "musicVolume";
inline constexpr const char* SFX = "sfxVolume";
inline constexpr const char* Commentary = "commentaryVolume";
// The stored range: a gain slider at 0 would be minus infinity decibels, and a gain above 1
// is louder than the mixer's authored level.
inline constexpr float MinDecibels = -80.0f;
inline constexpr float MaxDecibels = 0.0f;
// 20·log10(gain) within [MinDecibels, MaxDecibels]; 0 and NaN give MinDecibels.
float GainToDecibels(float gain);
// 10^(dB/20) of the value clamped to the stored range; 0 at MinDecibels (and for NaN).
float DecibelsToGain(float decibels);
// A stored or given decibel value put into the stored range.
float ClampDecibels(float decibels);
}  // namespace AudioVolumes

class AudioOutputChannel final : public Component {
 public:
  std::shared_ptr<AudioMixerGroup> OutputGroup;
  Ref<ui::Slider> Slider;
  bool NormalizedSlider = true;  // the slider runs 0..1 in gain, not in decibels
  std::string ExposedParameter;

  void Start() override;

  // The slider's change handler: stores the value (in decibels) and sets it on the mixer.
  void SetExposedParameter(float value);
  // Registers this channel with the audio manager under its parameter's role.
  void SetChannel();
  // Puts the stored value on the slider; stores the slider's value when nothing is stored.
  void LoadSliderValue();

 private:
  float SliderToDecibels(float sliderValue) const;
  float DecibelsToSlider(float decibels) const;
  void StoreSliderValue();
};

}  // namespace slamvik
