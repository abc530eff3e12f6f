/*
 * Two recursive walks per axis do the work: one gathers sizes, the other applies them. Both skip
 * an inactive object together with everything below it.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
void CalculateInput(const Transform& node, Axis axis) {
  if (!node.gameObject().activeInHierarchy()) return;
  // Children go first, so a group on this object sums child sizes already worked out for this
  // axis.
  for (const Transform* child : node.children()) CalculateInput(*child, axis);
  for (const auto& c : node.gameObject().components()) {
    if (c->isBeingDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* source = dynamic_cast<LayoutSource*>(c.get())) source->CalculateLayoutInput(axis);
  }
}

void ApplyLayout(const Transform& node, Axis axis) {
  const GameObject& go = node.gameObject();
  if (!go.activeInHierarchy()) return;
  for (ContentSizeFitter* f : go.GetComponents<ContentSizeFitter>())
    if (f->isActiveAndEnabled()) f->SetLayout(axis);
  for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
    if (g->isActiveAndEnabled()) g->SetLayout(axis);
  // Children go last, because a nested group divides up the size that this object's group has just
  // given it.
  for (const Transform* child : node.children()) ApplyLayout(*child, axis);
}
}  // namespace

namespace LayoutRebuilder {
void Rebuild(RectTransform& root) {
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    CalculateInput(root.transform(), axis);
    ApplyLayout(root.transform(), axis);
  }
}

void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }
}  // namespace LayoutRebuilder

}  // namespace engine::ui
