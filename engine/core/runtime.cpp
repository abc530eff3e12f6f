/*
 * Runs the game frame and owns the life of every object and scene in it. A component is attached,
 * awoken, enabled and queued for Start, and from then on the sorted hook lists call it each frame.
 * Inside a frame, requests to destroy or load are queued and carried out after the last drawing
 * stage; outside one, most take effect at once. Destroyed things are first marked dead and moved
 * to a graveyard, because hook lists, the start queue and running walks still hold raw pointers to
 * them. The graveyard is emptied only after those lists have dropped their dead entries.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/delayed_calls.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

namespace {
// Each runtime remembers the one it replaced and puts it back when destroyed, so nested runtimes
// must be destroyed in reverse order of construction.
Runtime* g_current = nullptr;
bool IsDead(const Object* o) { return !o->alive(); }
}  // namespace

// Lower execution order runs first and the serial breaks ties: (order -5, serial 9) comes before
// (0, 3), which comes before (0, 7). Serials are unique, so no two attached components compare
// equal and the unstable sort in Prepare still gives one fixed order.
bool Runtime::FrameOrderLess(const Component* a, const Component* b) {
  if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
  return a->creationSerial_ < b->creationSerial_;
}

// Hook lists stay sorted by (execution order, creation); new members wait in `pending`
// until the list is next run, so a hook can add components while the list is walked.
void Runtime::HookList::Prepare() {
  // The dead go first, so none is merged into the list that is about to run.
  if (dirty) Compact();
  if (pending.empty()) return;
  std::sort(pending.begin(), pending.end(), [](Component* a, Component* b) { return FrameOrderLess(a, b); });
  std::vector<Component*> merged;
  merged.reserve(items.size() + pending.size());
  // Both inputs are already sorted, so one linear pass is enough. This relies on a component's
  // execution order staying the same while it is listed.
  std::merge(items.begin(), items.end(), pending.begin(), pending.end(), std::back_inserter(merged),
             [](Component* a, Component* b) { return FrameOrderLess(a, b); });
  items.swap(merged);
  pending.clear();
}

// Reads the alive flag through each pointer, so it has to run while the dead components' memory is
// still held.
void Runtime::HookList::Compact() {
  auto dead = [](Component* c) { return IsDead(c); };
  items.erase(std::remove_if(items.begin(), items.end(), dead), items.end());
  pending.erase(std::remove_if(pending.begin(), pending.end(), dead), pending.end());
  dirty = false;
}

Runtime::Runtime()
    : routines_(std::make_unique<RoutineScheduler>(*this)), delayed_(std::make_unique<DelayedCalls>(*this)) {
  previous_ = g_current;
  g_current = this;
}

Runtime::~Runtime() {
  Shutdown();
  // Systems go after the objects they served, and before the previous runtime becomes current
  // again.
  systems_.clear();
  g_current = previous_;
}

Runtime& Runtime::Current() {
  assert(g_current && "no runtime");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::InsertSystem(std::unique_ptr<RuntimeSystem> s) {
  if (systemWalks_ > 0) {
    pendingSystems_.push_back(std::move(s));
    return;
  }
  // upper_bound places a system after those of equal priority: with priorities 0, 0, 10 present, a
  // new 0 goes in at index 2.
  auto pos = std::upper_bound(systems_.begin(), systems_.end(), s->priority(),
                              [](int p, const std::unique_ptr<RuntimeSystem>& x) { return p < x->priority(); });
  systems_.insert(pos, std::move(s));
}

void Runtime::InsertPendingSystems() {
  auto pending = std::move(pendingSystems_);
  pendingSystems_.clear();
  for (auto& s : pending) InsertSystem(std::move(s));
}

void Runtime::Shutdown() {
  if (shuttingDown_) return;
  // Set before any hook runs, so a quit hook that calls Shutdown or Frame returns straight away.
  shuttingDown_ = true;
  // The app is quitting: every awake component hears it while everything still exists (the
  // reminders are scheduled, a match closed early is reported), then the objects go.
  for (Component* c : AllComponentsInScenes(false))
    if (c->awoken_ && !IsDead(c)) c->OnApplicationQuit();
  ForEachSystem([](RuntimeSystem& s) { s.OnShutdown(); });
  // Kept objects last, as they outlive the scenes in a real run too.
  std::vector<Scene*> order;
  for (auto& s : scenes_)
    if (s.get() != keptScene_) order.push_back(s.get());
  if (keptScene_) order.push_back(keptScene_);
  for (Scene* s : order) {
    // The list is taken out of the scene first, so destroying a root cannot change the vector
    // being walked.
    auto roots = std::move(s->roots_);
    s->roots_.clear();
    for (GameObject* r : roots) r->scene_ = nullptr;  // no one-by-one removal from the list
    for (GameObject* r : roots) DestroyObjectNow(r);
  }
  routines_->StopEverything();
  delayed_->Clear();
  // The lists look at the alive flag of dead components, so they are compacted before the
  // graveyard releases that memory.
  update_.Compact();
  fixedUpdate_.Compact();
  lateUpdate_.Compact();
  startQueue_.clear();
  graveyard_.clear();
  objects_.clear();
  scenes_.clear();
  activeScene_ = keptScene_ = nullptr;
}

// ---------------------------------------------------------------- frame

void Runtime::Frame(float realDeltaSeconds) {
  if (shuttingDown_) return;
  inFrame_ = true;
  TimeState& t = time_;
  realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
  ++t.frameCount;
  // Only game time is capped and scaled. With a maximum of 0.1 and a time scale of 0.5, a real
  // frame of 0.4 s gives unscaledDeltaTime 0.4 and deltaTime 0.05. The cap also bounds how many
  // physics steps one slow frame can add.
  float clamped = std::min(realDeltaSeconds, t.maximumDeltaTime);
  t.unscaledDeltaTime = realDeltaSeconds;
  t.unscaledTime += realDeltaSeconds;
  t.deltaTime = clamped * t.timeScale;
  t.time += t.deltaTime;
  // A running average that moves a fifth of the way to the new value: from 0.020, a frame of 0.030
  // gives 0.022. The first frame has no past to blend with, so it is taken whole.
  t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;

  ForEachSystem([](RuntimeSystem& s) { s.OnInput(); });
  // Physics comes before the Start stage, so a component attached since the last frame gets its
  // first Update in this frame but its first FixedUpdate in the next at the earliest.
  RunPhysicsSteps();
  RunStarts();
  RunHook(update_, detail::HookUpdate);
  routines_->RunAfterUpdate();
  delayed_->Run();
  ForEachSystem([](RuntimeSystem& s) { s.OnTweens(); });
  RunHook(lateUpdate_, detail::HookLateUpdate);
  ForEachSystem([](RuntimeSystem& s) { s.OnDraw(); });
  routines_->RunEndOfFrame();
  ForEachSystem([](RuntimeSystem& s) { s.OnFrameEnd(); });
  // inFrame_ is still true during these two calls. A destroy asked for by a scene hook or event
  // therefore joins the queue and is handled at the end of the next frame.
  RunDestruction();
  RunSceneOperations();
  inFrame_ = false;
}

void Runtime::Frames(int count, float realDeltaSeconds) {
  for (int i = 0; i < count; ++i) Frame(realDeltaSeconds);
}

void Runtime::RunPhysicsSteps() {
  TimeState& t = time_;
  // Time left over carries to the next frame: with a fixed step of 0.02, a frame of 0.05 runs two
  // steps and keeps 0.01. A time scale of 0 adds nothing.
  t.physicsAccumulator += t.deltaTime;
  // A small tolerance keeps float frame times such as 0.02 from losing a step to rounding.
  const double tolerance = 1e-6;
  // A fixed step of zero or less runs no steps; without that test the loop would never end.
  while (t.fixedDeltaTime > 0 && t.physicsAccumulator + tolerance >= t.fixedDeltaTime) {
    // The tolerance can let a step run with slightly too little time stored, such as 0.0199999 for
    // 0.02, so the remainder is held at zero instead of going negative.
    t.physicsAccumulator = std::max(0.0, t.physicsAccumulator - t.fixedDeltaTime);
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    RunHook(fixedUpdate_, detail::HookFixedUpdate);
    // Every system finishes its world step before any system reports contacts, so contact hooks
    // see the whole world already moved.
    ForEachSystem([&](RuntimeSystem& s) { s.OnPhysicsStep(t.fixedDeltaTime); });
    ForEachSystem([](RuntimeSystem& s) { s.OnPhysicsContacts(); });
    t.inFixedStep = false;
    ++t.physicsStepsDone;
    routines_->RunAfterPhysicsStep();
  }
}

void Runtime::RunStarts() {
  // Components created by a Start hook start in the same stage.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch;
    // Taking the queue out lets Start hooks add to startQueue_ without touching the batch being
    // walked; the additions form the next round.
    batch.swap(startQueue_);
    std::stable_sort(batch.begin(), batch.end(), FrameOrderLess);
    for (Component* c : batch) {
      if (IsDead(c)) continue;
      // Cleared before the check below, because EnableComponent queues a component only when this
      // flag is off. One disabled before its Start could otherwise never be queued again.
      c->startQueued_ = false;
      if (c->started_ || !c->enabledCalled_) continue;  // re-queued when enabled again
      // Set before the call, so a Start that disables and re-enables its own component does not
      // queue a second Start.
      c->started_ = true;
      c->Start();
    }
  }
}

void Runtime::RunHook(HookList& list, uint32_t bit) {
  list.Prepare();
  // A destroyed component has had OnDisable, so the enabled flag alone keeps it out; its
  // memory lives until the end of the frame.
  size_t n = list.items.size();
  auto run = [&](auto hook) {
    for (size_t i = 0; i < n; ++i) {
      Component* c = list.items[i];
      // Enabled but not yet started components are skipped, so one attached during Update gets no
      // LateUpdate in that frame.
      if (c->enabledCalled_ && c->started_) (c->*hook)();
    }
  };
  switch (bit) {
    case detail::HookFixedUpdate:
      run(&Component::FixedUpdate);
      break;
    case detail::HookUpdate:
      run(&Component::Update);
      break;
    default:
      run(&Component::LateUpdate);
      break;
  }
}

// ---------------------------------------------------------------- objects

Scene* Runtime::CreateScene(const std::string& name, int buildIndex) {
  // Scene's constructor is private and open to Runtime as a friend; make_unique could not call it.
  // Callers may keep the raw pointer while the vector grows, since only the owning pointers move.
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(name, buildIndex)));
  return scenes_.back().get();
}

Scene* Runtime::keptScene() {
  if (!keptScene_) {
    keptScene_ = CreateScene(std::string(SceneManager::KeptSceneName), -1);
    keptScene_->loaded_ = true;
  }
  return keptScene_;
}

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  // The object remembers its slot so that DestroyObjectNow can remove it without searching.
  go->registryIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
  } else {
    // While a builder runs, new root objects go to the scene being built, even if another is
    // active. With neither, a scene is made on the spot, so a root always has a home.
    Scene* target = buildingScene_ ? buildingScene_ : activeScene_;
    if (!target) {
      target = CreateScene("Untitled", -1);
      target->loaded_ = true;
      SetActiveScene(target);
    }
    go->AttachToSceneRoots(target);
  }
  go->RefreshActiveInHierarchy(go->ParentChainActive());
  return go;
}

// Outside a frame a destroy frees at once; while hooks run on objects the runtime still holds
// (a batch wake, a deactivation, a component's first wake) the memory waits for the walk.
struct Runtime::WalkScope {
  explicit WalkScope(Runtime& r) : rt(r) { ++rt.walkDepth_; }
  ~WalkScope() {
    // Only the outermost walk frees. Walks nest when, for example, an Awake attaches another
    // component, and the outer one may still hold pointers to what the inner one destroyed. Inside
    // a frame, the end-of-frame stages do the freeing.
    if (--rt.walkDepth_ == 0 && !rt.inFrame_) rt.FreeGraveyard();
  }
  Runtime& rt;
};

void Runtime::OnAttached(Component* c) {
  // Given even when the object is inactive, so ties in execution order follow attachment, not the
  // moment of waking.
  c->creationSerial_ = nextSerial_++;
  GameObject* go = c->gameObject_;
  if (!go->activeInHierarchy_) return;  // woken when the object becomes active
  WalkScope walk(*this);
  Awaken(c);
  // Checked afresh because Awake may have disabled the component, deactivated its object or
  // destroyed either.
  if (c->enabled_ && go->activeInHierarchy_ && !IsDead(c)) EnableComponent(c);
}

// Runs once in a component's life. It joins only the hook lists its mask names and stays in them
// while disabled; RunHook does the filtering. The flag is set before Awake, so an activation
// started from inside the hook does not wake it again.
void Runtime::Awaken(Component* c) {
  c->awoken_ = true;
  if (c->hookMask_ & detail::HookFixedUpdate) fixedUpdate_.Add(c);
  if (c->hookMask_ & detail::HookUpdate) update_.Add(c);
  if (c->hookMask_ & detail::HookLateUpdate) lateUpdate_.Add(c);
  c->Awake();
}

// enabledCalled_ records which of OnEnable and OnDisable came last, and is set before the hook so
// nested calls see the new state. Start is queued at most once at a time and not again after it
// has run.
void Runtime::EnableComponent(Component* c) {
  c->enabledCalled_ = true;
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.push_back(c);
  }
  c->OnEnable();
}

void Runtime::DisableComponent(Component* c) {
  c->enabledCalled_ = false;
  c->OnDisable();
}

// Setting the state it already has calls no hook. On an inactive object nothing happens here
// either; RunActivation looks at enabled_ when the object becomes active.
void Runtime::SetComponentEnabled(Component* c, bool on) {
  GameObject* go = c->gameObject_;
  if (!go->activeInHierarchy_ || !c->awoken_ || IsDead(c)) return;
  if (on && !c->enabledCalled_)
    EnableComponent(c);
  else if (!on && c->enabledCalled_)
    DisableComponent(c);
}

// Gathers before any hook runs, since hooks may change the component and child lists. An inactive
// child cuts off its whole branch.
void Runtime::CollectActivation(GameObject* go, std::vector<Component*>& out) {
  if (!go->activeInHierarchy_) return;
  for (auto& c : go->components_)
    if (!IsDead(c.get())) out.push_back(c.get());
  for (Transform* t : go->transform_.children_) CollectActivation(&t->gameObject(), out);
}

// Each component gets Awake and OnEnable as a pair before the next one's turn: with orders 5 and
// -10, the -10 one has both before the 5 one wakes. One that was already awake gets only OnEnable.
// State is tested again at every step, as an earlier hook may have destroyed or deactivated what
// comes later.
void Runtime::RunActivation(std::vector<Component*>& list) {
  std::stable_sort(list.begin(), list.end(), FrameOrderLess);
  WalkScope walk(*this);
  for (Component* c : list) {
    if (IsDead(c) || c->isBeingDestroyed()) continue;
    GameObject* go = c->gameObject_;
    if (!go->activeInHierarchy_) continue;
    if (!c->awoken_) Awaken(c);
    if (c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy_ && !IsDead(c)) EnableComponent(c);
  }
}

void Runtime::Activate(GameObject* root) {
  std::vector<Component*> list;
  CollectActivation(root, list);
  RunActivation(list);
}

// Lists parents before their children and includes inactive objects. DestroyObjectNow walks the
// result backwards to reach children first.
static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* t : go->transform().children()) CollectSubtree(&t->gameObject(), out);
}

void Runtime::Deactivate(GameObject* root) {
  std::vector<GameObject*> objs;
  CollectSubtree(root, objs);
  WalkScope walk(*this);
  for (GameObject* go : objs) {
    if (go->activeInHierarchy_) continue;  // a child re-activated by a hook
    // A copy, because OnDisable may add or destroy components on the same object.
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
      if (IsDead(c)) continue;
      if (c->enabledCalled_) DisableComponent(c);
      // Routines stop here even for components that were already disabled, whereas disabling one
      // through SetComponentEnabled does not stop them here. Delayed calls are left alone until
      // destruction.
      routines_->StopAllOf(c);
    }
  }
}

void Runtime::BeginBuild(GameObject* root) {
  root->building_ = true;
  root->RefreshActiveInHierarchy(root->ParentChainActive());
}

void Runtime::EndBuild(GameObject* root) {
  // Must follow BeginBuild on the same root. The false tells HierarchyChanged that the object was
  // not active before, the role wasActive plays in MoveToScene.
  root->building_ = false;
  root->HierarchyChanged(false);
}

void Runtime::BroadcastPause(bool paused) {
  for (Component* c : AllComponentsInScenes(false))
    if (c->awoken_ && !IsDead(c)) c->OnApplicationPause(paused);
}

void Runtime::BroadcastFocus(bool focused) {
  for (Component* c : AllComponentsInScenes(false))
    if (c->awoken_ && !IsDead(c)) c->OnApplicationFocus(focused);
}

// ---------------------------------------------------------------- destruction

void Runtime::RequestDestroy(Object* object, float delay) {
  if (IsDead(object)) return;
  if (delay > 0) {
    // Due in scaled game time and checked only at the end of a frame: asked at time 10 with delay
    // 2, it goes in the first frame whose time reaches 12. destroying_ stays unset, so an
    // immediate destroy can still come first.
    delayedDestroy_.push_back({Ref<Object>(object), time_.time + delay});
    return;
  }
  // Repeated requests stop here, so an object is queued only once.
  if (object->destroying_) return;
  object->destroying_ = true;
  if (!inFrame_) {
    DestroyNow(object);
    return;
  }
  toDestroy_.push_back(object);
}

void Runtime::DestroyNow(Object* object) {
  if (IsDead(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponentNow(c);
  if (!inFrame_ && walkDepth_ == 0) FreeGraveyard();
}

void Runtime::StopComponentWork(Component* c) {
  routines_->StopAllOf(c);
  delayed_->CancelAll(c);
  c->connections_.clear();
}

void Runtime::DestroyComponentNow(Component* c) {
  if (IsDead(c)) return;
  c->destroying_ = true;
  if (c->enabledCalled_) DisableComponent(c);
  // Stopped before OnDestroy so no routine outlives the disable, and again in StopComponentWork to
  // catch whatever OnDestroy itself started.
  routines_->StopAllOf(c);
  if (c->awoken_) c->OnDestroy();
  StopComponentWork(c);
  c->life_->alive = false;
  auto& comps = c->gameObject_->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == c) {
      // Ownership moves before the erase, which would otherwise delete the component while lists
      // still point at it.
      graveyard_.push_back(std::move(*it));
      comps.erase(it);
      break;
    }
  update_.dirty = fixedUpdate_.dirty = lateUpdate_.dirty = true;
}

// Takes down a whole subtree in passes. For A with child B and grandchild C, OnDisable runs A, B,
// C and OnDestroy runs C, B, A; only then is anything marked dead, so every hook still finds the
// full subtree alive.
void Runtime::DestroyObjectNow(GameObject* root) {
  if (IsDead(root)) return;
  std::vector<GameObject*> objs;
  CollectSubtree(root, objs);
  // Marked before any hook, so a hook asking to destroy one of these objects is ignored by
  // RequestDestroy.
  for (GameObject* go : objs) go->destroying_ = true;
  // Every OnDisable first, then every OnDestroy, children before parents.
  for (GameObject* go : objs)
    for (auto& c : go->components_)
      if (!IsDead(c.get()) && c->enabledCalled_) DisableComponent(c.get());
  for (auto it = objs.rbegin(); it != objs.rend(); ++it)
    for (size_t i = 0; i < (*it)->components_.size(); ++i) {
      Component* c = (*it)->components_[i].get();
      if (IsDead(c)) continue;
      routines_->StopAllOf(c);
      if (c->awoken_) c->OnDestroy();
    }
  for (GameObject* go : objs)
    for (auto& c : go->components_) {
      StopComponentWork(c.get());
      c->life_->alive = false;
    }
  // Detach the subtree from the living world, then hand it to the graveyard.
  if (Transform* p = root->transform_.parent_) {
    // Only the root is unlinked; links inside the subtree stay, as its objects leave together.
    p->RemoveChild(&root->transform_);
    root->transform_.parent_ = nullptr;
  } else {
    root->DetachFromSceneRoots();
  }
  for (GameObject* go : objs) {
    go->life_->alive = false;
    go->activeInHierarchy_ = false;
    size_t idx = go->registryIndex_;
    if (idx < objects_.size() && objects_[idx].get() == go) {
      graveyard_.push_back(std::move(objects_[idx]));
      // The last object fills the gap: removing slot 1 of 5 moves slot 4 into 1 and updates its
      // index. When the removed one is itself last, its slot is already empty and must not be
      // dereferenced.
      if (idx + 1 != objects_.size()) {
        objects_[idx] = std::move(objects_.back());
        objects_[idx]->registryIndex_ = idx;
      }
      objects_.pop_back();
    }
  }
  update_.dirty = fixedUpdate_.dirty = lateUpdate_.dirty = true;
}

// Must not run while a hook walk is in progress, as it changes the lists and ends the memory that
// walk may still use.
void Runtime::FreeGraveyard() {
  if (graveyard_.empty()) return;
  update_.Compact();
  fixedUpdate_.Compact();
  lateUpdate_.Compact();
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), [](Component* c) { return IsDead(c); }),
                    startQueue_.end());
  graveyard_.clear();
}

void Runtime::RunDestruction() {
  for (size_t i = 0; i < delayedDestroy_.size();) {
    auto& d = delayedDestroy_[i];
    if (!d.target) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else if (time_.time >= d.due) {
      Object* o = d.target.get();
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
      if (!o->destroying_) {
        o->destroying_ = true;
        toDestroy_.push_back(o);
      }
    } else {
      ++i;
    }
  }
  // Hooks may destroy more; keep going until nothing is left.
  while (!toDestroy_.empty()) {
    // Destroying one entry can take a later one with it, such as a parent followed by its child,
    // so each is looked up again through its Ref when its turn comes.
    std::vector<Ref<Object>> batch;
    for (Object* o : toDestroy_) batch.emplace_back(o);
    toDestroy_.clear();
    for (auto& r : batch)
      if (Object* o = r.get()) {
        if (auto* go = dynamic_cast<GameObject*>(o))
          DestroyObjectNow(go);
        else if (auto* c = dynamic_cast<Component*>(o))
          DestroyComponentNow(c);
      }
  }
  FreeGraveyard();
}

// ---------------------------------------------------------------- scenes

void Runtime::SetActiveScene(Scene* s) {
  if (s == activeScene_) return;
  Scene* old = activeScene_;
  // Changed before the event, so handlers already see the new scene. It may be null when the last
  // scene was unloaded.
  activeScene_ = s;
  activeSceneChanged.Raise(old, s);
}

void Runtime::MoveToScene(GameObject* root, Scene* s) {
  if (root->transform_.parent_ || root->scene_ == s) return;
  const bool wasActive = root->activeInHierarchy_;
  root->DetachFromSceneRoots();
  root->AttachToSceneRoots(s);
  // One made while a scene is being built and moved to a loaded scene (kept across loads, say)
  // wakes now: the built scene's batch no longer holds it, so it would never wake.
  root->HierarchyChanged(wasActive);
}

void Runtime::RequestLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op, bool async) {
  // Only a synchronous load outside a frame runs here. An asynchronous one always waits for a
  // frame and must come with an operation, which RunSceneOperations dereferences.
  if (!async && !inFrame_) {
    LoadNow(name, mode);
    if (op) {
      op->progress_ = 1;
      op->done_ = true;
    }
    return;
  }
  pendingLoads_.push_back({std::move(name), mode, std::move(op), async});
}

void Runtime::RequestUnload(Scene* s, std::shared_ptr<AsyncOperation> op) {
  pendingUnloads_.push_back({Ref<Scene>(s), std::move(op)});
}

void Runtime::LoadNow(const std::string& name, LoadSceneMode mode) {
  auto builder = SceneManager::detail::BuilderOf(name);
  if (!builder) {
    Log::Error("Scene '" + name + "' is not registered");
    return;
  }
  if (mode == LoadSceneMode::Single) {
    // A copy, since UnloadNow erases from scenes_. Each unload may also switch the active scene:
    // loading C over active A and loaded B raises A to B, B to null, then null to C.
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (s.get() != keptScene_) old.push_back(s.get());
    for (Scene* s : old) UnloadNow(s);
  }
  Scene* s = CreateScene(name, SceneManager::detail::BuildIndexOf(name));
  // Saved and restored because a builder may itself load a scene, which would otherwise leave
  // later objects in the wrong one.
  Scene* outer = buildingScene_;
  buildingScene_ = s;
  builder(*s);
  buildingScene_ = outer;
  s->loaded_ = true;
  // Comes before the wake below, so in a single load the root objects that Awake creates land in
  // the new scene. Start waits for the next Start stage, after sceneLoaded.
  if (mode == LoadSceneMode::Single || !activeScene_ || activeScene_ == keptScene_) SetActiveScene(s);
  // Wake the whole scene in one batch, so execution order holds across its objects.
  std::vector<Component*> list;
  for (GameObject* root : s->GetRootGameObjects()) {
    root->RefreshActiveInHierarchy(root->ParentChainActive());
    CollectActivation(root, list);
  }
  RunActivation(list);
  sceneLoaded.Raise(s, mode);
}

void Runtime::UnloadNow(Scene* s) {
  if (!s || s == keptScene_) return;
  auto roots = s->roots_;
  for (GameObject* r : roots) DestroyObjectNow(r);
  s->loaded_ = false;
  for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
    if (it->get() == s) {
      // The scene is kept in the graveyard so that the handlers of both events below can still
      // read it.
      graveyard_.push_back(std::move(*it));
      scenes_.erase(it);
      break;
    }
  if (activeScene_ == s) {
    Scene* next = nullptr;
    for (auto& o : scenes_)
      if (o.get() != keptScene_ && o->loaded_) {
        next = o.get();
        break;
      }
    SetActiveScene(next);
  }
  sceneUnloaded.Raise(s);
}

void Runtime::RunSceneOperations() {
  // Unloads first, so a load in the same frame finds the old scene gone.
  auto unloads = std::move(pendingUnloads_);
  // Unloads asked for by handlers during this pass wait for the next frame.
  pendingUnloads_.clear();
  for (auto& u : unloads) {
    if (Scene* s = u.scene.get()) UnloadNow(s);
    if (u.op) {
      u.op->progress_ = 1;
      u.op->done_ = true;
      u.op->completed_.Raise();
    }
  }
  // Loads activate in the order asked; a held one holds those behind it.
  bool blocked = false;
  for (size_t i = 0; i < pendingLoads_.size();) {
    PendingLoad& p = pendingLoads_[i];
    if (!p.async) {
      if (blocked) break;
      // Moved out and erased first, because hooks inside LoadNow may append to pendingLoads_ and
      // invalidate p.
      PendingLoad done = std::move(p);
      pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
      LoadNow(done.name, done.mode);
      continue;
    }
    AsyncOperation& op = *p.op;
    if (op.cancelled_) {
      pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
      continue;
    }
    bool ready = op.progress_ >= 0.9f;
    if (!ready) {
      // Progress reads 0.3, 0.6 and 0.9 after three passes, and the scene activates on the fourth
      // at the earliest.
      op.progress_ = std::min(0.9f, op.progress_ + 0.3f);
    } else if (op.allowSceneActivation && !blocked) {
      PendingLoad done = std::move(p);
      pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
      LoadNow(done.name, done.mode);
      done.op->progress_ = 1;
      done.op->done_ = true;
      done.op->completed_.Raise();
      continue;
    }
    // Later asynchronous loads still advance to 0.9 while blocked, but a synchronous one ends the
    // pass.
    if (op.progress_ >= 0.9f) blocked = true;
    ++i;
  }
  FreeGraveyard();
}

}  // namespace engine
