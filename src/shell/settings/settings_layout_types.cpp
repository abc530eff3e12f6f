/*
 * Pairs each component class of the settings screen with the string a layout names it by, after
 * the widgets have been registered the same way.
 */
#include "src/shell/settings/settings_layout_types.h"

#include "engine/ui/ui_layout.h"
#include "src/shell/quality_settings_controller.h"
#include "src/shell/settings/frame_rate_calculate.h"
#include "src/shell/settings/settings_buttons.h"
#include "src/shell/settings/settings_popup.h"
#include "src/shell/settings/terms_conditions_panel.h"
#include "src/shell/taptic_manager.h"
#include "src/shell/ui/widget_layout_types.h"

namespace slamvik {

void RegisterSettingsLayoutTypes() {
  RegisterWidgetLayoutTypes();  // the popup is made of them
  // The string is independent of the C++ name: renaming a class leaves layouts working, while
  // changing the string means changing each layout that uses it.
  ui::UiLayout::RegisterBehaviour<QualitySettingsController>("QualitySettingsController");
  ui::UiLayout::RegisterBehaviour<TapticManager>("TapticManager");
  ui::UiLayout::RegisterBehaviour<TermsConditionsPanel>("TermsConditionsPanel");
  ui::UiLayout::RegisterBehaviour<FrameRateCalculate>("FrameRateCalculate");
  ui::UiLayout::RegisterBehaviour<SettingsButtons>("SettingsButtons");
  ui::UiLayout::RegisterBehaviour<SettingsPopup>("SettingsPopup");
}

}  // namespace slamvik
