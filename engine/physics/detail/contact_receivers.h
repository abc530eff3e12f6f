#pragma once
// Who hears a contact: the components of the collider's object, and of its body's object when
// that is another one (a compound shape reports to its body too). Handles are re-read before
// every call, as a hook may destroy or disable anything.

#include <array>
#include <vector>

#include "engine/core/game_object.h"

namespace engine::detail {

template <class Call>
void ForContactReceivers(GameObject& own, GameObject* bodyObject, Call&& call) {
  Ref<GameObject> objects[2] = {&own, bodyObject != &own ? bodyObject : nullptr};
  // Every touching pair is raised each step: the usual handful of components is held on the
  // stack, a longer list on the heap.
  constexpr size_t kOnStack = 12;
  std::array<Ref<Component>, kOnStack> held;
  std::vector<Ref<Component>> more;
  for (auto& ref : objects) {
    GameObject* go = ref.get();
    if (!go || go->isBeingDestroyed() || !go->activeInHierarchy()) continue;
    const auto& components = go->components();
    size_t count = components.size();
    Ref<Component>* list = held.data();
    if (count > kOnStack) {
      more.assign(count, nullptr);
      list = more.data();
    }
    for (size_t i = 0; i < count; ++i) list[i] = components[i].get();
    for (size_t i = 0; i < count; ++i)
      if (Component* comp = list[i].get(); comp && !comp->isBeingDestroyed() && comp->isActiveAndEnabled()) call(*comp);
    for (size_t i = 0; i < count; ++i) list[i].reset();
  }
}

}  // namespace engine::detail
