#pragma once
// What the game may ask of the machine it runs on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Device {

// Made once (a GUID) and kept in the preference store under UniqueIdKey, so the user's
// identity, and with it the server profile, stays the same from run to run.
std::string uniqueIdentifier();
inline constexpr std::string_view UniqueIdKey = "deviceUniqueIdentifier";
// When set in the environment, the machine's id.
inline constexpr const char* UniqueIdVariable = "SLAMVIK_DEVICE_ID";
// Makes uniqueIdentifier() answer `id` as a device would (a phone may give "" or "n/a");
// nothing puts the stored one back. Reset with the process state.
void SetUniqueIdentifier(std::optional<std::string> id);

// "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))" and the like.
std::string operatingSystem();
int processorCount();
// The processor's top frequency in MHz; 0 when the system does not tell.
int processorFrequencyMHz();
int systemMemoryMB();

// Graphics figures. The software renderer has no card to ask, so these are settings with
// stand-in defaults (512 MB, shader level 30, not multi-threaded) that a renderer may set.
struct GraphicsFigures {
  int memoryMB = 512;
  int shaderLevel = 30;
  bool multiThreaded = false;
};
const GraphicsFigures& graphics();
void SetGraphics(GraphicsFigures figures);

// Opens a web address in the user's browser; in headless runs it is logged, not opened.
// Only http and https addresses are opened; others are refused (logged). Returns whether
// the address was taken.
bool OpenURL(std::string_view url);
// Every address taken, in order (tests).
const std::vector<std::string>& openedURLs();
void ClearOpenedURLs();

}  // namespace engine::Device
