/*
 * Queues delayed answers and delivers them from OnInput, in the order they were posted among those
 * due together. Time is summed from unscaled frame deltas, so pausing or slowing the game does not
 * hold answers back.
 */
#include "engine/sdk/sdk_stand_in.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

void SdkStandIn::Later(double seconds, std::function<void()> answer, Component* owner) {
  pending_.push_back({elapsed_ + std::max(0.0, seconds), Time::frameCount(), std::move(answer), Ref<Component>(owner),
                      owner != nullptr});
}

void SdkStandIn::OnInput() {
  // A second call in the same frame must not add the delta twice.
  if (lastFrame_ != Time::frameCount()) elapsed_ += Time::unscaledDeltaTime();
  lastFrame_ = Time::frameCount();
  if (pending_.empty()) return;
  // Take the due answers out first: an answer may ask for more.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& p : pending_) {
    // Even a zero delay waits for a later frame; the small margin absorbs rounding in the summed
    // time.
    bool ready = p.postedFrame < Time::frameCount() && elapsed_ + 1e-9 >= p.due;
    (ready ? due : later).push_back(std::move(p));
  }
  pending_ = std::move(later);
  // The owned flag tells an answer that never had an owner, which runs, from one whose owner has
  // died, which is dropped.
  for (auto& p : due)
    if (!p.owned || p.owner) p.answer();
}

}  // namespace engine
