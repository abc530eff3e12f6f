#pragma once
// Registers the menu's behaviours by class name, so layout files can name them.

namespace slamvik {

void RegisterMenuLayoutBehaviours();

}  // namespace slamvik
