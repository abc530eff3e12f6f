/*
 * Turns the argument list into a CommandLine, or into one error message. ParseCommandLine walks
 * the arguments once from left to right, and the first bad one ends the parse. Each option fetches
 * its value through a shared helper, checks it with the small parsers above or the option modules,
 * and only then stores it. The rest supplies the help texts and reads the environment for the
 * default data folder and for signs of a display.
 */
#include "app/command_line.h"

#include <cstdlib>

#include "app/advert_option.h"
#include "app/clock_option.h"
#include "engine/core/log.h"
#include "engine/storage/regular_file.h"
#include "src/slamvik.h"

namespace slamvik {

namespace {
bool IsLoopbackHttpAddress(const std::string& url) {
  std::string rest = url.substr(7);
  std::string host = rest.substr(0, rest.find_first_of("/?#"));
  // The bracketed form comes before the cut at the first colon, because the address itself
  // contains colons. Only the end or a port's colon may follow the bracket.
  if (host.rfind("[::1]", 0) == 0) return host.size() == 5 || host[5] == ':';
  host = host.substr(0, host.find(':'));
  // Requiring digits and dots alone keeps a name such as "127.example" from passing as a 127.x
  // address.
  bool dotted = !host.empty() && host.find_first_not_of("0123456789.") == std::string::npos;
  return host == "localhost" || (dotted && host.rfind("127.", 0) == 0);
}
}  // namespace

namespace {
// Accepts a decimal number only if it uses up the whole text, so "12x" fails; `out` keeps its old
// value on failure. Empty text is refused first because strtoll would stop at the terminator and
// look like a valid 0.
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an older error would otherwise refuse a
  // good number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}
// Follows ParseInt's whole-text rule but does not check the range: "1e99" comes back as infinity
// and "nan" is accepted, so the caller's bounds must deal with both.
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
         "[--screenshot PATH] [--server-url URL] [--geo-url URL] [--script FILE] [--players-per-team N] "
         "[--adverts complete|skip|fail|none] [--clock \"YYYY-MM-DD HH:MM\"]"
#if SLAMVIK_DEVELOPMENT
         " [--scene NAME]"
#endif
         " [--help]";
}

// The ranges and defaults quoted here are plain text, so a changed limit in ParseCommandLine or
// default in CommandLine must be changed here by hand too.
std::string Help() {
  return Usage() +
         "\n\n"
         "Plays a quick league match, the user's side on the left against the computer's.\n\n"
         "Options:\n"
         "  --headless             no window and no audio device; the default when no display is found.\n"
         "                         Without --script the computer plays both sides.\n"
         "  --data-dir DIR         the app's data folder (profile, preferences); default\n"
         "                         $XDG_DATA_HOME/slamvik, else ~/.local/share/slamvik\n"
         "  --seed N               seeds the random generator (otherwise seeded from the clock)\n"
         "  --frames N             stops after N frames and prints the score so far\n"
         "  --frame-time SECONDS   the length of each headless frame, in (0, 1]; default 1/60\n"
         "  --screenshot PATH      writes the last frame to a PNG file (every frame is then drawn)\n"
         "  --server-url URL       base address of the game server (http:// or https://)\n"
         "  --geo-url URL          address of the IP-to-country service (none: no look-up)\n"
         "  --script FILE          a script (docs/scripts.md): timed presses of the user's buttons,\n"
         "                         <seconds> <left|right|throw> <down|up> or kickoff, and interface\n"
         "                         lines (tap, wait, screenshot, check); # starts a comment\n"
         "  --players-per-team N   the team size of the match, 1 to 6 (default 1)\n"
         "  --adverts END          how reward adverts end: complete (default), skip, fail, or none\n"
         "                         (no advert ever loads)\n"
         "  --clock TIME           the clock starts at that local time (\"YYYY-MM-DD HH:MM\") and moves\n"
         "                         with the frames; scripts move it with 'clock +N' (m, h, d)\n"
         "  --help, -h             prints this text\n\n"
         "Controls (in a window):\n"
         "  left arrow or A        hop left\n"
         "  right arrow or D       hop right\n"
         "  up arrow or W          hold to charge a throw, let go to throw; let go inside the gauge's\n"
         "                         green window for a good shot, on its white line for a perfect one\n"
         "  the on-screen buttons do the same\n";
}

std::string HeadlessNotice(bool scripted) {
  return std::string("slamvik: no display found: playing headless, ") +
         (scripted ? "the script on the user's side" : "the computer on both sides");
}

// A variable that is set but empty counts as unset, which avoids a path such as "/slamvik" at the
// root. With neither variable the folder is relative to the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/slamvik";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/slamvik";
  return "./slamvik-data";
}

