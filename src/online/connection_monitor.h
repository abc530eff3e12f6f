#pragma once
// Checks the game server's check page every few seconds of real time. Once the start-up
// login has finished, a failed check mutes the game (master channel at -80 dB) and shows the
// connection-lost panel; a good one brings the sound back and hides the panel. Before that
// the login screen shows its own message, so a failure changes nothing. One per menu scene
// (content/UI/Popups/ConnectionLost), published in ConnectionMonitor::Current().
//
// Each check ends within `transactionTimeout` seconds (an unanswered one counts as failed),
// and several may be in flight when the server is slow.

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/event.h"
#include "engine/net/http_request.h"
#include "engine/ui/layout_types.h"
#include "src/shell/single_instance.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class ConnectionMonitor final : public SingleInstance<ConnectionMonitor> {
 public:
  static constexpr float MutedDecibels = -80;
  static constexpr float FullDecibels = 0;

  static constexpr auto JsonFields() {
    return std::tuple{
        JsonField{"checkURL", &ConnectionMonitor::checkURL},
        JsonField{"checkURLResult", &ConnectionMonitor::checkURLResult},
        JsonField{"transactionTimeout", &ConnectionMonitor::transactionTimeout},
        JsonField{"checkConnectionTimerSeconds", &ConnectionMonitor::checkConnectionTimerSeconds},
        JsonField{"checkConnectionTimerFailedSeconds", &ConnectionMonitor::checkConnectionTimerFailedSeconds}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"connectionLostPanel", &ConnectionMonitor::connectionLostPanel}};
  }

  void Awake() override;
  // The server's address comes from the game-server client; then the checks begin.
  void Start() override;

  // Sound and panel for the online (true) or offline state; offline only after the login.
  void Connection(bool isOnline);

  std::string ServerURL;
  std::string checkURL = "Check.php";
  std::string checkURLResult = "a";
  int transactionTimeout = 15;                // seconds
  int checkConnectionTimerSeconds = 5;        // real seconds between two checks
  int checkConnectionTimerFailedSeconds = 5;  // the same, from the first failed check on
  Ref<PopupPanelController> connectionLostPanel;
  Event<> Connected;
  Event<> Disconnected;
  bool isConnected = true;

 private:
  Routine CheckLoop();
  Routine Check();
};

}  // namespace slamvik
