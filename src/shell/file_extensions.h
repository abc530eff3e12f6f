#pragma once
// Whether another holder keeps a file locked.

#include <filesystem>

namespace slamvik::FileExtensions {

// True when the file cannot be opened for reading, or another holder has an exclusive or
// shared advisory lock on it. Permission failures throw std::filesystem::filesystem_error,
// as they are not a lock.
bool IsFileLocked(const std::filesystem::path& file);

}  // namespace slamvik::FileExtensions
