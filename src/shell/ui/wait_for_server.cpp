/*
 * Runs one timed wait at a time behind a popup, then the queued actions.
 */
#include "src/shell/ui/wait_for_server.h"

#include "engine/core/random.h"

namespace slamvik {

// Wait(-1, -1) draws a delay between 0.2 and 1.1 seconds.
void WaitForServer::Wait(float minTime, float maxTime) {
  if (minTime <= 0) minTime = defaultMinWaitTime;
  if (maxTime <= 0) maxTime = defaultMaxWaitTime;
  Begin(Random::Range(minTime, maxTime));
}

void WaitForServer::Wait(float delay, std::function<void()> action) {
  if (action) actions_.push_back(std::move(action));
  Begin(delay);
}

void WaitForServer::Wait(float delay) { Begin(delay); }

// Stopping the old routine skips its ending, so its actions stay queued for the new one.
void WaitForServer::Begin(float seconds) {
  if (waitingCoroutine) StopRoutine(waitingCoroutine);
  waitingCoroutine = StartRoutine(WaitRoutine(seconds));
}

Routine WaitForServer::WaitRoutine(float seconds) {
  if (popupPanelController) popupPanelController->ShowPanel();
  waiting = true;
  co_await WaitForSeconds{seconds};
  waiting = false;
  if (popupPanelController) popupPanelController->HidePanel();
  // Actions queued by a call made from an action wait for that call's own wait.
  std::vector<std::function<void()>> due;
  // Emptying the queue first also keeps the loop's vector unchanged while actions run.
  due.swap(actions_);
  for (auto& action : due) action();
}

}  // namespace slamvik
