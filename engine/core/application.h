#pragma once
// The application as the game sees it: data folder, build flags, platform, focus and pause.

#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

namespace Application {
const std::string& persistentDataPath();
void SetPersistentDataPath(std::string path);
// Built with SLAMVIK_DEVELOPMENT.
bool isDevelopmentBuild();
// Always Desktop. Code that branches by phone system takes the Android branch.
RuntimePlatform platform();
inline bool isMobilePlatform() { return false; }
const std::string& version();
bool isHeadless();
void SetHeadless(bool headless);
int targetFrameRate();
void SetTargetFrameRate(int fps);

bool isFocused();
bool isPaused();
// Raise OnApplicationFocus / OnApplicationPause on every component (window events or tests).
void SetFocus(bool focused);
void SetPaused(bool paused);
// Asks the main loop to stop after this frame; OnApplicationQuit runs at shutdown.
void Quit();
bool quitRequested();
void ResetQuit();
}  // namespace Application

}  // namespace engine
