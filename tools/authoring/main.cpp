/*
 * Runs the authoring command named by the first word, passing on the words after it, and returns
 * its exit code; no word or an unknown one prints the usage.
 */
#include <cstdio>

#include "tools/authoring/authoring.h"

int main(int argc, char** argv) {
  using namespace slamvik::authoring;
  Args args(argv + 1, argv + argc);
  if (args.empty()) return Usage("a command is needed");
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "capture") return Capture(args);
  if (command == "check-players") return CheckPlayers(args);
  if (command == "sfx-buttons") return SfxButtons(args);
  if (command == "prototype") return Prototype(args);
  return Usage("unknown command '" + command + "'");
}
