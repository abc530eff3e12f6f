#pragma once
// The settings popup (content/UI/Popups/Settings): it hands its volume sliders to the audio
// channels, shows the haptics switch as it stands and flips it through the TapticManager.
// The quality buttons and the terms links call the popup's QualitySettingsController and
// TermsConditionsPanel directly.

#include <string>
#include <tuple>

#include "engine/core/component.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/slamvik.h"

namespace slamvik {

class SettingsPopup final : public Component {
 public:
  Ref<ui::Slider> musicSlider, sfxSlider, commentarySlider;
  Ref<ui::Toggle> hapticsToggle;
  Ref<ui::Text> hapticsLabel;
  // The button that opens the popup, by path from the root of the screen placing it (none
  // when the popup is built alone).
  std::string openButtonPath;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"openButtonPath", &SettingsPopup::openButtonPath}}; }

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"musicSlider", &SettingsPopup::musicSlider},
                      ui::LayoutRef{"sfxSlider", &SettingsPopup::sfxSlider},
                      ui::LayoutRef{"commentarySlider", &SettingsPopup::commentarySlider},
                      ui::LayoutRef{"hapticsToggle", &SettingsPopup::hapticsToggle},
                      ui::LayoutRef{"hapticsLabel", &SettingsPopup::hapticsLabel}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"HapticsChanged", &SettingsPopup::HapticsChanged}}; }

  void Start() override;
  void OnEnable() override { ShowHaptics(); }

  // The switch's change handler: the switch is flipped once, whatever the toggle reports.
  void HapticsChanged(bool on);

 private:
  void ShowHaptics();
};

}  // namespace slamvik
