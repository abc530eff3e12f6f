#pragma once
#include "src/shell/scene_names.h"
#include "src/slamvik.h"

namespace slamvik {

inline constexpr const char* MenuSceneLayout = "UI/Menu/MenuScene";

// Registers "Menu" as build scene 0, and the menu's behaviours for its layouts.
void RegisterMenuScene();

}  // namespace slamvik
