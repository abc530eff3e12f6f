/*
 * Passes itself along when the ball enters, so the basket can tell its triggers apart.
 */
#include "src/match/net_trigger.h"

#include "engine/physics/collider_2d.h"
#include "src/match/net_controller.h"

namespace slamvik {

void NetTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Ball")) return;
  if (NetController* net = netController) net->SetTriggerActive(this, false);
}

}  // namespace slamvik
