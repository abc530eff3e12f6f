#pragma once
// The runtime: owns every game object and scene, and runs the frame. One runtime is current
// at a time (the app's, or a test's); static facades (Time, SceneManager, Destroy, ...) act
// on it. Frame order is written down in docs/architecture.md and pinned by tests.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

struct RoutineEntry;
class RoutineScheduler;
class DelayedCalls;

// A module that takes part in the frame (physics, tweens, drawing, input, network).
// Within a stage, systems run in ascending priority, then in the order added.
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual int priority() const { return 0; }
  virtual void OnInput() {}
  // The world step of one physics step, dt in seconds.
  virtual void OnPhysicsStep(float /*dt*/) {}
  // Contact and trigger hooks of that step.
  virtual void OnPhysicsContacts() {}
  virtual void OnTweens() {}
  virtual void OnDraw() {}
  virtual void OnFrameEnd() {}
  // Before the runtime destroys its objects at shutdown.
  virtual void OnShutdown() {}
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Runs one whole frame whose real length is realDeltaSeconds.
  void Frame(float realDeltaSeconds);
  // Frames of a fixed length (tests, headless runs).
  void Frames(int count, float realDeltaSeconds);
  bool inFrame() const { return inFrame_; }
  // Calls OnApplicationQuit, then destroys every object.
  void Shutdown();

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systemsByType_[std::type_index(typeid(T))] = &ref;
    InsertSystem(std::move(s));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  TimeState& time() { return time_; }
  RoutineScheduler& routines() { return *routines_; }
  DelayedCalls& delayedCalls() { return *delayed_; }

  // ---- object registry (used by the object model) ----
  GameObject* CreateObject(std::string name, Transform* parent);
  void RequestDestroy(Object* object, float delay);
  void DestroyNow(Object* object);
  void OnAttached(Component* c);
  void Activate(GameObject* root);    // root became active in hierarchy
  void Deactivate(GameObject* root);  // root became inactive in hierarchy
  void SetComponentEnabled(Component* c, bool on);
  void BeginBuild(GameObject* root);
  void EndBuild(GameObject* root);
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);

  // ---- scenes ----
  Scene* activeScene() const { return activeScene_; }
  Scene* keptScene();
  Scene* buildingScene() const { return buildingScene_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  void SetActiveScene(Scene* s);
  void MoveToScene(GameObject* root, Scene* s);
  void RequestLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op, bool async);
  void RequestUnload(Scene* s, std::shared_ptr<AsyncOperation> op);
  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

 private:
  struct HookList {
    std::vector<Component*> items;
    std::vector<Component*> pending;
    bool dirty = false;
    void Add(Component* c) { pending.push_back(c); }
    void Prepare();
    void Compact();
  };
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool async;
  };
  struct PendingUnload {
    Ref<Scene> scene;
    std::shared_ptr<AsyncOperation> op;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    double due;
  };

  static bool FrameOrderLess(const Component* a, const Component* b);
  void InsertSystem(std::unique_ptr<RuntimeSystem> s);
  // Walks the systems for one stage. A system added meanwhile (a module installing itself
  // on first use) waits and joins when the walk ends, so no walk sees the list change.
  template <class F>
  void ForEachSystem(F&& f) {
    ++systemWalks_;
    for (auto& s : systems_) f(*s);
    if (--systemWalks_ == 0) InsertPendingSystems();
  }
  void InsertPendingSystems();
  void RunPhysicsSteps();
  void RunStarts();
  void RunHook(HookList& list, uint32_t bit);
  void RunDestruction();
  void RunSceneOperations();
  void MarkForDestruction(GameObject* go);
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void FreeGraveyard();
  void CollectActivation(GameObject* go, std::vector<Component*>& out);
  void RunActivation(std::vector<Component*>& list);
  void Awaken(Component* c);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void StopComponentWork(Component* c);
  Scene* CreateScene(const std::string& name, int buildIndex);
  void LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(Scene* s);
  void RemoveRoot(GameObject* go);
  void AddRoot(GameObject* go, Scene* s);

  TimeState time_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<DelayedCalls> delayed_;
  std::vector<std::unique_ptr<RuntimeSystem>> systems_;
  std::unordered_map<std::type_index, RuntimeSystem*> systemsByType_;
  std::vector<std::unique_ptr<RuntimeSystem>> pendingSystems_;
  int systemWalks_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Object*> toDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  HookList fixedUpdate_, update_, lateUpdate_;
  std::vector<Component*> startQueue_;
  uint64_t nextSerial_ = 1;
  bool inFrame_ = false;
  bool shuttingDown_ = false;
  int buildDepth_ = 0;
  int walkDepth_ = 0;  // hook walks in progress; outside a frame they defer freeing
  struct WalkScope;
  std::vector<Component*> buildQueue_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* keptScene_ = nullptr;
  Scene* buildingScene_ = nullptr;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<PendingUnload> pendingUnloads_;

  Runtime* previous_ = nullptr;
};

}  // namespace engine
