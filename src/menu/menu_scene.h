#pragma once
#include "src/slamvik.h"

namespace slamvik {

inline constexpr const char* MenuSceneName = "Menu";

// Registers "Menu" as build scene 0.
void RegisterMenuScene();

}  // namespace slamvik
