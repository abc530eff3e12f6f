#pragma once
// The one-instance rule of scene services: the first component publishes itself in its static
// field; a later copy destroys its whole object. The field is an engine::Ref, so it reads as
// empty once the instance is destroyed; clearing it in OnDestroy keeps that explicit.

#include <string>

#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

// True when `self` now holds the slot; false when it was a duplicate and is being destroyed.
template <class T>
bool PublishInstance(Ref<T>& slot, T* self) {
  if (slot && slot.get() != self) {
    Destroy(&self->gameObject());
    return false;
  }
  slot = self;
  return true;
}

// The getter of a persistent service: the slot's object; else the first one in the loaded
// scenes (kept across loads when there are several); else a new object of that name with the
// component, kept across loads. Adding the component wakes it before this returns.
template <class T>
T* FindOrCreateInstance(Ref<T>& slot, const std::string& objectName) {
  if (T* found = slot.get()) return found;
  auto existing = FindObjectsOfType<T>();
  if (!existing.empty()) {
    slot = existing.front();
    if (existing.size() > 1) DontDestroyOnLoad(&existing.front()->gameObject());
    return existing.front();
  }
  GameObject* go = GameObject::Create(objectName);
  T* created = go->AddComponent<T>();
  slot = created;
  DontDestroyOnLoad(go);
  return created;
}

template <class T>
void ClearInstance(Ref<T>& slot, const T* self) {
  if (slot.get() == self) slot.reset();
}

}  // namespace slamvik
