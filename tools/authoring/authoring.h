#pragma once
// slamvik-authoring: the authors' tools, outside the game. Each command is one function; main
// picks it from the first word.
//
//   capture --clip C --target T [--fps N] [--cell WxH] --out DIR   a clip into two atlases
//   check-players --out DIR                                         a picture of each player
//   sfx-buttons LAYOUT                                              buttons wired to the sound
//   prototype [--frames N] [--screenshot FILE]                      the two-button motor scene

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace slamvik::authoring {

using Args = std::vector<std::string>;

// Exit codes: 0 done, 1 the work failed, 2 the command line is wrong.
int Capture(const Args& args);
int CheckPlayers(const Args& args);
int SfxButtons(const Args& args);
int Prototype(const Args& args);

// A headless runtime drawing offscreen into `width` x `height`, with the game's content roots.
struct OffscreenRuntime {
  OffscreenRuntime(int width, int height);
  ~OffscreenRuntime();
  engine::Runtime runtime;
  engine::RenderSystem* render = nullptr;
};

// The value after `flag`, or nothing; `missing` is set when the flag has no value.
std::optional<std::string> Option(const Args& args, const std::string& flag, bool& missing);
int Usage(const std::string& why);

}  // namespace slamvik::authoring
