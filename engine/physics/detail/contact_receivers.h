#pragma once
// Who hears a contact: the components of the collider's object, and of its body's object when
// that is another one (a compound shape reports to its body too). Handles are re-read before
// every call, as a hook may destroy or disable anything.

#include <vector>

#include "engine/core/game_object.h"

namespace engine::detail {

template <class Call>
void ForContactReceivers(GameObject& own, GameObject* bodyObject, Call&& call) {
  Ref<GameObject> objects[2] = {&own, bodyObject != &own ? bodyObject : nullptr};
  std::vector<Ref<Component>> list;
  for (auto& ref : objects) {
    GameObject* go = ref.get();
    if (!go || go->isBeingDestroyed() || !go->activeInHierarchy()) continue;
    list.clear();
    for (auto& comp : go->components()) list.emplace_back(comp.get());
    for (auto& r : list)
      if (Component* comp = r.get(); comp && !comp->isBeingDestroyed() && comp->isActiveAndEnabled()) call(*comp);
  }
}

}  // namespace engine::detail
