#include "app/command_line.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/regular_file.h"
#include "src/slamvik.h"

namespace slamvik {

namespace {
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}
bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (*end != '\0') return false;
  out = v;
  return true;
}
}  // namespace

std::string Usage() {
  return "usage: slamvik [--headless] [--data-dir DIR] [--seed N] [--frames N] [--frame-time SECONDS] "
         "[--screenshot PATH] [--server-url URL] [--script FILE] [--players-per-team N] [--help]";
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/slamvik";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/slamvik";
  return "./slamvik-data";
}

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine o;
  // A value that is itself an option ("--data-dir --headless") is a missing value, never a
  // folder or file named like an option.
  std::string refused;
  auto value = [&](size_t& i, const std::string& flag, std::string& out) -> bool {
    if (i + 1 >= args.size()) return false;
    if (args[i + 1].rfind("--", 0) == 0) {
      refused = flag + " needs a value, not the option '" + Log::Cut(args[i + 1]) + "'";
      return false;
    }
    out = args[++i];
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    long long n = 0;
    auto refuse = [&](std::string reason) -> ParseResult { return {std::nullopt, refused.empty() ? reason : refused}; };
    if (a == "--headless") {
      o.headless = true;
      o.headlessAsked = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(i, a, v) || v.empty()) return refuse("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--seed") {
      if (!value(i, a, v) || !ParseInt(v, n) || n < 0) return refuse("--seed needs a whole number >= 0");
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--frames") {
      if (!value(i, a, v) || !ParseInt(v, n) || n < 0 || n > 100'000'000)
        return refuse("--frames needs a whole number >= 0");
      o.frames = static_cast<int>(n);
    } else if (a == "--frame-time") {
      float f = 0;
      if (!value(i, a, v) || !ParseFloat(v, f) || !(f >= MinFrameTime) || f > MaxFrameTime)
        return refuse("--frame-time needs seconds from 0.001 to 1");
      o.frameTime = f;
    } else if (a == "--screenshot") {
      if (!value(i, a, v) || v.empty()) return refuse("--screenshot needs a file path");
      o.screenshot = v;
    } else if (a == "--server-url") {
      if (!value(i, a, v) || (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0))
        return refuse("--server-url needs an http:// or https:// address");
      o.serverUrl = v;
    } else if (a == "--script") {
      if (!value(i, a, v) || v.empty()) return refuse("--script needs a file path");
      // Checked here so a FIFO, a device or a huge file never reaches the reader.
      RegularFile::ReadResult script = RegularFile::Read(v, MaxScriptBytes);
      if (!script.ok())
        return refuse("--script needs a readable file of at most " + std::to_string(MaxScriptBytes) + " bytes; '" +
                      Log::Cut(v) + "' is " + (script.reason.empty() ? "missing" : script.reason));
      o.script = v;
    } else if (a == "--players-per-team") {
      if (!value(i, a, v) || !ParseInt(v, n) || n < 1 || n > 6)
        return refuse("--players-per-team needs a whole number from 1 to 6");
      o.playersPerTeam = static_cast<int>(n);
    } else {
      return refuse("unknown option '" + Log::Cut(a) + "'");
    }
  }
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return {o, {}};
}

}  // namespace slamvik
