#pragma once
// Single-instance component bases.
//
// Singleton<T>: found in the loaded scenes or created on first use, kept across scene loads;
// a later copy destroys its whole object when it wakes. A subclass that overrides Awake must
// call Singleton<T>::Awake() first.
// SimpleSingleton<T>: only ever found among the loaded scenes; never created, never kept.
//
// The static handles are engine::Ref, so they read as empty once their object is destroyed
// (and in a fresh runtime).

#include <string>

#include "engine/core/game_object.h"
#include "src/shell/type_name.h"
#include "src/slamvik.h"

namespace slamvik {

template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (T* found = _instance.get()) return found;
    _instance = FindObjectOfType<T>();
    if (T* found = _instance.get()) return found;
    GameObject* go = GameObject::Create(FullTypeName<T>());
    T* created = go->AddComponent<T>();
    _instance = created;
    DontDestroyOnLoad(go);
    return created;
  }
  static bool IsActive() { return _instance.get() != nullptr; }

  // The creation hook: the first one becomes the instance, later ones remove themselves.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!_instance) {
      _instance = self;
      DontDestroyOnLoad(&gameObject());
    } else if (_instance.get() != self) {
      Destroy(&gameObject());
    }
  }
  // Never called by the base; kept for subclasses that want a hook of their own.
  virtual void OnAwake() {}

 protected:
  static inline Ref<T> _instance;
};

template <class T>
class SimpleSingleton : public Component {
 public:
  static T* Instance() {
    if (!_instance) _instance = FindObjectOfType<T>();
    return _instance.get();
  }

 protected:
  static inline Ref<T> _instance;
};

}  // namespace slamvik
