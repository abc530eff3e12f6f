#pragma once
// The executable's options.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slamvik {

// A headless frame is at least a millisecond (shorter ones never let a match end in a run's
// time) and at most a second.
inline constexpr float MinFrameTime = 0.001f;
inline constexpr float MaxFrameTime = 1.0f;
// A script is a few hundred lines.
inline constexpr size_t MaxScriptBytes = 1u << 20;

struct CommandLine {
  bool headless = false;
  bool headlessAsked = false;
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::optional<int> frames;
  float frameTime = 1.0f / 60.0f;  // headless frames are this long, in real seconds
  std::optional<std::string> screenshot;
  // Base address of the game server (http or https); empty: the game's built-in one.
  std::string serverUrl;
  // Address of the IP-to-country service; empty: no look-up.
  std::string geoUrl;
  // A file of timed button presses for the user's side (see app/input_script.h).
  std::optional<std::string> script;
  // The quick match's team size (1 to 6); the profile's stored choice when absent.
  std::optional<int> playersPerTeam;
  // Development builds: the scene to start at (the widget gallery) instead of the menu.
  std::optional<std::string> scene;
  // How reward adverts end: complete, skip, fail or none (never loaded).
  std::string adverts = "complete";
  // --clock "YYYY-MM-DD HH:MM": the run's clock starts at that local time (app/clock_option.h).
  std::optional<std::string> clock;
  bool help = false;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// The usage line, then each option and the controls.
std::string Help();
// The one line a run without a display (and without --headless) prints before it plays.
std::string HeadlessNotice(bool scripted);
// $XDG_DATA_HOME/slamvik, else ~/.local/share/slamvik.
std::string DefaultDataDir();
bool DisplayAvailable();

}  // namespace slamvik
