/*
 * Makes the online behaviours known to the UI layout system, each under a string name.
 */
#include "src/online/online_layout_types.h"

#include "engine/ui/ui_layout.h"
#include "src/online/connection_monitor.h"
#include "src/online/fb_button.h"
#include "src/online/loading_scene_controller.h"
#include "src/online/promo_code_controller.h"
#include "src/online/server_data_popup.h"
#include "src/shell/ui/widget_layout_types.h"

namespace slamvik {

void RegisterOnlineLayoutTypes() {
  RegisterWidgetLayoutTypes();  // the popups are made of them
  // Layout files refer to the string, so it must stay the same when a class is renamed, or layouts
  // that name it no longer find their behaviour.
  ui::UiLayout::RegisterBehaviour<ServerDataPopup>("ServerDataPopup");
  ui::UiLayout::RegisterBehaviour<ConnectionMonitor>("ConnectionMonitor");
  ui::UiLayout::RegisterBehaviour<PromoCodeController>("PromoCodeController");
  ui::UiLayout::RegisterBehaviour<FB_Button>("FB_Button");
  ui::UiLayout::RegisterBehaviour<LoadingSceneController>("LoadingSceneController");
}

}  // namespace slamvik
