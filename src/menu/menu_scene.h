#pragma once
#include "src/shell/scene_names.h"
#include "src/slamvik.h"

namespace slamvik {

inline constexpr const char* MenuSceneLayout = "UI/Menu/MenuScene";
// Built on the transition overlay of the menu scene.
inline constexpr const char* LoginButtonsLayout = "UI/Login/LoginButtons";

// Registers "Menu" as build scene 0, and the menu's behaviours for its layouts.
void RegisterMenuScene();

}  // namespace slamvik
