/*
 * Keeps a running copy of the engine's log on screen and in a file of its own for this run. Awake
 * subscribes to the engine's messages, and Log trims the screen text and hands the line to Append,
 * which opens the file on first need. Once the file is given up, for a failure or for its size,
 * the screen text still goes on.
 */
#include "src/shell/dev/console_output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/random.h"

namespace slamvik {

namespace fs = std::filesystem;

namespace {
// The last `count` characters of UTF-8 text, never cutting one in two.
std::string LastCharacters(const std::string& text, int count) {
  if (count <= 0) return {};
  size_t start = text.size();
  for (int seen = 0; start > 0 && seen < count;) {
    --start;
    // UTF-8 continuation bytes have the form 10xxxxxx and are stepped over uncounted, so the cut
    // falls on the first byte of a character: a two-byte letter counts as one.
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) ++seen;
  }
  return text.substr(start);
}

bool IsLogFile(const fs::path& p) {
  const std::string name = p.filename().string();
  // Twelve is "log-", four characters and ".txt"; files with other names are never pruned.
  return name.size() == 12 && name.rfind("log-", 0) == 0 && p.extension() == ".txt";
}

// Leaves at most `keep` logs, the newest by their last write.
void PruneLogs(const fs::path& folder, size_t keep) {
  std::error_code ec;
  std::vector<fs::directory_entry> logs;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && IsLogFile(entry.path())) logs.push_back(entry);
  if (logs.size() <= keep) return;
  // Newest first, so the entries from index `keep` on are the oldest. The error_code forms keep a
  // file that vanishes meanwhile from throwing.
  std::sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) {
    std::error_code e1, e2;
    return a.last_write_time(e1) > b.last_write_time(e2);
  });
  for (size_t k = keep; k < logs.size(); ++k) fs::remove(logs[k].path(), ec);
}
}  // namespace

void ConsoleOutput::Awake() {
  DontDestroyOnLoad(&gameObject());
  Listen(engine::Log::OnMessage(), [this](LogLevel level, const std::string& text) { Log(text, {}, level); });
}

void ConsoleOutput::Start() {
  // A line logged before Start may have opened the file already.
  if (filename.empty()) OpenFile();
  if (!filename.empty()) engine::Log::Info("ConsoleOutput: this run's log is " + filename);
}

void ConsoleOutput::Log(const std::string& logString, const std::string&, LogLevel) {
  // Append reports its own failures through the engine's log, which calls back into this method;
  // without the guard that would recurse.
  if (inLog_) return;
  inLog_ = true;
  myLog = LastCharacters(myLog + "\n" + logString, kChars);
  Append(logString);
  if (tmPro) tmPro->SetText(myLog);
  inLog_ = false;
}

bool ConsoleOutput::OpenFile() {
  const fs::path folder = fs::path(Application::persistentDataPath()) / LogFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return false;
  // One fewer than the limit, so that this run's file brings the count to 10 at most.
  PruneLogs(folder, MaxFiles - 1);
  // A number an older log holds is drawn again, so no run appends to another's file.
  for (int attempt = 0; attempt < 100 && filename.empty(); ++attempt) {
    fs::path candidate = folder / ("log-" + std::to_string(Random::Range(1000, 9999)) + ".txt");
    if (!fs::exists(candidate, ec)) filename = candidate.string();
  }
  return !filename.empty();
}

void ConsoleOutput::Append(const std::string& line) {
  if (fileGivenUp_) return;
  if (filename.empty() && !OpenFile()) {
    fileGivenUp_ = true;
    engine::Log::Error("ConsoleOutput: no log file under the data folder's " + std::string(LogFolder));
    return;
  }
  // Room for the closing line is held back: "log truncated" and its line feed take 14 bytes, so
  // ordinary lines may fill 1048562 of the 1048576.
  const bool full = fileBytes_ + line.size() + 1 > MaxFileBytes - (std::char_traits<char>::length(TruncatedLine) + 1);
  std::ofstream out(filename, std::ios::app | std::ios::binary);
  if (out) out << (full ? std::string(TruncatedLine) : line) << '\n';
  // A stream that did not open is false here too, so one test covers opening and writing.
  if (!out) {
    fileGivenUp_ = true;
    engine::Log::Error("ConsoleOutput: cannot write the log file " + filename);
    return;
  }
  fileBytes_ += (full ? std::char_traits<char>::length(TruncatedLine) : line.size()) + 1;
  if (full) fileGivenUp_ = true;
}

}  // namespace slamvik
