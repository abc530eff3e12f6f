// slamvik-server --port P --db FILE [--seed FILE] [--host ADDRESS]: the game server as a
// program. It answers until it is stopped (a signal ends it; the store commits every change
// as it is made).

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/culture/number_format.h"
#include "engine/json/json_record.h"
#include "server/game_server.h"

namespace {
// Gives main its exit code for a bad command line, 2; a failed start or seed exits with 1.
int Usage(const char* why) {
  std::fprintf(stderr, "slamvik-server: %s\nusage: slamvik-server --port P --db FILE [--seed FILE] [--host ADDRESS]\n",
               why);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  slamvik::server::ServerOptions options;
  std::string seedFile;
  bool portGiven = false;
  // Options come in name and value pairs, and each round consumes both. The value is checked for
  // first, so a last word standing alone is reported as lacking one even if its name is unknown.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage(("'" + arg + "' needs a value").c_str());
    std::string value = argv[++i];
    if (arg == "--port") {
      auto port = engine::Culture::ParseInt(value);
      // Port 0, which would mean any free port to GameServer, is refused here.
      if (!port || *port < 1 || *port > 65535) return Usage("--port takes 1 to 65535");
      options.port = *port;
      portGiven = true;
    } else if (arg == "--db") {
      options.databaseFile = value;
    } else if (arg == "--seed") {
      seedFile = value;
    } else if (arg == "--host") {
      options.host = value;
    } else {
      return Usage(("unknown option '" + arg + "'").c_str());
    }
  }
  if (!portGiven || options.databaseFile.empty()) return Usage("--port and --db are needed");
  std::string error;
  auto server = slamvik::server::GameServer::Start(options, &error);
  if (!server) {
    std::fprintf(stderr, "slamvik-server: %s\n", error.c_str());
    return 1;
  }
  // Seeding needs the store that Start opened, so the server is already answering by now; requests
  // that use the store wait on its lock while the seed is written.
  if (!seedFile.empty()) {
    std::ifstream in(seedFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that did not open is not parsed, and its own message is set below.
    auto seed = in ? engine::ParseJson(text.str(), &error) : std::nullopt;
    if (!in) error = "cannot read " + seedFile;
    if (!seed || !server->store().Seed(*seed, &error)) {
      std::fprintf(stderr, "slamvik-server: the seed %s: %s\n", seedFile.c_str(), error.c_str());
      return 1;
    }
  }
  std::printf("game server: listening at %s\n", server->url().c_str());
  // Output to a pipe is buffered, and Wait() blocks, so without the flush a program waiting for
  // this line would not see it.
  std::fflush(stdout);
  server->Wait();
  return 0;
}
