#pragma once
// The one waiting overlay, opened and closed around reward adverts. Its close is the kept
// close of PanelOpener, so an advert answering during the fade-in still closes it.

#include <tuple>

#include "src/shell/single_instance.h"
#include "src/shell/ui/panel_opener.h"

namespace slamvik {

// The one overlay is WaitingPanelController::Current().
class WaitingPanelController final : public SingleInstance<WaitingPanelController> {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"panelOpener", &WaitingPanelController::panelOpener}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"StartWaiting", &WaitingPanelController::StartWaiting},
                      ui::LayoutCall{"StopWaiting", &WaitingPanelController::StopWaiting}};
  }
  Ref<PanelOpener> panelOpener;

  void StartWaiting() {
    if (panelOpener) panelOpener->BTN_OpenPanel();
  }
  void StopWaiting() {
    if (panelOpener) panelOpener->CloseWhenFadedIn();
  }
};

}  // namespace slamvik
