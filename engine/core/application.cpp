/*
 * Keeps the application's settings and flags in one process-wide state, without locks. Focus and
 * pause changes are stored and then broadcast to the current runtime if there is one, while Quit
 * only raises a flag for the main loop to read.
 */
#include "engine/core/application.h"

#include "engine/core/runtime.h"

#ifndef SLAMVIK_VERSION
#define SLAMVIK_VERSION "0.0.0"
#endif

namespace engine {

namespace {
struct AppState {
  std::string dataPath = ".";
  bool headless = false;
  int targetFrameRate = -1;
  bool focused = true;
  bool paused = false;
  bool quit = false;
};
AppState& State() {
  // Built on first use, so code that runs before main can call these functions.
  static AppState s;
  return s;
}
}  // namespace

namespace Application {
const std::string& persistentDataPath() { return State().dataPath; }
void SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }

bool isDevelopmentBuild() {
#ifdef SLAMVIK_DEVELOPMENT
  return true;
#else
  return false;
#endif
}

RuntimePlatform platform() { return RuntimePlatform::Desktop; }

const std::string& version() {
  static const std::string v = SLAMVIK_VERSION;
  return v;
}

bool isHeadless() { return State().headless; }
void SetHeadless(bool headless) { State().headless = headless; }
int targetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

bool isFocused() { return State().focused; }
bool isPaused() { return State().paused; }

void SetFocus(bool focused) {
  // Repeated values stop here, so components hear only real changes.
  if (State().focused == focused) return;
  // Stored before the broadcast, so a hook that asks isFocused() gets the new value.
  State().focused = focused;
  if (Runtime::HasCurrent()) Runtime::Current().BroadcastFocus(focused);
}

void SetPaused(bool paused) {
  if (State().paused == paused) return;
  State().paused = paused;
  if (Runtime::HasCurrent()) Runtime::Current().BroadcastPause(paused);
}

void Quit() { State().quit = true; }
bool quitRequested() { return State().quit; }
// Restores the flags without a broadcast; data path, headless mode and frame rate are kept.
void ResetQuit() {
  State().quit = false;
  State().paused = false;
  State().focused = true;
}
}  // namespace Application

}  // namespace engine
