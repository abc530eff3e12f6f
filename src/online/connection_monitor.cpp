/*
 * Polls the server and turns each answer into an online or offline state. CheckLoop starts a Check
 * per interval, Check raises Connected or Disconnected, and the listeners from Awake pass that on
 * to Connection, which sets the sound and the panel.
 */
#include "src/online/connection_monitor.h"

#include "engine/net/http.h"
#include "src/online/game_server_data_provider.h"
#include "src/online/login_manager.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

void ConnectionMonitor::Awake() {
  if (!ClaimInstance()) return;
  Listen(Connected, [this] { Connection(true); });
  Listen(Disconnected, [this] { Connection(false); });
}

void ConnectionMonitor::Start() {
  GameServerDataProvider* provider = GameServerDataProvider::Current();
  // An address set beforehand wins over the provider's.
  if (ServerURL.empty()) ServerURL = provider ? provider->ServerURL() : GameServerDataProvider::DefaultServerURL();
  StartRoutine(CheckLoop());
}

Routine ConnectionMonitor::CheckLoop() {
  while (true) {
    // The check is started, not awaited, so a slow answer does not delay the next one. With a 5 s
    // interval and a 15 s timeout, checks begun at 0, 5 and 10 s can all be pending at 14 s.
    StartRoutine(Check());
    co_await WaitForSecondsRealtime{static_cast<float>(checkConnectionTimerSeconds)};
  }
}

Routine ConnectionMonitor::Check() {
  HttpOptions options;
  options.timeoutSeconds = transactionTimeout;
  options.owner = this;
  std::shared_ptr<HttpRequest> request = Http::Get(ServerURL + checkURL, options);
  const HttpRequest* pending = request.get();
  co_await WaitUntil{[pending] { return pending->done(); }};
  // The body must match exactly; a successful answer with other text counts as offline.
  if (request->succeeded() && request->text() == checkURLResult) {
    Connected.Raise();
  } else {
    checkConnectionTimerSeconds = checkConnectionTimerFailedSeconds;
    Disconnected.Raise();
  }
}

void ConnectionMonitor::Connection(bool isOnline) {
  if (isOnline) {
    if (AudioManager* audio = AudioManager::Current()) audio->SetMasterChannelVolume(FullDecibels);
    if (PopupPanelController* panel = connectionLostPanel; panel && panel->CurrentState()) panel->HidePanel();
    return;
  }
  LoginManager* login = LoginManager::Current();
  if (!login || !login->loggedIn) return;
  if (AudioManager* audio = AudioManager::Current()) audio->SetMasterChannelVolume(MutedDecibels);
  // Failed checks repeat, so the state is tested first to avoid showing an open panel again.
  if (PopupPanelController* panel = connectionLostPanel; panel && !panel->CurrentState()) panel->ShowPanel();
}

}  // namespace slamvik
