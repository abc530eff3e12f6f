#pragma once
// The one single-instance mechanism of the game's components. Derive from
// SingleInstance<T, Kind>; the current instance is always `T::Current()`, a `T*`.
//
//   Scene         the first to wake is the instance; Current() is null while none is awake.
//   SceneOnDemand as Scene, and Current() makes one in the active scene when there is none.
//   Service       Current() finds one in the loaded scenes or makes one, never null; the
//                 instance is kept across scene loads.
//
// A later copy destroys its whole object as it wakes. A subclass that overrides Awake starts
// it with `if (!ClaimInstance()) return;`; one that overrides OnDestroy calls
// ReleaseInstance() in it, so the other hooks of the same destruction already see no instance.
// The slot is an engine::Ref: it reads as empty once the instance is destroyed, and in a fresh
// runtime.

#include <string>

#include "engine/core/game_object.h"
#include "src/shell/type_name.h"
#include "src/slamvik.h"

namespace slamvik {

enum class InstanceKind { Scene, SceneOnDemand, Service };

template <class T, InstanceKind Kind = InstanceKind::Scene>
class SingleInstance : public Component {
 public:
  static T* Current() {
    if (T* found = slot_.get()) return found;
    if constexpr (Kind == InstanceKind::Scene) {
      return nullptr;
    } else {
      if (T* found = FindObjectOfType<T>()) {
        slot_ = found;
        return found;
      }
      // Adding the component wakes it, and its Awake claims the slot, before this returns. A
      // service goes to the kept scene first: asked for while a scene is being built, it would
      // otherwise sleep with that scene's objects until the build ends, its Awake not yet run.
      GameObject* go = GameObject::Create(T::InstanceObjectName());
      if constexpr (Kind == InstanceKind::Service) DontDestroyOnLoad(go);
      T* made = go->template AddComponent<T>();
      slot_ = made;
      return made;
    }
  }
  // Whether an instance exists, without making one.
  static bool HasCurrent() { return slot_.get() != nullptr; }

  // The name of a made instance's object; a subclass may hide it with its own.
  static std::string InstanceObjectName() { return FullTypeName<T>(); }

  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }

 protected:
  // True when this component is now the instance; false for a later copy, whose object is
  // being destroyed (its Awake should return at once).
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (slot_ && slot_.get() != self) {
      Destroy(&gameObject());
      return false;
    }
    slot_ = self;
    if constexpr (Kind == InstanceKind::Service) DontDestroyOnLoad(&gameObject());
    return true;
  }
  // Makes this component the instance even when another one is, which stays where it is:
  // one per scene, the newest (of the scene just built) takes over.
  void TakeOverInstance() { slot_ = static_cast<T*>(this); }
  void ReleaseInstance() {
    if (slot_.get() == static_cast<T*>(this)) slot_.reset();
  }

 private:
  static inline Ref<T> slot_;
};

}  // namespace slamvik
