/*
 * Looks up typed settings and turns the six plain tables into JSON and back. Save writes that text
 * to a temporary file and renames it over the target. Load reads a file whole and hands the text
 * through Deserialize to FromJson on the current instance. FromJson fills local tables first and
 * replaces the members only when everything has converted, so a failed read leaves the store as it
 * was.
 */
#include "src/shell/game_settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace slamvik {

namespace {
// The maps compare with std::less<>, so a string_view key is looked up without building a
// std::string, and find never inserts a missing key as operator[] would.
template <class Map>
auto Find(const Map& m, std::string_view key) {
  return m.find(key);
}
}  // namespace

bool GameSettings::GetBool(std::string_view key) const {
  auto it = Find(Bools, key);
  // A stored false and a missing key give the same answer.
  return it != Bools.end() && it->second;
}
int GameSettings::GetInt(std::string_view key) const {
  auto it = Find(Ints, key);
  // A stored -1 cannot be told from a key that was never set.
  return it == Ints.end() ? -1 : it->second;
}
float GameSettings::GetFloat(std::string_view key) const {
  auto it = Find(Floats, key);
  return it == Floats.end() ? -1.0f : it->second;
}
std::optional<std::string> GameSettings::GetString(std::string_view key) const {
  auto it = Find(Strings, key);
  // Unlike the number getters, this one keeps "never set" apart from a stored empty string.
  if (it == Strings.end()) return std::nullopt;
  return it->second;
}
Vector2 GameSettings::GetVector2(std::string_view key) const {
  auto it = Find(Vector2s, key);
  return it == Vector2s.end() ? Vector2::zero() : it->second;
}
Vector3 GameSettings::GetVector3(std::string_view key) const {
  auto it = Find(Vector3s, key);
  return it == Vector3s.end() ? Vector3::zero() : it->second;
}
std::shared_ptr<Asset> GameSettings::GetDataAsset(std::string_view key) const {
  auto it = Find(DataAssets, key);
  return it == DataAssets.end() ? nullptr : it->second;
}
GameObject* GameSettings::GetSceneObject(std::string_view key) const {
  auto it = Find(SceneObjects, key);
  return it == SceneObjects.end() ? nullptr : it->second.object.get();
}
std::shared_ptr<const Template> GameSettings::GetSceneTemplate(std::string_view key) const {
  auto it = Find(SceneObjects, key);
  return it == SceneObjects.end() ? nullptr : it->second.objectTemplate;
}

std::string GameSettings::ToJson() const {
  nlohmann::json j;
  // Each table starts as an empty object, so one without entries is written as {} and not left
  // out.
  j["Bools"] = nlohmann::json::object();
  for (auto& [k, v] : Bools) j["Bools"][k] = v;
  j["Ints"] = nlohmann::json::object();
  for (auto& [k, v] : Ints) j["Ints"][k] = v;
  j["Floats"] = nlohmann::json::object();
  for (auto& [k, v] : Floats) j["Floats"][k] = v;
  j["Strings"] = nlohmann::json::object();
  for (auto& [k, v] : Strings) j["Strings"][k] = v;
  j["Vector2s"] = nlohmann::json::object();
  // The braces make a JSON array: a vector of 1 and 2 is written as [1.0, 2.0], the shape FromJson
  // reads back by index.
  for (auto& [k, v] : Vector2s) j["Vector2s"][k] = {v.x, v.y};
  j["Vector3s"] = nlohmann::json::object();
  for (auto& [k, v] : Vector3s) j["Vector3s"][k] = {v.x, v.y, v.z};
  return j.dump(2);
}

bool GameSettings::FromJson(const std::string& text) {
  try {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) return false;
    decltype(Bools) bools;
    decltype(Ints) ints;
    decltype(Floats) floats;
    decltype(Strings) strings;
    decltype(Vector2s) v2;
    decltype(Vector3s) v3;
    auto table = [&](const char* name) -> const nlohmann::json& {
      // A missing table reads as this empty object and so ends up empty in the store. It is static
      // because the lambda returns a reference that must outlive the call.
      static const nlohmann::json empty = nlohmann::json::object();
      auto it = j.find(name);
      return it == j.end() ? empty : *it;
    };
    for (auto& [k, v] : table("Bools").items()) bools[k] = v.get<bool>();
    // get throws when the type does not fit, for example a string under "Ints"; the catch below
    // then abandons the whole read, not just that entry.
    for (auto& [k, v] : table("Ints").items()) ints[k] = v.get<int>();
    for (auto& [k, v] : table("Floats").items()) floats[k] = v.get<float>();
    for (auto& [k, v] : table("Strings").items()) strings[k] = v.get<std::string>();
    // at throws on an array that is too short, while extra elements are ignored: [1, 2, 3] reads
    // as (1, 2).
    for (auto& [k, v] : table("Vector2s").items()) v2[k] = Vector2(v.at(0).get<float>(), v.at(1).get<float>());
    for (auto& [k, v] : table("Vector3s").items())
      v3[k] = Vector3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
    // The members change only from here on, after the last conversion that can throw on bad text.
    Bools = std::move(bools);
    Ints = std::move(ints);
    Floats = std::move(floats);
    Strings = std::move(strings);
    Vector2s = std::move(v2);
    Vector3s = std::move(v3);
    // References are not part of the JSON, so those of the previous state are dropped and not
    // mixed with the values just read.
    DataAssets.clear();
    SceneObjects.clear();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("GameSettings: unreadable settings text: ") + e.what());
    return false;
  }
}

bool GameSettings::Save(const std::string& path) const {
  try {
    std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
      // The temporary file sits beside the target ("a.json" gives "a.json.tmp"), and the inner
      // scope closes the stream before the rename.
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) return false;
      out << ToJson();
      // Pushes the buffered bytes out so that a failed write shows in the stream state while the
      // old file is still in place.
      out.flush();
      if (!out) return false;
    }
    std::filesystem::rename(temp, target);
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("GameSettings: cannot save: ") + e.what());
    return false;
  }
}

bool GameSettings::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  return Deserialize(s.str());
}

bool GameSettings::Deserialize(const std::string& json) { return Current()->FromJson(json); }

std::string GameSettings::Serialize() {
  // dump throws on a string that is not valid UTF-8; that becomes an empty result here.
  try {
    return Current()->ToJson();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace slamvik
