/*
 * Keeps a process-wide table of scene builders and turns scene requests into calls on the current
 * runtime. Builders outlive any single runtime, while loaded scenes, the active scene and the
 * events belong to whichever runtime is current at the call. Loads by build index are resolved to
 * a name first, and the runtime later fetches the builder by that name. A scene must therefore be
 * registered before it is asked for.
 */
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

// Returns a copy, so a caller can create or destroy roots while walking it.
std::vector<GameObject*> Scene::GetRootGameObjects() const { return roots_; }

namespace SceneManager {
namespace {
struct Registered {
  int buildIndex;
  SceneBuilder build;
};
// Built on first use, so registering from another file's static initialiser works. The transparent
// comparator allows lookups by string_view without making a string.
std::map<std::string, Registered, std::less<>>& Registry() {
  static std::map<std::string, Registered, std::less<>> r;
  return r;
}
}  // namespace

void Register(std::string name, int buildIndex, SceneBuilder build) {
  // Replacing an entry also drops any steps added to the old one.
  Registry()[std::move(name)] = {buildIndex, std::move(build)};
}

bool IsRegistered(std::string_view name) { return Registry().find(name) != Registry().end(); }

bool AddBuildStep(std::string_view name, SceneBuilder step) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("AddBuildStep: no scene named '" + std::string(name) + "'");
    return false;
  }
  // The new builder wraps the old, so steps run in the order added: builder, first step, second
  // step. An empty old builder is skipped, since calling it would throw.
  it->second.build = [first = std::move(it->second.build), step = std::move(step)](Scene& scene) {
    if (first) first(scene);
    step(scene);
  };
  return true;
}

std::string NameOfBuildIndex(int buildIndex) {
  // Many scenes may share -1, so a negative index names none. If two share a valid index, the
  // first by name wins.
  if (buildIndex < 0) return {};
  for (auto& [name, r] : Registry())
    if (r.buildIndex == buildIndex) return name;
  return {};
}

namespace detail {
// Returns a copy, so registering the name again while its builder runs does not destroy the
// running one. LoadNow treats an empty result as not registered.
SceneBuilder BuilderOf(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? SceneBuilder() : it->second.build;
}
int BuildIndexOf(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? -1 : it->second.buildIndex;
}
}  // namespace detail

static bool Known(std::string_view name, const char* what) {
  if (IsRegistered(name)) return true;
  Log::Error(std::string(what) + ": no scene named '" + std::string(name) + "'");
  return false;
}

void LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!Known(name, "LoadScene")) return;
  Runtime::Current().RequestLoad(std::string(name), mode, nullptr, false);
}

void LoadScene(int buildIndex, LoadSceneMode mode) {
  std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!Known(name, "LoadSceneAsync")) return nullptr;
  // Shared between the caller and the queued load, so either may let go first.
  auto op = std::make_shared<AsyncOperation>();
  Runtime::Current().RequestLoad(std::string(name), mode, op, true);
  return op;
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    Log::Error("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
    return nullptr;
  }
  return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene) {
  if (!scene || !scene->isLoaded()) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  Runtime::Current().RequestUnload(scene, op);
  return op;
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

Scene* GetActiveScene() { return Runtime::Current().activeScene(); }

bool SetActiveScene(Scene* scene) {
  // A scene still being built is not loaded yet, so its own builder cannot make it active.
  if (!scene || !scene->isLoaded()) return false;
  Runtime::Current().SetActiveScene(scene);
  return true;
}

// With several loaded scenes of one name, the one created first is returned.
Scene* GetSceneByName(std::string_view name) {
  for (auto& s : Runtime::Current().scenes())
    if (s->isLoaded() && s->name() == name) return s.get();
  return nullptr;
}

Scene* GetSceneByBuildIndex(int buildIndex) {
  // Scenes outside the build list carry -1, so the last test keeps a search for -1 from finding
  // them.
  for (auto& s : Runtime::Current().scenes())
    if (s->isLoaded() && s->buildIndex() == buildIndex && buildIndex >= 0) return s.get();
  return nullptr;
}

// Leaves out the kept scene and those still being built. The list is made anew on each call, so
// indices shift down when an earlier scene is unloaded.
static std::vector<Scene*> Listed() {
  std::vector<Scene*> out;
  for (auto& s : Runtime::Current().scenes())
    if (s->isLoaded() && s->name() != KeptSceneName) out.push_back(s.get());
  return out;
}

int sceneCount() { return static_cast<int>(Listed().size()); }

Scene* GetSceneAt(int index) {
  auto l = Listed();
  if (index < 0 || index >= static_cast<int>(l.size())) return nullptr;
  return l[static_cast<size_t>(index)];
}

Event<Scene*, LoadSceneMode>& sceneLoaded() { return Runtime::Current().sceneLoaded; }
Event<Scene*>& sceneUnloaded() { return Runtime::Current().sceneUnloaded; }
Event<Scene*, Scene*>& activeSceneChanged() { return Runtime::Current().activeSceneChanged; }
}  // namespace SceneManager

}  // namespace engine