// Looks only at the environment, for X11 or Wayland; it does not try to connect.
bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// A repeated option overwrites its earlier value. --help does not stop the walk, so a bad option
// after it still gives an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine o;
  // A value that is itself an option ("--data-dir --headless") is a missing value, never a
  // folder or file named like an option.
  std::string refused;
  // Advances `i` only when a value is taken, so the loop's own ++i then lands on the next option.
  // Only a leading "--" is refused: in "--seed -5" the value passes here and fails the option's
  // own n < 0 check.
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
    // The helper's more exact message, when there is one, wins over the option's general reason.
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
      // The upper bound also keeps the cast to int below from overflowing.
      if (!value(i, a, v) || !ParseInt(v, n) || n < 0 || n > 100'000'000)
        return refuse("--frames needs a whole number >= 0");
      o.frames = static_cast<int>(n);
    } else if (a == "--frame-time") {
      float f = 0;
      // Written as !(f >= MinFrameTime) because each comparison with NaN is false; f <
      // MinFrameTime would let "nan" through.
      if (!value(i, a, v) || !ParseFloat(v, f) || !(f >= MinFrameTime) || f > MaxFrameTime)
        return refuse("--frame-time needs seconds from 0.001 to 1");
      o.frameTime = f;
    } else if (a == "--screenshot") {
      if (!value(i, a, v) || v.empty()) return refuse("--screenshot needs a file path");
      o.screenshot = v;
    } else if (a == "--server-url") {
      if (!value(i, a, v) || (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0))
        return refuse("--server-url needs an http:// or https:// address");
      // Plain http carries the device id, the account's only key, unprotected: loopback only.
      if (v.rfind("http://", 0) == 0 && !IsLoopbackHttpAddress(v))
        return refuse("--server-url takes plain http:// only for a loopback address (127.0.0.1, localhost, [::1])");
      if (!v.empty() && v.back() != '/') v += '/';
      o.serverUrl = v;
    } else if (a == "--geo-url") {
      // The look-up sends nothing of the user's, so any http or https address will do.
      if (!value(i, a, v) || (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0))
        return refuse("--geo-url needs an http:// or https:// address");
      o.geoUrl = v;
    } else if (a == "--script") {
      if (!value(i, a, v) || v.empty()) return refuse("--script needs a file path");
      // Checked here so a FIFO, a device or a huge file never reaches the reader.
      RegularFile::ReadResult script = RegularFile::Read(v, MaxScriptBytes);
      // Only the path is kept from this read. An empty reason in a failed result is reported as a
      // missing file.
      if (!script.ok())
        return refuse("--script needs a readable file of at most " + std::to_string(MaxScriptBytes) + " bytes; '" +
                      Log::Cut(v) + "' is " + (script.reason.empty() ? "missing" : script.reason));
      o.script = v;
    } else if (a == "--players-per-team") {
      if (!value(i, a, v) || !ParseInt(v, n) || n < 1 || n > 6)
        return refuse("--players-per-team needs a whole number from 1 to 6");
      o.playersPerTeam = static_cast<int>(n);
    } else if (a == "--adverts") {
      if (!value(i, a, v) || !IsAdvertsOption(v)) return refuse("--adverts needs complete, skip, fail or none");
      o.adverts = v;
    } else if (a == "--clock") {
      if (!value(i, a, v) || !ParseClockOption(v)) return refuse("--clock needs a local time \"YYYY-MM-DD HH:MM\"");
      o.clock = v;
#if SLAMVIK_DEVELOPMENT
    } else if (a == "--scene") {
      if (!value(i, a, v) || v.empty()) return {std::nullopt, "--scene needs a scene name"};
      o.scene = v;
#endif
    } else {
      // Stray words without dashes end up here too, since there are no positional arguments.
      return refuse("unknown option '" + Log::Cut(a) + "'");
    }
  }
  // Filled in after the loop, so the environment is consulted only when no --data-dir was given.
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return {o, {}};
}

}  // namespace slamvik
