/*
 * Keeps each object's active state in step with its parents and scene, and answers searches over
 * the loaded scenes. SetActive saves the old activeInHierarchy_, alters the flag, then lets
 * HierarchyChanged refresh the subtree and tell the runtime. Searches walk down from the scene
 * roots, depth first, and use the cached flag to skip inactive subtrees. Destruction requests are
 * handed to the current Runtime. Layers holds a shared table of 32 names.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Runtime::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

Scene* GameObject::scene() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  // scene_ is read from the root, whose field AttachToSceneRoots sets; a child's own field is not
  // consulted.
  return t->gameObject().scene_;
}

bool GameObject::ParentChainActive() const {
  // One step up is enough, because the parent's cached flag already covers its ancestors. That
  // flag must be current when this is called.
  if (transform_.parent()) return transform_.parent()->gameObject().activeInHierarchy_;
  return scene_ != nullptr && scene_->isLoaded();
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  // Sets flags only and runs no hooks. While building_ is set, the object and so its subtree stay
  // inactive.
  activeInHierarchy_ = parentActive && activeSelf_ && !building_;
  for (Transform* c : transform_.children()) c->gameObject().RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::HierarchyChanged(bool wasActive) {
  // The whole subtree gets its new flags before the runtime is told, so Activate and Deactivate
  // start from a consistent state.
  RefreshActiveInHierarchy(ParentChainActive());
  // SetActive on an object under an inactive parent ends here: activeSelf_ changed but the
  // effective state did not.
  if (wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_)
    Runtime::Current().Activate(this);
  else
    Runtime::Current().Deactivate(this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  HierarchyChanged(was);
}

void GameObject::DetachFromSceneRoots() {
  if (!scene_) return;
  auto& r = scene_->roots_;
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  scene_ = nullptr;
}

void GameObject::AttachToSceneRoots(Scene* s) {
  scene_ = s;
  if (s) s->roots_.push_back(this);
}

void GameObject::Attach(std::unique_ptr<Component> c, int executionOrder, uint32_t hookMask) {
  Component* raw = c.get();
  // Filled in before OnAttached gets the pointer. AddComponent constructs the component first, so
  // its constructor runs without these values.
  raw->gameObject_ = this;
  raw->executionOrder_ = executionOrder;
  raw->hookMask_ = hookMask;
  components_.push_back(std::move(c));
  Runtime::Current().OnAttached(raw);
}

static void FindAll(std::vector<GameObject*>& out, GameObject* go, std::string_view tag) {
  if (!go->activeInHierarchy()) return;
  if (go->CompareTag(tag)) out.push_back(go);
  for (Transform* c : go->transform().children()) FindAll(out, &c->gameObject(), tag);
}

static GameObject* FindByName(GameObject* go, std::string_view name) {
  if (!go->activeInHierarchy()) return nullptr;
  if (go->name() == name) return go;
  for (Transform* c : go->transform().children())
    if (GameObject* f = FindByName(&c->gameObject(), name)) return f;
  return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Runtime& rt = Runtime::Current();
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  std::string_view rootName = nameOrPath, rest;
  if (isPath) {
    // A path contains a '/', so front() is valid. "/Door" leaves rest empty and matches only roots
    // named Door; "World/Door/Handle" splits into World and Door/Handle.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    rootName = nameOrPath.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
  }
  for (auto& s : rt.scenes()) {
    if (!s->isLoaded()) continue;
    for (GameObject* root : s->GetRootGameObjects()) {
      if (!isPath) {
        if (GameObject* f = FindByName(root, nameOrPath)) return f;
        continue;
      }
      if (root->name() != rootName || !root->activeInHierarchy()) continue;
      if (rest.empty()) return root;
      // Several roots may share a name, so a failed lookup goes on to the next root.
      Transform* t = root->transform().Find(rest);
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& s : Runtime::Current().scenes()) {
    if (!s->isLoaded()) continue;
    for (GameObject* root : s->GetRootGameObjects()) FindAll(out, root, tag);
  }
  return out;
}

void Destroy(Object* object, float delay) {
  if (object) Runtime::Current().RequestDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
  if (object) Runtime::Current().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Runtime& rt = Runtime::Current();
  // A child cannot change scene apart from its parent, since scene() reads the root, so the whole
  // tree moves.
  GameObject* root = &object->transform().root()->gameObject();
  rt.MoveToScene(root, rt.keptScene());
}

static void CollectComponents(std::vector<Component*>& out, GameObject* go, bool includeInactive) {
  if (!includeInactive && !go->activeInHierarchy()) return;
  for (auto& c : go->components())
    if (!c->isBeingDestroyed()) out.push_back(c.get());
  for (Transform* t : go->transform().children()) CollectComponents(out, &t->gameObject(), includeInactive);
}

std::vector<Component*> AllComponentsInScenes(bool includeInactive) {
  std::vector<Component*> out;
  for (auto& s : Runtime::Current().scenes()) {
    if (!s->isLoaded()) continue;
    for (GameObject* root : s->GetRootGameObjects()) CollectComponents(out, root, includeInactive);
  }
  return out;
}

namespace Layers {
namespace {
std::array<std::string, 32>& Names() {
  // Built on first use, so it is ready even for code that runs during static initialisation.
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

void SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}
int NameToLayer(std::string_view name) {
  auto& n = Names();
  // Unnamed slots, such as 3 by default, are passed over, so they cannot match an empty name. If
  // two slots share a name, the lower one wins.
  for (size_t i = 0; i < n.size(); ++i)
    if (!n[i].empty() && n[i] == name) return static_cast<int>(i);
  return -1;
}
std::string LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[static_cast<size_t>(layer)];
}
uint32_t GetMask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // With the default names, Water (4) and UI (5) give 16 | 32 = 48. The unsigned 1u keeps a
    // shift by 31 valid.
    if (l >= 0) m |= 1u << l;
  }
  return m;
}
}  // namespace Layers

}  // namespace engine
