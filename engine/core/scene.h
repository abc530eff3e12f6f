#pragma once
// Scenes: named sets of root objects, built by registered builder functions. Loads are
// single (every other scene but the kept-across-loads one is unloaded) or additive, and
// synchronous or asynchronous. An asynchronous load reaches progress 0.9 over a few frames,
// waits there while its activation is held, and finishes in the frame after it is allowed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene final : public Object {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Runtime;
  friend class Transform;
  friend class GameObject;
  friend void DontDestroyOnLoad(GameObject*);
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Held activation stops a load at 0.9 until set true.
  bool allowSceneActivation = true;
  Event<>& completed() { return completed_; }
  // Drops a load that has not activated yet: its scene is never built, it never completes,
  // and the loads asked after it no longer wait behind it. Nothing once it is done.
  void Cancel() {
    if (!done_) cancelled_ = true;
  }
  bool isCancelled() const { return cancelled_; }

 private:
  friend class Runtime;
  float progress_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
  Event<> completed_;
};

using SceneBuilder = std::function<void(Scene&)>;

namespace SceneManager {
// Registers a scene by name and build index (-1: not in the build list). Registrations are
// process-wide; later registrations of a name replace earlier ones.
void Register(std::string name, int buildIndex, SceneBuilder build);
bool IsRegistered(std::string_view name);
// Adds a step that runs after the scene's own builder, in the same scene, so its objects wake
// with the scene's (the development tools placed in the game's scenes). Call it after the
// scene's Register; false, logged, for a name not registered.
bool AddBuildStep(std::string_view name, SceneBuilder step);
std::string NameOfBuildIndex(int buildIndex);

// Synchronous: done at once outside a frame, at the end of the frame inside one.
// Unknown names log an error and change nothing.
void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

Scene* GetActiveScene();
bool SetActiveScene(Scene* scene);
Scene* GetSceneByName(std::string_view name);
Scene* GetSceneByBuildIndex(int buildIndex);
int sceneCount();
Scene* GetSceneAt(int index);

Event<Scene*, LoadSceneMode>& sceneLoaded();
Event<Scene*>& sceneUnloaded();
Event<Scene*, Scene*>& activeSceneChanged();

inline constexpr std::string_view KeptSceneName = "DontDestroyOnLoad";

namespace detail {
SceneBuilder BuilderOf(std::string_view name);
int BuildIndexOf(std::string_view name);
}  // namespace detail
}  // namespace SceneManager

}  // namespace engine
