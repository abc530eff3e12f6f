#pragma once
// Keeping a damaged file: a copy beside it, "<name>.unreadable-<yyyyMMdd-HHmmss>", made before
// anything could replace the file, so what the user had is never lost. Only the newest few
// copies of each file are kept, so a file damaged at every start does not fill the disk.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::SetAside {

inline constexpr const char* Mark = ".unreadable-";
inline constexpr int KeptCopies = 3;

// The copy's path, or nothing (with `error` filled) when the copy could not be made. Only
// regular files are copied. Older copies beyond KeptCopies are removed.
std::optional<std::filesystem::path> Copy(const std::filesystem::path& file, std::string* error = nullptr);
bool IsCopy(const std::filesystem::path& path);

}  // namespace engine::SetAside
