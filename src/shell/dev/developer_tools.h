#pragma once
// The developer tools of development builds: the tester panel in the main menu (F2), the
// win/lose shortcut in the match, and the scenes "DevThrowTest", "DevStressTest" and
// "DevMatchmaking" (started with --scene), each with its on-screen log. A release build
// registers none of it.

namespace slamvik {

inline constexpr const char* TesterPanelLayout = "UI/Debug/TesterPanel";
inline constexpr const char* GameSimulatorLayout = "UI/Debug/GameSimulator";
inline constexpr const char* DevThrowTestScene = "DevThrowTest";
inline constexpr const char* DevStressTestScene = "DevStressTest";
inline constexpr const char* DevMatchmakingScene = "DevMatchmaking";

// The tools' layout types. Part of RegisterDeveloperTools; tests that build the layouts call it.
void RegisterDeveloperToolTypes();
// Call after the game's scenes are registered: places the tools in "Menu" and "Gamescene" and
// registers the development scenes.
void RegisterDeveloperTools();

}  // namespace slamvik
