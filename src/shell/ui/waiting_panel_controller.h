#pragma once
// The one waiting overlay, opened and closed around reward adverts. Its close is the kept
// close of PanelOpener, so an advert answering during the fade-in still closes it.

#include "src/shell/ui/panel_opener.h"

namespace slamvik {

class WaitingPanelController final : public Component {
 public:
  static inline Ref<WaitingPanelController> instance;  // the last created one
  Ref<PanelOpener> panelOpener;

  void Awake() override { instance = this; }
  void StartWaiting() {
    if (panelOpener) panelOpener->BTN_OpenPanel();
  }
  void StopWaiting() {
    if (panelOpener) panelOpener->CloseWhenFadedIn();
  }
};

}  // namespace slamvik
