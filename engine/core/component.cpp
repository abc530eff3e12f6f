/*
 * Gives a component its object's properties and passes its routines, delayed calls and enabled
 * changes to the current runtime. Most methods use gameObject_ unchecked, so the component must
 * already be attached to an object when they are called.
 */
#include "engine/core/component.h"

#include "engine/core/delayed_calls.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // The flag is set before the runtime is told, so code run from there reads the new value.
  enabled_ = on;
  Runtime::Current().SetComponentEnabled(this, on);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component can be on its way out while its object stays, so both are tested.
  if (!gameObject_->activeInHierarchy() || isBeingDestroyed() || gameObject_->isBeingDestroyed()) {
    Log::Warning("StartRoutine refused: '" + gameObject_->name() + "' is inactive or being destroyed");
    return {};
  }
  return Runtime::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto e = handle.entry().lock();
  // A handle whose entry is gone does nothing, and neither does one for another component's
  // routine.
  if (e && e->owner == this) Runtime::Current().routines().Stop(e);
}

void Component::StopAllRoutines() { Runtime::Current().routines().StopAllOf(this); }

void Component::RegisterCall(std::string name, std::function<void()> call) {
  // Registering a name again replaces its earlier function.
  calls_[std::move(name)] = std::move(call);
}

void Component::Invoke(std::string_view name, float delay) {
  // Checked now, so a misspelt name is reported where it was asked for and not after the delay.
  // Only the name is passed on, not the function.
  if (!HasCall(name)) {
    Log::Error("Invoke: '" + std::string(name) + "' is not a call of the component on '" + gameObject_->name() + "'");
    return;
  }
  Runtime::Current().delayedCalls().Add(this, name, delay, 0, false);
}

void Component::InvokeRepeating(std::string_view name, float delay, float period) {
  if (!HasCall(name)) {
    Log::Error("InvokeRepeating: '" + std::string(name) + "' is not a call of the component on '" +
               gameObject_->name() + "'");
    return;
  }
  // The final true marks the call as repeating; Invoke passes false with a period of 0.
  Runtime::Current().delayedCalls().Add(this, name, delay, period, true);
}

void Component::CancelInvoke(std::string_view name) { Runtime::Current().delayedCalls().Cancel(this, name); }
void Component::CancelInvoke() { Runtime::Current().delayedCalls().CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return Runtime::Current().delayedCalls().Has(this, name); }
bool Component::IsInvoking() const { return Runtime::Current().delayedCalls().HasAny(this); }

void Component::CallByName(std::string_view name) {
  auto it = calls_.find(std::string(name));
  if (it == calls_.end()) {
    Log::Error("No call named '" + std::string(name) + "' on '" + gameObject_->name() + "'");
    return;
  }
  // Replacing this name from inside the call would otherwise destroy the function while it is
  // still running.
  auto call = it->second;  // the call may register or replace calls
  call();
}

}  // namespace engine
