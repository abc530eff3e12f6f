#pragma once
// A modal wait of a short random time that stands in for a server round trip before a grant.
// One instance (WaitForServer::Current()), kept across scene loads; the wait runs in game time.
//
// A new Wait replaces the running one without hiding its popup first. The actions of the
// waits it replaced are kept, not dropped: each runs once, in call order, when the wait that
// replaced it ends, so a paid bundle's grant is never lost to a second wait.

#include <functional>
#include <tuple>
#include <vector>

#include "src/shell/single_instance.h"
#include "src/shell/ui/popup_panel_controller.h"

namespace slamvik {

class WaitForServer final : public SingleInstance<WaitForServer, InstanceKind::Service> {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"popupPanelController", &WaitForServer::popupPanelController}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"WaitDefault", &WaitForServer::WaitDefault},
                      ui::LayoutCall{"WaitFor", &WaitForServer::WaitFor}};
  }
  static constexpr const char* LayoutPath = "UI/Popups/WaitForServer";
  static constexpr float defaultMinWaitTime = 0.2f;  // seconds
  static constexpr float defaultMaxWaitTime = 1.1f;  // seconds

  bool waiting = false;
  Ref<PopupPanelController> popupPanelController;
  RoutineHandle waitingCoroutine;

  // Both ends possible; a bound not above 0 takes its default.
  void Wait(float minTime, float maxTime);
  void Wait(float delay, std::function<void()> action);
  void Wait(float delay);
  // For buttons and layouts: the callers' usual -1, -1, and a fixed delay.
  void WaitDefault() { Wait(-1, -1); }
  void WaitFor(float delay) { Wait(delay); }

 private:
  void Begin(float seconds);
  Routine WaitRoutine(float seconds);

  std::vector<std::function<void()>> actions_;
};

}  // namespace slamvik
