#pragma once
#include "src/shell/scene_names.h"
#include "src/slamvik.h"

namespace slamvik {

// Registers "Menu" as build scene 0.
void RegisterMenuScene();

}  // namespace slamvik
