#pragma once
// Raised by the pack-opening popup (src/menu) each time a popup has closed, so that what
// stands below the menu, such as the shoot-out waiting for its claim to be shown, hears it.

#include "engine/core/event.h"
#include "src/slamvik.h"

namespace slamvik {

inline Event<> PackPopupClosed;

}  // namespace slamvik
