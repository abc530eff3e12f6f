/*
 * Moves the function into a routine that owns it across the wait, and skips an empty one.
 */
#include "src/shell/system_utilities.h"

namespace slamvik::SystemUtilities {

Routine InvokeRoutine(std::function<void()> f, float delay) {
  co_await WaitForSeconds{delay};
  if (f) f();
}

RoutineHandle Invoke(Component& host, std::function<void()> f, float delay) {
  return host.StartRoutine(InvokeRoutine(std::move(f), delay));
}

}  // namespace slamvik::SystemUtilities
