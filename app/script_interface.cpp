/*
 * Answers questions about the live object tree by walking it: Find goes down from the roots of
 * loaded scenes, while PathOf, IsShown and IsWithin climb the parent links. ScreenCentre gives the
 * point to press, TopmostAt raycasts there, and IsWithin tells whether the hit belongs to the
 * object aimed at. Nothing is cached, so an answer holds only for the moment of the call.
 */
#include "app/script_interface.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"

namespace slamvik::ScriptInterface {

// Below this a canvas group's alpha counts as faded out: a hide animation ends at 0, and
// float steps may leave a hair above it.
constexpr float FadedAlpha = 0.01f;

engine::GameObject* Find(std::string_view path) {
  size_t slash = path.find('/');
  // Without a slash the count is npos, which takes the whole path as the root's name.
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  if (rootName.empty()) return nullptr;
  for (auto& scene : engine::Runtime::Current().scenes()) {
    if (!scene->isLoaded()) continue;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      if (root->isBeingDestroyed() || root->name() != rootName) continue;
      // Roots may share a name, so a failed search below one goes on to the next root or scene.
      if (engine::GameObject* found = engine::ui::FindByPath(*root, rest)) return found;
    }
  }
  return nullptr;
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

bool IsShown(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    auto* group = t->gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!group) continue;
    if (group->alpha() < FadedAlpha) return false;
    // Such a group ends the climb, so a faded group above it does not hide the object. Its own
    // alpha has been tested by then.
    if (group->ignoreParentGroups()) break;
  }
  return true;
}

std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::ui::RectTransform>();
  if (!rect) return std::nullopt;
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  auto* canvas = object.GetComponentInParent<engine::ui::Canvas>(true);
  const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  return engine::ui::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

engine::GameObject* TopmostAt(engine::Vector2 screenPoint) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return nullptr;
  std::vector<engine::ui::RaycastResult> hits;
  events->RaycastAll(screenPoint, hits);
  // The first hit that still has an object wins, so the answer rests on the order in which
  // RaycastAll lists the hits.
  for (const auto& hit : hits)
    if (hit.gameObject) return hit.gameObject.get();
  return nullptr;
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

}  // namespace slamvik::ScriptInterface
