#pragma once
// Registers the match presentation's layout behaviours (the head-up display, its options and
// pause panels, the on-screen buttons) under their class names.

namespace slamvik {

void RegisterPresentationLayoutTypes();

}  // namespace slamvik
