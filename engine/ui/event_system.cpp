/*
 * Turns the frame's pointer events into handler calls on scene objects, keeping one
 * PointerEventData per pointer id between events. Update feeds the events to Process, which moves
 * the pointer, raycasts the canvases and passes the result to Press, Move, Release or Drag. Hover
 * state lives in pointerEnter and hovered, press state in pointerPress, pointerDrag and the flags
 * beside them. Raycast has to run before Press, Move and Release, since they read the hit it
 * stores. Enabled systems share one list, and its last entry is the current one.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_clip.h"

namespace engine::ui {

namespace {
constexpr float DoubleClickTime = 0.3f;

// Kept in the order of enabling. An entry's Ref can turn null while it is in the list, so users of
// the list prune null entries first.
std::vector<Ref<EventSystem>>& Enabled() {
  static std::vector<Ref<EventSystem>> list;
  return list;
}

// Nearest object that is an ancestor of both, where an object counts as its own ancestor: for a
// label inside a button and the button itself, it is the button. Null when either is null or they
// share no root, which makes HandleEnterExit walk all the way up.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* x = &a->transform(); x; x = x->parent())
    for (Transform* y = &b->transform(); y; y = y->parent())
      if (x == y) return &x->gameObject();
  return nullptr;
}

GameObject* ParentOf(GameObject* g) {
  Transform* p = g->transform().parent();
  return p ? &p->gameObject() : nullptr;
}

PointerButton ButtonOf(int pointerId, bool touch) {
  if (touch) return PointerButton::Left;
  if (pointerId == -2) return PointerButton::Right;
  if (pointerId == -3) return PointerButton::Middle;
  return PointerButton::Left;
}
}  // namespace

// Null when the pointer is over no canvas; pressEventCamera does the same for the canvas that was
// hit at the press, which may be another one by now.
Camera* PointerEventData::enterEventCamera() const {
  const Canvas* c = pointerCurrentRaycast.canvas.get();
  return c ? c->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  const Canvas* c = pointerPressRaycast.canvas.get();
  return c ? c->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
  auto& list = Enabled();
  std::erase_if(list, [](const Ref<EventSystem>& e) { return e == nullptr; });
  return list.empty() ? nullptr : list.back().get();
}

void EventSystem::OnEnable() {
  auto& list = Enabled();
  // Removing this system before appending it keeps it in the list once and moves it to the end, so
  // enabling it again makes it current.
  std::erase_if(list, [this](const Ref<EventSystem>& e) { return e == nullptr || e.get() == this; });
  list.emplace_back(this);
}

void EventSystem::OnDisable() {
  // Runs before the system leaves the list, so handlers told of the ending drags and hover can
  // still find it there.
  Clear();
  std::erase_if(Enabled(), [this](const Ref<EventSystem>& e) { return e == nullptr || e.get() == this; });
}

void EventSystem::Start() {
  if (firstSelected_) SetSelectedGameObject(firstSelected_.get());
}

void EventSystem::Update() {
  for (const PointerEvent& e : Input::pointerEvents()) {
    if (!isActiveAndEnabled()) break;  // a handler may switch us off
    Process(e);
  }
}

const PointerEventData* EventSystem::pointerData(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

// Answers from the hover state left by the last processed event; no new raycast is made.
bool EventSystem::IsPointerOverGameObject(int id) const {
  const PointerEventData* d = pointerData(id);
  return d && d->pointerEnter != nullptr;
}

PointerEventData& EventSystem::DataFor(int id, bool touch) {
  // Id, touch flag and button are set just once, when the id is first seen. Map nodes do not move,
  // so the returned reference survives the insertion of other pointers.
  auto [it, fresh] = pointers_.try_emplace(id);
  if (fresh) {
    it->second.pointerId = id;
    it->second.isTouch = touch;
    it->second.button = ButtonOf(id, touch);
  }
  return it->second;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  results.clear();
  CanvasSystem* canvases = CanvasSystem::Existing();
  if (!canvases) return;
  const auto& elements = canvases->CollectElements();
  const auto& clips = canvases->clips();
  // Clip polygons are tested in pixels with y running down, while screen points have y running up:
  // on a 1080 pixel high screen, y 100 becomes 980.
  const Vector2 targetPixel(screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y);
  std::vector<const CanvasElement*> hits;
  for (const CanvasElement& e : elements) {
    Graphic& g = *e.graphic;
    if (!g.raycastTarget() || !e.blocksRaycasts) continue;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(g.rectTransform(), screenPoint, e.root->eventCamera(),
                                                                  local))
      continue;
    if (!g.Raycast(local)) continue;
    // A negative clip index means the element is not clipped. Otherwise a hit outside the polygon
    // is dropped, so masked parts of a graphic take no pointers.
    if (e.clip >= 0 && !PolygonContains(clips[static_cast<size_t>(e.clip)], targetPixel)) continue;
    hits.push_back(&e);
  }
  // Topmost first: higher sorting layer, then higher order, then later in drawing sequence. An
  // element with order 2 and sequence 5 comes before one with order 1 and sequence 90 in the same
  // layer.
  std::stable_sort(hits.begin(), hits.end(), [](const CanvasElement* a, const CanvasElement* b) {
    if (a->sortingLayerValue != b->sortingLayerValue) return a->sortingLayerValue > b->sortingLayerValue;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    return a->sequence > b->sequence;
  });
  for (const CanvasElement* e : hits) {
    RaycastResult r;
    r.gameObject = &e->graphic->gameObject();
    r.graphic = e->graphic;
    r.canvas = e->root;
    r.screenPosition = screenPoint;
    r.sortingLayerValue = e->sortingLayerValue;
    r.sortingOrder = e->sortingOrder;
    r.depth = e->sequence;
    results.push_back(std::move(r));
  }
}

void EventSystem::Raycast(PointerEventData& data) const {
  std::vector<RaycastResult> results;
  RaycastAll(data.position, results);
  // With nothing hit the stored result is reset, so a hit from an earlier position cannot linger.
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::Process(const PointerEvent& e) {
  if (e.phase == PointerPhase::Scroll) {
    // Scrolling shares the left mouse button's record, so it also refreshes that pointer's
    // position and current hit.
    PointerEventData& d = DataFor(-1, false);
    d.position = e.position;
    d.scrollDelta = e.scroll;
    Raycast(d);
    ExecuteEvents::ExecuteHierarchy<ScrollHandler>(d.pointerCurrentRaycast.gameObject.get(),
                                                   [&](ScrollHandler& h) { h.OnScroll(d); });
    return;
  }
  if (!e.isTouch && e.phase == PointerPhase::Move) {
    // A mouse move moves every button: hover follows the left button's state, drags each
    // held button's.
    for (int id : {-1, -2, -3}) {
      // The left button's record is created on demand because it carries hover. The other buttons
      // matter here only while held, so unseen or released ones are passed over.
      if (id != -1 && !pointers_.count(id)) continue;
      PointerEventData& d = DataFor(id, false);
      if (id != -1 && !d.pressed()) continue;
      d.delta = e.position - d.position;
      d.position = e.position;
      Raycast(d);
      if (id == -1) HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get());
      Drag(d);
    }
    return;
  }
  PointerEventData& d = DataFor(e.pointerId, e.isTouch);
  // The stored position may date from an earlier press far away, so a press starts with no delta
  // instead of a jump.
  d.delta = e.phase == PointerPhase::Down ? Vector2::zero() : e.position - d.position;
  d.position = e.position;
  Raycast(d);
  switch (e.phase) {
    case PointerPhase::Down:
      // A second press without a release in between ends the first one as cancelled, so its
      // pointer-up and end-drag are sent before the state is overwritten.
      if (d.pressed()) Release(d, true);
      Press(d);
      break;
    case PointerPhase::Move:
      Move(d);
      break;
    case PointerPhase::Up:
      if (d.pressed()) Release(d, false);
      break;
    case PointerPhase::Cancel:
      if (d.pressed()) Release(d, true);
      break;
    case PointerPhase::Scroll:
      break;
  }
}

void EventSystem::Move(PointerEventData& d) {
  // A touch that is not down does not hover.
  if (d.isTouch && !d.pressed()) return;
  HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get());
  Drag(d);
}

void EventSystem::Press(PointerEventData& d) {
  d.pressed_ = true;
  d.used_ = false;
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  // Set before the initialize call below, so a drag handler can clear it there and have its drag
  // begin on the next move, whatever the distance.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  // Comes before pointer-down, so an object that selects itself in its down handler is not
  // deselected again by the same press.
  DeselectIfSelectionChanged(over, d);
  if (d.pointerId == -1 || d.isTouch) HandleEnterExit(d, over);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
  // Nobody took the press, so it goes to the object that would get the click; Release compares
  // these two to decide on a click.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
  const float now = Time::unscaledTime();
  // Each press is measured from the previous one, not from the first: presses on one object at
  // 1.00, 1.20 and 1.45 seconds count 1, 2 and 3. A different object, or a gap of 0.3 seconds or
  // more, starts again at 1.
  if (pressed && pressed == d.lastPress.get() && now - d.clickTime < DoubleClickTime)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(over);
  if (d.pointerDrag)
    ExecuteEvents::Execute<InitializePotentialDragHandler>(
        d.pointerDrag.get(), [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Handlers are told in a fixed order: pointer-up, click, end-drag, then hover changes. The press
// fields are cleared after the click, so click handlers still see them; a cancelled release skips
// the click alone.
void EventSystem::Release(PointerEventData& d, bool cancelled) {
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  ExecuteEvents::Execute<PointerUpHandler>(d.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
  GameObject* pressed = d.pointerPress.get();
  // The click handler found from the release point must be the very object that took the press. If
  // a child took pointer-down and its parent handles clicks, the two differ and no click is sent.
  if (!cancelled && pressed && pressed == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
  d.eligibleForClick = false;
  // Null when a drag took the press away, so the next press counts as a first click.
  d.lastPress = pressed;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  if (d.pointerDrag && d.dragging)
    ExecuteEvents::Execute<EndDragHandler>(d.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
  d.pressed_ = false;
  if (d.isTouch) {
    HandleEnterExit(d, nullptr);
  } else if (d.pointerId == -1 && over != d.pointerEnter.get()) {
    // Leaving everything first and then entering makes the object now under the mouse receive a
    // fresh enter, with all its ancestors.
    HandleEnterExit(d, nullptr);
    HandleEnterExit(d, over);
  }
}

void EventSystem::Drag(PointerEventData& d) {
  if (!d.pressed() || !d.pointerDrag) return;
  if (!d.dragging) {
    const float threshold = static_cast<float>(dragThreshold_);
    // Compared as squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and begins the drag.
    if (d.useDragThreshold && (d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
    ExecuteEvents::Execute<BeginDragHandler>(d.pointerDrag.get(), [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  // The press belongs to another object, such as a button inside a scroll view. It gets its
  // pointer-up now and loses the click, since the gesture has become a drag.
  if (d.pointerPress != d.pointerDrag) {
    ExecuteEvents::Execute<PointerUpHandler>(d.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<DragHandler>(d.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(d); });
}

// Moves hover from the old object to the new one, treating an object's ancestors as hovered with
// it. Going from A to B under one panel, A exits and B enters while the panel hears nothing. A
// null target ends all hover.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
  if (!newEnter || !d.pointerEnter) {
    for (auto& h : d.hovered)
      ExecuteEvents::Execute<PointerExitHandler>(h.get(), [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    d.hovered.clear();
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.get() == newEnter) return;
  GameObject* common = CommonRoot(d.pointerEnter.get(), newEnter);
  // Exits run from the old object upwards and stop below the shared ancestor, which stays hovered.
  for (GameObject* t = d.pointerEnter.get(); t && t != common; t = ParentOf(t)) {
    ExecuteEvents::Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    std::erase_if(d.hovered, [t](const Ref<GameObject>& h) { return h.get() == t || h == nullptr; });
  }
  // Set between the two walks: exit handlers still see the old object here, enter handlers the new
  // one.
  d.pointerEnter = newEnter;
  for (GameObject* t = newEnter; t && t != common; t = ParentOf(t)) {
    ExecuteEvents::Execute<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.OnPointerEnter(d); });
    d.hovered.emplace_back(t);
  }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over, PointerEventData& d) {
  GameObject* handler = ExecuteEvents::GetEventHandler<SelectHandler>(over);
  // The selectable object is looked up from the hit, so pressing a child of the selected object
  // keeps the selection.
  if (handler != selected_.get()) SetSelectedGameObject(nullptr, d);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  PointerEventData data;
  SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, PointerEventData& data) {
  // Select and deselect handlers run while the flag is set, so a change they ask for is dropped
  // instead of nesting inside this one.
  if (selecting_) {
    Log::Warning("The event system is already changing its selection; this change is ignored");
    return;
  }
  if (object == selected_.get()) return;
  selecting_ = true;
  ExecuteEvents::Execute<DeselectHandler>(selected_.get(), [&](DeselectHandler& h) { h.OnDeselect(data); });
  // Changes between the two calls: during OnDeselect the old object is still the selected one,
  // during OnSelect the new one is.
  selected_ = object;
  ExecuteEvents::Execute<SelectHandler>(selected_.get(), [&](SelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

// Ends held presses and started drags without a click, then hover, and only then forgets the
// pointers, since the handlers are given the records.
void EventSystem::Clear() {
  for (auto& entry : pointers_) {
    auto& d = entry.second;  // a plain reference: clang 14 lambdas cannot capture bindings
    if (d.pressed()) {
      ExecuteEvents::Execute<PointerUpHandler>(d.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
      if (d.pointerDrag && d.dragging)
        ExecuteEvents::Execute<EndDragHandler>(d.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(d); });
    }
    HandleEnterExit(d, nullptr);
  }
  pointers_.clear();
  // Within a selection change the call would just log a warning and be ignored.
  if (!selecting_) SetSelectedGameObject(nullptr);
}

}  // namespace engine::ui
