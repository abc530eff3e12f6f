#pragma once
// An older pair of music and sound-effect sliders writing their own mixer parameters
// ("MusicVol", "SFXVol") at 40 dB a decade. It sits on no screen; the settings popup uses the
// audio channels' sliders instead.

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "src/slamvik.h"

namespace slamvik {

class SettingsController final : public Component {
 public:
  bool Debugging = false;
  std::shared_ptr<AudioMixer> audioMixer;
  Ref<ui::Slider> SFXValue, MainValue;
  std::string VersionNumber;  // not used

  void OnSFXVolumeChanged(float NewSFXValue);
  void OnMusicVolumeChanged(float NewMusicValue);

  // -80 dB at 0 or below, else 40 log10(value).
  static float SliderDecibels(float value);
};

}  // namespace slamvik
