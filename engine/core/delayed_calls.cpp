/*
 * Queues calls by component and name and fires the due ones from Run. Cancelling only marks an
 * entry, and Run erases marked entries after its loop, so a called method can add or cancel
 * without shifting the indices in use. Calls added during a run wait for a later one.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/runtime.h"

namespace engine {

void DelayedCalls::Add(Component* owner, std::string_view name, float delay, float period, bool repeating) {
  // A negative delay counts as 0. Equal names are not merged: each Add makes its own entry, and
  // Cancel marks them all.
  calls_.push_back(
      {owner, std::string(name), rt_.time().time + std::max(0.0f, delay), period, repeating, ++seq_, false});
}

void DelayedCalls::Cancel(Component* owner, std::string_view name) {
  for (auto& c : calls_)
    if (c.owner == owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::CancelAll(Component* owner) {
  for (auto& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool DelayedCalls::Has(const Component* owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

bool DelayedCalls::HasAny(const Component* owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.owner == owner; });
}

void DelayedCalls::Run() {
  uint64_t stageSeq = seq_;
  size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled || calls_[i].seq > stageSeq || calls_[i].due > rt_.time().time) continue;
    Component* owner = calls_[i].owner;
    std::string name = calls_[i].name;
    if (calls_[i].repeating) {
      // A period of 0 repeats every frame.
      calls_[i].due += std::max(0.0f, calls_[i].period);
      // Missed periods are not made up one by one: due 1.0 with period 0.5 at time 3.2 gives 1.5,
      // raised to 3.2.
      if (calls_[i].due < rt_.time().time) calls_[i].due = rt_.time().time;
    } else {
      // Marked before the call, so Has no longer counts this entry and the method can queue itself
      // again.
      calls_[i].cancelled = true;
    }
    if (owner->isBeingDestroyed()) continue;
    owner->CallByName(name);  // may add or cancel calls; indices stay valid, the vector may grow
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

}  // namespace engine
