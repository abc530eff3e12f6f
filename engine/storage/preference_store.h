#pragma once
// The key-value preference store: whole numbers, real numbers and texts by key, kept in one
// file. Changes live in memory until Save(), which rewrites the file atomically. A file that
// cannot be read starts the store empty; the broken file is renamed aside (never deleted) so
// nothing the user had is lost. Reading a key as another type than it was stored gives the
// fallback, as an absent key does.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore final {
 public:
  // Loads `file` if it exists.
  explicit PreferenceStore(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file when something changed since the last load or save. False when the
  // write failed (logged); the changes then stay in memory for the next try.
  bool Save();
  bool dirty() const { return dirty_; }
  size_t size() const { return values_.size(); }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void SetAside(const std::string& reason);
  std::string Serialize() const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

// The app's store: "preferences.json" in the data folder, opened on first use and reopened
// when the data folder changes (tests give each case its own; unsaved changes of the old
// folder are dropped then).
namespace Preferences {
PreferenceStore& Store();
inline constexpr std::string_view FileName = "preferences.json";
// Forgets what is in memory and reads the file again, as a restart of the app would.
void Reload();

inline bool HasKey(std::string_view key) { return Store().HasKey(key); }
inline int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
inline float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
inline std::string GetString(std::string_view key, std::string_view fallback = {}) {
  return Store().GetString(key, fallback);
}
inline void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
inline void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
inline void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
inline void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
inline void DeleteAll() { Store().DeleteAll(); }
inline bool Save() { return Store().Save(); }
}  // namespace Preferences

}  // namespace engine
