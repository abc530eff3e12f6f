#include "src/shell/file_extensions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace slamvik::FileExtensions {

bool IsFileLocked(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM)
      throw std::filesystem::filesystem_error("IsFileLocked", file, std::error_code(errno, std::generic_category()));
    return true;
  }
  // "No sharing" on this platform: an exclusive lock that fails while anyone else holds one.
  bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (!locked) ::flock(fd, LOCK_UN);
  if (::close(fd) != 0) return true;
  return locked;
}

}  // namespace slamvik::FileExtensions
