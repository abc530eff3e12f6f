#pragma once
// Runs the game: sets the engine up from the options, loads the first scene and loops.

#include "app/command_line.h"

namespace slamvik {

// Returns the process exit code.
int RunGame(const CommandLine& options);

}  // namespace slamvik
