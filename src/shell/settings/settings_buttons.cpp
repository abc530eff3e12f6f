/*
 * Opens the authored address on a click, and keeps the first AppStartChecker across scene loads
 * while a later copy removes itself.
 */
#include "src/shell/settings/settings_buttons.h"

#include "engine/core/log.h"
#include "engine/device/device_info.h"

namespace slamvik {

void SettingsButtons::Start() { Log::Debug(Debugging, Log::TimePrefix() + " Settings Button Starting"); }

void SettingsButtons::OnClick() {
  Log::Debug(Debugging, Log::TimePrefix() + " Ad Icon Button Clicked, Launching URL: " + IconURL);
  Device::OpenURL(IconURL);
}

void AppStartChecker::Awake() {
  if (Instance && Instance.get() != this) {
    // The whole object goes, not just this component.
    Destroy(&gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(&gameObject());
}

}  // namespace slamvik
