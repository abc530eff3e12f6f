#pragma once
// The one-instance rule of scene services: the first component publishes itself in its static
// field; a later copy destroys its whole object. The field is an engine::Ref, so it reads as
// empty once the instance is destroyed; clearing it in OnDestroy keeps that explicit.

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

template <class T>
void ClearInstance(Ref<T>& slot, const T* self) {
  if (slot.get() == self) slot.reset();
}

}  // namespace slamvik
