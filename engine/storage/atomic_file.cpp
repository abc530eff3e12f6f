/*
 * Replaces a whole file through a sibling temporary file and reads one back through RegularFile.
 * Write keeps a fixed order: create the folder, fill and flush the temporary file, close it,
 * rename it, then flush the folder. A failure after the temporary file is opened, up to the
 * rename, unlinks it and leaves the target alone. The file-level switches let tests fail or end
 * that sequence, and they apply to the whole process.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/regular_file.h"

namespace engine {

namespace {
std::optional<size_t> g_crashAfter;
std::optional<int> g_crashAfterWrites;
bool g_flush = true;
std::optional<int> g_failWrites;

std::string ErrnoText(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " '" + p.string() + "': " + std::strerror(errno);
}

// Loops because write() may take fewer bytes than asked. With a crash limit of 10 and 25 bytes of
// data, the first chunk is cut to 10 and the next pass exits; a limit of 30 lets the same data
// through.
bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    size_t chunk = data.size() - done;
    if (g_crashAfter) {
      if (done >= *g_crashAfter) _exit(AtomicFile::testing::CrashExitCode);
      chunk = std::min(chunk, *g_crashAfter - done);
    }
    ssize_t n = ::write(fd, data.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // Catches a limit equal to the data size, where the loop ends before its own check.
  if (g_crashAfter && done >= *g_crashAfter) _exit(AtomicFile::testing::CrashExitCode);
  return true;
}

// Makes the rename itself durable; a failure here loses nothing already renamed.
void SyncFolder(const std::filesystem::path& folder) {
  if (!g_flush) return;
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

namespace AtomicFile {
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path) {
  std::filesystem::path t = path;
  // Appends to the full name, so "a.json" gives "a.json.tmp" in the same folder, which keeps the
  // later rename within one file system.
  t += ".tmp";
  return t;
}

bool IsTemporaryPath(const std::filesystem::path& path) { return path.extension() == ".tmp"; }

bool Write(const std::filesystem::path& path, std::string_view data, std::string* error) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  std::error_code ec;
  std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail("cannot create the folder '" + folder.string() + "': " + ec.message());
  }
  const std::filesystem::path temp = TemporaryPathOf(path);
  if (g_failWrites) {
    errno = *g_failWrites;
    return fail(ErrnoText("cannot write", temp));
  }
  // Owner-only: the data folder holds the user's profile.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(ErrnoText("cannot create", temp));
  // Flushed before the rename; otherwise a power loss could leave the target's name on data that
  // never reached the disk.
  if (!WriteAll(fd, data) || (g_flush && ::fsync(fd) != 0)) {
    // Taken first, since close() and unlink() may change errno.
    std::string text = ErrnoText("cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(text);
  }
  if (::close(fd) != 0) {
    std::string text = ErrnoText("cannot close", temp);
    ::unlink(temp.c_str());
    return fail(text);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::string text = ErrnoText("cannot replace", path);
    ::unlink(temp.c_str());
    return fail(text);
  }
  SyncFolder(folder);
  // Counts only writes already renamed: with 2, the first returns normally and the second ends the
  // process here.
  if (g_crashAfterWrites && --*g_crashAfterWrites <= 0) _exit(AtomicFile::testing::CrashExitCode);
  return true;
}

std::optional<std::string> Read(const std::filesystem::path& path, std::string* error, size_t maxBytes) {
  RegularFile::ReadResult r = RegularFile::Read(path, maxBytes);
  if (r.ok()) return std::move(r.text);
  if (error)
    *error = "cannot read '" + path.string() +
             "': " + (r.status == RegularFile::Status::Missing ? "no such file" : r.reason);
  return std::nullopt;
}

namespace testing {
void CrashAfterBytes(std::optional<size_t> bytes) { g_crashAfter = bytes; }
void CrashAfterWrites(std::optional<int> writes) { g_crashAfterWrites = writes; }
void SetFlushToDisk(bool on) { g_flush = on; }
void FailWrites(std::optional<int> error) { g_failWrites = error; }
}  // namespace testing
}  // namespace AtomicFile

}  // namespace engine
