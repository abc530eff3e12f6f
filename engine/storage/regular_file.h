#pragma once
// Bounded reads of files that come from a user's disk. Only a regular file is read (a link
// is followed to one); a directory, a FIFO, a device, a dangling or looping link is refused
// without being opened for reading, so a read never blocks or grows without end. A file
// above the cap is refused before its bytes are read.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::RegularFile {

enum class Status {
  Ok,          // `text` holds the whole file
  Missing,     // nothing by that name
  NotRegular,  // a directory, FIFO, device, socket, dangling or looping link
  TooLarge,    // larger than the cap
  Unreadable,  // no permission or an input/output error
};

struct ReadResult {
  Status status = Status::Missing;
  std::string text;
  std::string reason;  // why it was refused; empty when Ok or Missing
  bool ok() const { return status == Status::Ok; }
};

ReadResult Read(const std::filesystem::path& path, size_t maxBytes);

// True when something (of any kind, a dangling link too) has that name.
bool Present(const std::filesystem::path& path);

}  // namespace engine::RegularFile
