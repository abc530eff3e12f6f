#include "engine/storage/data_folder.h"

#include <algorithm>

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

bool AppendLine(std::string_view name, std::string_view line) {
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
