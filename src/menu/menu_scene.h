#pragma once
#include "src/shell/utility_player_prefs.h"
#include "src/slamvik.h"

namespace slamvik {

inline constexpr const char* MenuSceneName = Utility_PlayerPrefs::MENU_SCENE;

// Registers "Menu" as build scene 0.
void RegisterMenuScene();

}  // namespace slamvik
