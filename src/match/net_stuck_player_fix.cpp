/*
 * Keeps a list of player parts inside the trigger and runs a countdown that toggles the hoop's
 * anchor while the list is not empty. Enter and exit contacts edit the list and then call
 * CheckEmpty, which restores the anchor or starts the countdown. Update counts down, flips the
 * anchor and rearms the timer for the next phase.
 */
#include "src/match/net_stuck_player_fix.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

namespace {
bool IsPlayerPart(const Collider2D& c) { return c.CompareTag("Head") || c.CompareTag("Body"); }
}  // namespace

NetStuckPlayerFix::NetStuckPlayerFix() {
  RegisterCall("SetupCallbacks", [this] { SetupCallbacks(); });
}

void NetStuckPlayerFix::Awake() { _timer = timeToDisable; }

void NetStuckPlayerFix::Start() { Invoke("SetupCallbacks", SetupDelaySeconds); }

void NetStuckPlayerFix::SetupCallbacks() {
  GameplayController* gc = GameplayController::Current();
  if (!gc) {
    Log::Error("No controller found THIS IS A PROBLEM");
    return;
  }
  Listen(gc->Del_Score, [this](bool boo, int i) { OnDunkReset(boo, i); });
}

void NetStuckPlayerFix::OnDunkReset(bool, int) { playerBodyPartsInRadius.clear(); }

void NetStuckPlayerFix::OnTriggerEnter2D(Collider2D& other) {
  if (!IsPlayerPart(other)) return;
  Ref<GameObject> part = &other.gameObject();
  // Matching is by object, so repeated entries of one part leave a single entry for the exit to
  // remove.
  if (std::find(playerBodyPartsInRadius.begin(), playerBodyPartsInRadius.end(), part) == playerBodyPartsInRadius.end())
    playerBodyPartsInRadius.push_back(part);
  CheckEmpty();
}

void NetStuckPlayerFix::OnTriggerExit2D(Collider2D& other) {
  if (!IsPlayerPart(other)) return;
  GameObject* part = &other.gameObject();
  std::erase_if(playerBodyPartsInRadius, [&](const Ref<GameObject>& p) { return p.get() == part; });
  CheckEmpty();
}

bool NetStuckPlayerFix::DropGone() {
  return std::erase_if(playerBodyPartsInRadius, [](const Ref<GameObject>& p) { return !p; }) > 0;
}

bool NetStuckPlayerFix::AnchorOn() const { return anchorColliderObject && anchorColliderObject->activeSelf(); }

void NetStuckPlayerFix::SetAnchor(bool on) {
  if (anchorColliderObject) anchorColliderObject->SetActive(on);
}

// An empty list stops the timer and puts the anchor on. Otherwise a countdown starts only if none
// is running, so a second part entering one second into the three does not restart it.
void NetStuckPlayerFix::CheckEmpty() {
  DropGone();
  if (playerBodyPartsInRadius.empty()) {
    _timer = 0;
    SetAnchor(true);
  } else if (_timer <= 0) {
    _timer = AnchorOn() ? timeToDisable : timeToEnable;
  }
}

void NetStuckPlayerFix::Update() {
  // A player destroyed inside (the play is cleared after a basket) never leaves the trigger.
  if (DropGone() && playerBodyPartsInRadius.empty()) CheckEmpty();
  if (playerBodyPartsInRadius.empty() || _timer <= 0) return;
  _timer -= Time::unscaledDeltaTime();
  if (_timer > 0) return;
  // With the defaults a part that stays inside sees the anchor go off after 3 s, on 2 s later, and
  // off again 3 s after that.
  bool on = !AnchorOn();
  SetAnchor(on);
  _timer = on ? timeToDisable : timeToEnable;
}

}  // namespace slamvik
