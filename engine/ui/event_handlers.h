#pragma once
// What components implement to receive pointer and selection events, and how the event
// system hands them out: an event goes to every enabled component of the object that
// implements its handler; "up the hierarchy" means the first object, from the given one up
// through its parents, that has such a component.

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

#define SLAMVIK_UI_HANDLER(Name, Method, Data) \
  class Name {                                 \
   public:                                     \
    virtual void Method(Data& eventData) = 0;  \
                                               \
   protected:                                  \
    ~Name() = default;                         \
  };

SLAMVIK_UI_HANDLER(PointerEnterHandler, OnPointerEnter, PointerEventData)
SLAMVIK_UI_HANDLER(PointerExitHandler, OnPointerExit, PointerEventData)
SLAMVIK_UI_HANDLER(PointerDownHandler, OnPointerDown, PointerEventData)
SLAMVIK_UI_HANDLER(PointerUpHandler, OnPointerUp, PointerEventData)
SLAMVIK_UI_HANDLER(PointerClickHandler, OnPointerClick, PointerEventData)
SLAMVIK_UI_HANDLER(InitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
SLAMVIK_UI_HANDLER(BeginDragHandler, OnBeginDrag, PointerEventData)
SLAMVIK_UI_HANDLER(DragHandler, OnDrag, PointerEventData)
SLAMVIK_UI_HANDLER(EndDragHandler, OnEndDrag, PointerEventData)
SLAMVIK_UI_HANDLER(ScrollHandler, OnScroll, PointerEventData)
SLAMVIK_UI_HANDLER(SelectHandler, OnSelect, PointerEventData)
SLAMVIK_UI_HANDLER(DeselectHandler, OnDeselect, PointerEventData)

#undef SLAMVIK_UI_HANDLER

namespace ExecuteEvents {

// Whether the object has an enabled component implementing H.
template <class H>
bool CanHandle(const GameObject* go) {
  if (!go) return false;
  for (const auto& c : go->components())
    if (!c->isBeingDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// Calls `call(handler)` on every enabled H of the object; false when it has none. A handler
// may destroy or disable what comes after it: the components are read afresh each time.
template <class H, class F>
bool Execute(GameObject* go, F&& call) {
  if (!go || !go->activeInHierarchy()) return false;
  bool any = false;
  const size_t count = go->components().size();
  for (size_t i = 0; i < count && i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (c->isBeingDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      call(*h);
      any = true;
    }
  }
  return any;
}

// The first object from `go` up through its parents that can handle H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(&t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Executes on that first object; returns it, or null when none handled the event.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
  GameObject* target = GetEventHandler<H>(go);
  if (target) Execute<H>(target, std::forward<F>(call));
  return target;
}

}  // namespace ExecuteEvents

}  // namespace engine::ui
