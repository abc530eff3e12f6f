#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {

namespace DataFolder {
std::filesystem::path root() { return std::filesystem::path(Application::persistentDataPath()); }

std::optional<std::filesystem::path> Resolve(std::string_view name) {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::filesystem::path rel = std::filesystem::path(name).lexically_normal();
  bool escapes = name.empty() || rel.is_absolute() || rel.has_root_name();
  for (const auto& part : rel)
    if (part == "..") escapes = true;
  if (escapes) {
    Log::Error(Log::Text("Data folder: refused the file name '", name, "'"));
    return std::nullopt;
  }
  return root() / rel;
}

bool Exists(std::string_view name) {
  auto p = Resolve(name);
  std::error_code ec;
  return p && std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::string> Read(std::string_view name) {
  auto p = Resolve(name);
  if (!p) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*p, ec)) return std::nullopt;
  std::string error;
  auto text = AtomicFile::Read(*p, &error);
  if (!text) Log::Error("Data folder: " + error);
  return text;
}

bool Write(std::string_view name, std::string_view data) {
  auto p = Resolve(name);
  if (!p) return false;
  std::string error;
  if (AtomicFile::Write(*p, data, &error)) return true;
  Log::Error("Data folder: " + error);
  return false;
}

namespace {
// The line at the end of a regular file, in one write: the lines already there are never
// touched, so a log costs the same at any length. Not flushed to the disk: a lost last line
// is no loss to a log. False (nothing written) when the name is not a plain regular file;
// a link, FIFO or device is never opened for writing through. A new file is made here too.
bool AppendInPlace(const std::filesystem::path& path, std::string_view line) {
  struct stat info {};
  int flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return false;
    flags |= O_CREAT | O_EXCL;  // a new log, owner-only as every file of the folder
  } else if (!S_ISREG(info.st_mode)) {
    return false;
  }
  int fd = ::open(path.c_str(), flags, 0600);
  if (fd < 0) return false;
  bool appended = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // A last line cut short (a crash in its write) keeps its own line.
    char last = '\n';
    if (info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) != 1) last = '\n';
    std::string text;
    text.reserve(line.size() + 2);
    if (last != '\n') text += '\n';
    text.append(line);
    text += '\n';
    appended = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (!appended && ::ftruncate(fd, info.st_size) != 0)
      Log::Error("Data folder: cannot undo a short append to '" + path.string() + "'");
  }
  ::close(fd);
  return appended;
}
}  // namespace

bool AppendLine(std::string_view name, std::string_view line) {
  auto p = Resolve(name);
  if (!p) return false;
  if (AppendInPlace(*p, line)) return true;
  // Not a plain regular file (or no folder yet): written whole, atomically, which puts a
  // regular file in place of whatever had the name.
  std::string text = Read(name).value_or(std::string());
  if (!text.empty() && text.back() != '\n') text += '\n';
  text.append(line);
  text += '\n';
  return Write(name, text);
}

bool Delete(std::string_view name) {
  auto p = Resolve(name);
  if (!p) return false;
  std::error_code ec;
  std::filesystem::remove(*p, ec);
  if (ec) {
    Log::Error(Log::Text("Data folder: cannot delete '", p->string(), "': ", ec.message()));
    return false;
  }
  return true;
}

std::vector<std::string> List() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root(), ec)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || AtomicFile::IsTemporaryPath(entry.path())) continue;
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace DataFolder

}  // namespace engine
