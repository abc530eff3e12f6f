/*
 * Parses the command line, ends with code 2 on a bad one or 0 after printing the help, and
 * otherwise returns what RunGame returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  slamvik::ParseResult parsed = slamvik::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "slamvik: %s; %s\n", parsed.error.c_str(), slamvik::Usage().c_str());
    return 2;
  }
  slamvik::CommandLine options = *parsed.options;
  if (options.help) {
    std::printf("%s", slamvik::Help().c_str());
    return 0;
  }
  // Has to be settled before RunGame, which is handed the changed options.
  if (!options.headless && !slamvik::DisplayAvailable()) {
    options.headless = true;
    std::printf("%s\n", slamvik::HeadlessNotice(options.script.has_value()).c_str());
  }
  return slamvik::RunGame(options);
}
