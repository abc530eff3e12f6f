/*
 * Answers questions about the machine from the environment, the preference store and Linux system
 * files, and hands web addresses to the browser. Figures that cannot be read fall back to a plain
 * value such as 0 instead of failing. The graphics figures, the given identifier and the list of
 * opened addresses live in function-local statics, made on first use and kept for the whole run.
 */
#include "engine/device/device_info.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/crypto/guid.h"
#include "engine/storage/preference_store.h"

extern char** environ;

namespace engine::Device {

namespace {
GraphicsFigures& Graphics() {
  static GraphicsFigures g;
  return g;
}
std::vector<std::string>& Opened() {
  static std::vector<std::string> v;
  return v;
}

// Returns what follows the prefix; a file that cannot be opened gives the same empty result as one
// without such a line.
std::string FirstLineStartingWith(const char* file, std::string_view prefix) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  return {};
}
}  // namespace

namespace {
std::optional<std::string>& GivenIdentifier() {
  static std::optional<std::string> id;
  return id;
}
}  // namespace

void SetUniqueIdentifier(std::optional<std::string> id) { GivenIdentifier() = std::move(id); }

std::string uniqueIdentifier() {
  // The order decides who wins: an id set in code, then the environment, then the stored one, and
  // only then a new GUID. An id set to "" still counts, whereas an empty environment variable does
  // not.
  if (GivenIdentifier()) return *GivenIdentifier();
  // A phone's id is its own; a test's runs of the executable may give the machine one.
  if (const char* given = std::getenv(UniqueIdVariable); given && *given) return given;
  std::string id = Preferences::GetString(UniqueIdKey);
  if (!id.empty()) return id;
  id = Crypto::NewGuid();
  Preferences::SetString(UniqueIdKey, id);
  if (!Preferences::Save()) Log::Error("Device: the new device id could not be stored; it will change next run");
  return id;
}

std::string operatingSystem() {
  utsname u{};
  std::string text = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
  std::string pretty = FirstLineStartingWith("/etc/os-release", "PRETTY_NAME=");
  // The value is usually quoted; the size test keeps a lone quote from passing as both the opening
  // and the closing one.
  if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"') pretty = pretty.substr(1, pretty.size() - 2);
  if (!pretty.empty()) text += " (" + pretty + ")";
  return text;
}

// hardware_concurrency() may return 0 when the count is unknown, so callers get at least 1.
int processorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int processorFrequencyMHz() {
  std::ifstream maxFreq("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  long khz = 0;
  // The kernel reports kHz here: 3600000 becomes 3600.
  if (maxFreq >> khz && khz > 0) return static_cast<int>(khz / 1000);
  std::string mhz = FirstLineStartingWith("/proc/cpuinfo", "cpu MHz");
  size_t colon = mhz.find(':');
  if (colon == std::string::npos) return 0;
  // from_chars does not skip leading blanks, so the number's first character has to be found
  // first. If parsing fails, value stays 0.
  size_t start = mhz.find_first_not_of(' ', colon + 1);
  double value = 0;
  if (start == std::string::npos) return 0;
  std::from_chars(mhz.data() + start, mhz.data() + mhz.size(), value);
  return static_cast<int>(value);
}

int systemMemoryMB() {
  long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Widened before multiplying so the byte count fits: 4194304 pages of 4096 bytes give 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

const GraphicsFigures& graphics() { return Graphics(); }
void SetGraphics(GraphicsFigures figures) { Graphics() = figures; }

bool OpenURL(std::string_view url) {
  std::string u(url);
  std::string shown = u.substr(0, u.find('?'));  // the query may carry data; keep it out of the log
  if (u.rfind("https://", 0) != 0 && u.rfind("http://", 0) != 0) {
    Log::Error("Open URL: refused '" + shown + "' (only http and https addresses are opened)");
    return false;
  }
  // Recorded before any attempt to open it, so headless runs and failed browser starts are listed
  // too; both also return true.
  Opened().push_back(u);
  if (Application::isHeadless()) {
    Log::Info("Open URL (headless, not opened): " + shown);
    return true;
  }
  // Started without a shell, so nothing in the address can become a command.
  const char* argv[] = {"xdg-open", u.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    Log::Warning("Open URL: no browser could be started for " + shown);
    return true;
  }
  // The pid is captured by value because the detached thread outlives this call. Without the wait,
  // the finished child would remain a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap it, never block the game
  return true;
}

const std::vector<std::string>& openedURLs() { return Opened(); }
void ClearOpenedURLs() { Opened().clear(); }

}  // namespace engine::Device
