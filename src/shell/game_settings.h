#pragma once
// The cross-scene settings store: typed key-value tables kept for the whole run. The menus
// leave the next match's set-up here (game type, court, mini-game, championship stage) and the
// match scenes read it. Keys are case-sensitive and each table has its own key space. A key
// that was never set reads as -1 for numbers, false, the empty vector, or nothing.
//
// The store holds references to data assets, scene objects and object templates; it does not
// keep scene objects alive (a destroyed object reads as nothing).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class GameSettings final : public SingleInstance<GameSettings, InstanceKind::Service> {
 public:
  // Keys the game uses.
  static constexpr const char* GameTypeKey = "GAME TYPE";
  static constexpr const char* GameplayLevelKey = "GAMEPLAY LEVEL";
  static constexpr const char* MiniGameKey = "MiniGame";
  static constexpr const char* MiniGamePrefabKey = "MiniGame Prefab";
  static constexpr const char* ChampionshipStageKey = "ChampionshipStage";
  static constexpr const char* ChampionshipLastIndexKey = "ChampionshipLastIndex";
  static constexpr const char* ChampionshipLivesKey = "ChampionshipLives";

  // Current() makes the object "GameSettings" when there is no store. A copy that comes with a
  // scene met again removes itself; the first store stays.
  static std::string InstanceObjectName() { return "GameSettings"; }

  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  Vector2 GetVector2(std::string_view key) const;
  Vector3 GetVector3(std::string_view key) const;
  std::shared_ptr<Asset> GetDataAsset(std::string_view key) const;
  template <class T>
  std::shared_ptr<T> GetDataAsset(std::string_view key) const {
    return std::dynamic_pointer_cast<T>(GetDataAsset(key));
  }
  // A scene object, or nothing when the key holds a template, was never set or the object is gone.
  GameObject* GetSceneObject(std::string_view key) const;
  // An object template, or nothing when the key holds a scene object or was never set.
  std::shared_ptr<const Template> GetSceneTemplate(std::string_view key) const;

  void SetBool(std::string_view key, bool value) { Bools[std::string(key)] = value; }
  void SetInt(std::string_view key, int value) { Ints[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) { Floats[std::string(key)] = value; }
  void SetString(std::string_view key, std::string value) { Strings[std::string(key)] = std::move(value); }
  void SetVector2(std::string_view key, Vector2 value) { Vector2s[std::string(key)] = value; }
  void SetVector3(std::string_view key, Vector3 value) { Vector3s[std::string(key)] = value; }
  void SetDataAsset(std::string_view key, std::shared_ptr<Asset> value) {
    DataAssets[std::string(key)] = std::move(value);
  }
  void SetSceneObject(std::string_view key, GameObject* value) { SceneObjects[std::string(key)] = {value, nullptr}; }
  void SetSceneObject(std::string_view key, std::shared_ptr<const Template> value) {
    SceneObjects[std::string(key)] = {nullptr, std::move(value)};
  }

  // JSON of the plain tables (references are not written). Save writes atomically.
  bool Save(const std::string& path) const;
  // Reads a file written by Save into the static instance, whose reference tables start empty.
  static bool Load(const std::string& path);
  static bool Deserialize(const std::string& json);
  // The static instance's JSON text, or "" on any error.
  static std::string Serialize();

  struct SceneObjectEntry {
    Ref<GameObject> object;
    std::shared_ptr<const Template> objectTemplate;
  };

  std::map<std::string, bool, std::less<>> Bools;
  std::map<std::string, int, std::less<>> Ints;
  std::map<std::string, float, std::less<>> Floats;
  std::map<std::string, std::string, std::less<>> Strings;
  std::map<std::string, Vector2, std::less<>> Vector2s;
  std::map<std::string, Vector3, std::less<>> Vector3s;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> DataAssets;
  std::map<std::string, SceneObjectEntry, std::less<>> SceneObjects;

 private:
  std::string ToJson() const;
  bool FromJson(const std::string& json);
};

}  // namespace slamvik
