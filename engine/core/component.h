#pragma once
// Components: behaviour attached to a game object. Override the hooks you need, in a public
// section (the runtime calls only the hooks a type overrides, found at compile time).
//
// Order of hooks for one component: Awake when it is added to an active object (or when its
// object first becomes active); OnEnable when it becomes enabled and active; Start once,
// before its first frame, after it has been enabled for the first time; then FixedUpdate,
// Update and LateUpdate while enabled and active; OnDisable; OnDestroy at the end of the
// frame in which it was destroyed. Within a hook, lower ExecutionOrder runs first, then
// earlier-created components.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;
struct RoutineEntry;

class Component : public Object {
 public:
  // Lower runs first in every hook and in batched creation. Override in a derived type:
  //   static constexpr int ExecutionOrder = -100;
  static constexpr int ExecutionOrder = 0;

  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, on an object active in the hierarchy, and OnEnable has run.
  bool isActiveAndEnabled() const { return enabledCalled_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // ---- lifecycle hooks ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Contacts, raised after the world step on the components of both objects.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // ---- routines ----
  // Runs the routine at once up to its first wait. Refused (empty handle, warning logged)
  // when the object is inactive or being destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // ---- delayed calls by name ----
  // A component registers the names it can be called by, usually in its constructor.
  void RegisterCall(std::string name, std::function<void()> call);
  // Calls after `delay` scaled seconds; repeating calls then come every `period` seconds.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float period);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;
  // Calls a registered name now; an unknown name logs an error. Animation events use it too.
  void CallByName(std::string_view name);
  bool HasCall(std::string_view name) const { return calls_.count(std::string(name)) > 0; }

  // ---- owned event connections, disconnected when the component is destroyed ----
  void Own(ScopedConnection c) { connections_.emplace_back(std::move(c)); }
  template <class... A, class F>
  void Listen(Event<A...>& e, F&& handler) {
    Own(e.Subscribe(std::forward<F>(handler)));
  }
  void DisconnectAll() { connections_.clear(); }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Runtime;
  friend struct RoutineEntry;
  friend class RoutineScheduler;

  // The flags the frame loop reads come first, beside the object header, so walking a hook
  // list touches one cache line per component before the hook itself.
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  GameObject* gameObject_ = nullptr;
  uint64_t creationSerial_ = 0;
  int executionOrder_ = 0;
  uint32_t hookMask_ = 0;
  std::vector<std::shared_ptr<RoutineEntry>> routines_;
  std::unordered_map<std::string, std::function<void()>> calls_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace engine
