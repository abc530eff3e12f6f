/*
 * Keeps typed values in a sorted map and stores them in a JSON file, where each key holds an
 * object with one member naming its type, such as {"int": 5}. Construction loads the file; getters
 * and setters then touch memory alone, and the setters raise the dirty flag that Save checks
 * before it serializes and writes. A file that fails to read or parse goes to SetAside, leaving
 * the map empty. Preferences holds one store for the app and swaps it when the data folder's path
 * changes.
 */
#include "engine/storage/preference_store.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/regular_file.h"

namespace engine {

namespace {
using Json = nlohmann::ordered_json;
constexpr int FormatVersion = 1;
// Far above any settings file; a larger one is damage and is set aside unread.
constexpr size_t MaxFileBytes = 1u << 20;

// Floats are kept as their shortest text, which reads back to the same float; non-finite
// values, which JSON numbers cannot hold, stay text.
Json FloatToJson(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string text(buf, r.ptr);
  if (!std::isfinite(v)) return text;
  // Parsing the short text as a double makes the file show 0.1 for 0.1f; widening the float
  // directly would print 0.10000000149011612.
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}

// Accepts both forms FloatToJson writes. Text must be consumed to its last character, so "inf"
// passes and "1.5x" is rejected.
bool FloatFromJson(const Json& j, float& out) {
  if (j.is_number()) {
    out = static_cast<float>(j.get<double>());
    return true;
  }
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
  values_.clear();
  dirty_ = false;
  // An absent file is the normal first run, not an error. Present also sees a dangling link, which
  // then fails in Read and is set aside.
  if (!RegularFile::Present(file_)) return;
  std::string error;
  auto text = AtomicFile::Read(file_, &error, MaxFileBytes);
  if (!text) {
    SetAside(error);
    return;
  }
  Json doc = Json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
    SetAside("not a preference file");
    return;
  }
  for (auto& [key, entry] : doc["values"].items()) {
    // A malformed entry is skipped on its own and the rest still load. As Serialize writes only
    // the map, the next successful write leaves the skipped ones out.
    if (!entry.is_object() || entry.size() != 1) continue;
    auto it = entry.begin();
    if (it.key() == "int" && it.value().is_number_integer()) {
      auto v = it.value().get<int64_t>();
      // Out-of-range numbers are dropped, not clamped: 3000000000 leaves the key absent, so GetInt
      // gives its fallback.
      if (v >= INT32_MIN && v <= INT32_MAX) values_[key] = static_cast<int>(v);
    } else if (it.key() == "float") {
      float f = 0;
      if (FloatFromJson(it.value(), f)) values_[key] = f;
    } else if (it.key() == "text" && it.value().is_string()) {
      values_[key] = it.value().get<std::string>();
    }
  }
}

void PreferenceStore::SetAside(const std::string& reason) {
  DateTime now = Clock::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                now.minute(), now.second());
  std::filesystem::path aside = file_;
  aside += std::string(".broken-") + stamp;
  std::error_code ec;
  // Never overwrite an earlier broken copy.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = file_;
    aside += std::string(".broken-") + stamp + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec)
    Log::Error(Log::Text("Preferences: '", file_.string(), "' is unreadable (", reason,
                         ") and could not be set aside: ", ec.message(), "; starting empty"));
  else
    Log::Error(Log::Text("Preferences: '", file_.string(), "' is unreadable (", reason, "); kept as '", aside.string(),
                         "', starting empty"));
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  // Replaces the old value even when its type differs, so a key has one type at a time. The store
  // becomes dirty even if the value is the same.
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  // Checked before clearing; a store that is already empty keeps its flag as it was, so no
  // needless write follows.
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

std::string PreferenceStore::Serialize() const {
  Json values = Json::object();
  for (const auto& [key, value] : values_) {
    // Exactly one member goes in, because Load skips entries with any other count.
    Json entry = Json::object();
    if (auto* i = std::get_if<int>(&value))
      entry["int"] = *i;
    else if (auto* f = std::get_if<float>(&value))
      entry["float"] = FloatToJson(*f);
    else
      entry["text"] = std::get<std::string>(value);
    values[key] = std::move(entry);
  }
  Json doc = Json::object();
  doc["format"] = FormatVersion;
  doc["values"] = std::move(values);
  // Text that is not valid UTF-8 is written with replacement characters instead of failing
  // the whole save.
  return doc.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::Save() {
  if (!dirty_) return true;
  std::string error;
  if (!AtomicFile::Write(file_, Serialize(), &error)) {
    Log::Error("Preferences: " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

namespace Preferences {
namespace {
std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}
std::filesystem::path AppFile() { return std::filesystem::path(Application::persistentDataPath()) / FileName; }
}  // namespace

PreferenceStore& Store() {
  // A reference to the holder itself, so the assignment below replaces the app's store. That
  // destroys the old one, so a reference from an earlier call must not be kept across a folder
  // change or a Reload.
  auto& store = Current();
  std::filesystem::path file = AppFile();
  if (!store || store->file() != file) store = std::make_unique<PreferenceStore>(file);
  return *store;
}

// The new store is loaded before the old one is destroyed, and unsaved changes go with the old
// one.
void Reload() { Current() = std::make_unique<PreferenceStore>(AppFile()); }
}  // namespace Preferences

}  // namespace engine
