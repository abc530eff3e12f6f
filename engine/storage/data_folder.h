#pragma once
// The app's private data folder (`--data-dir`, Application::persistentDataPath()): whole
// files by name. Names are relative to the folder; a leading "/" is accepted because the game
// writes its names as "/UserProfile.json". A name that would leave the folder (absolute
// after the leading "/", or with "..") is refused with a logged error.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace DataFolder {
std::filesystem::path root();
// The file behind a name, or nothing for a name that would leave the folder.
std::optional<std::filesystem::path> Resolve(std::string_view name);

bool Exists(std::string_view name);
// The whole file, or nothing when it is missing or unreadable (an unreadable file is logged).
std::optional<std::string> Read(std::string_view name);
// Atomic (temporary file, then rename). False, logged, when the write failed.
bool Write(std::string_view name, std::string_view data);
// Adds one line (a newline is appended) at the end of the file, never rewriting the lines
// before it; a file not there yet, or not a regular file, is written whole, atomically. For
// logs: the line is not flushed to the disk.
bool AppendLine(std::string_view name, std::string_view line);
// True when the file is gone afterwards (also when it never existed).
bool Delete(std::string_view name);
// Names of the files directly in the folder, sorted; temporary files are left out.
std::vector<std::string> List();
}  // namespace DataFolder

}  // namespace engine
