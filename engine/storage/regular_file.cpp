/*
 * Checks a path before and after opening it, then reads the file up to a byte cap. Read reports
 * its outcome as a ReadResult: Refuse builds the failures, with empty text, and FromStatError
 * sorts an errno into a status.
 */
#include "engine/storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::RegularFile {

namespace {
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

ReadResult Refuse(Status status, std::string reason) {
  ReadResult r;
  r.status = status;
  r.reason = std::move(reason);
  return r;
}

ReadResult FromStatError(const std::filesystem::path& path, int error) {
  if (error == ELOOP) return Refuse(Status::NotRegular, "a symbolic link loop");
  if (error == ENOENT || error == ENOTDIR) {
    // stat() follows links and lstat() does not, so success here means the name exists but its
    // target is missing.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0) return Refuse(Status::NotRegular, "a link to nothing");
    return Refuse(Status::Missing, {});
  }
  return Refuse(Status::Unreadable, std::strerror(error));
}
}  // namespace

bool Present(const std::filesystem::path& path) {
  struct stat link {};
  return ::lstat(path.c_str(), &link) == 0;
}

ReadResult Read(const std::filesystem::path& path, size_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FromStatError(path, errno);
  if (!S_ISREG(info.st_mode)) return Refuse(Status::NotRegular, KindOf(info.st_mode));
  auto tooLarge = [&] { return Refuse(Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes"); };
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();
  // Non-blocking and checked again once open: the name may have been swapped for a FIFO.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return FromStatError(path, errno);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Refuse(Status::NotRegular, KindOf(info.st_mode));
  }
  ReadResult r;
  r.status = Status::Ok;
  // Sized from fstat, then grown only when full. With a cap of 10 and a 10-byte file, the buffer
  // becomes 11: a zero read ends at 10 and is accepted, while an eleventh byte proves the file too
  // large.
  r.text.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  for (;;) {
    if (done == r.text.size()) {
      if (done > maxBytes) break;
      r.text.resize(std::min(done + 4096, maxBytes + 1));  // the file may have grown
      if (done == r.text.size()) break;
    }
    ssize_t n = ::read(fd, r.text.data() + done, r.text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before close() can change errno.
      int error = errno;
      ::close(fd);
      return Refuse(Status::Unreadable, std::strerror(error));
    }
    // End of file; a file that shrank meanwhile gives the shorter text.
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  r.text.resize(done);
  if (done > maxBytes) return tooLarge();
  return r;
}

}  // namespace engine::RegularFile
