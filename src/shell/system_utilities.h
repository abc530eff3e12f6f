#pragma once
// Calls a function once after a delay in game time, as a routine on a host component; the
// call is dropped when the host is deactivated or destroyed first.

#include <functional>

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik::SystemUtilities {

RoutineHandle Invoke(Component& host, std::function<void()> f, float delay);
Routine InvokeRoutine(std::function<void()> f, float delay);

}  // namespace slamvik::SystemUtilities
