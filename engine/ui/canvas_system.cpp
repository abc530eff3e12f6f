/*
 * Gathers the active graphics of the enabled root canvases and turns them into draw requests.
 * OnInput places the roots; OnDraw places them again, rebuilds their layout and keeps Submit
 * subscribed to the render system's screen drawing. Submit has CollectElements walk each root's
 * hierarchy into elements_, then populates and queues the graphics one by one. The clip and mask
 * of an element are indexes into clips_ and masks_, so the three lists are cleared and refilled
 * together, and an element's indexes hold until the next collection.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_clip.h"

namespace engine::ui {

namespace {

// Interface requests sort by layer, order and arrival only: every depth is 0.
class FlatProjector final : public Projector {
 public:
  // Keeps a reference, so the wrapped projector must outlive this one; Submit makes a fresh one on
  // the stack for each element it draws.
  explicit FlatProjector(const Projector& inner) : inner_(inner) {}
  bool Project(Vector3 point, Vector2& pixel, float& depth) const override {
    bool ok = inner_.Project(point, pixel, depth);
    depth = 0;
    return ok;
  }
  Rect viewport() const override { return inner_.viewport(); }
  float PixelsPerUnit(float depth) const override { return inner_.PixelsPerUnit(depth); }
  float fitTolerance() const override { return inner_.fitTolerance(); }

 private:
  const Projector& inner_;
};

// One overload per kind of primitive; the visitor in Submit picks among them by type. Positions
// arrive in the graphic's local space and m takes them to world space.
void AddPrimitive(DrawQueue& q, const Projector& view, const DrawKey& key, const Matrix4x4& m,
                  const MaterialEffects* effects, const UiQuad& quad) {
  Vector3 w[4];
  for (int i = 0; i < 4; ++i) w[i] = m.MultiplyPoint3x4(Vector3(quad.corners[i]));
  // A quad without a texture draws with the white one, so its colour alone fills it.
  q.AddQuad(view, key, quad.texture ? quad.texture : WhiteTexture(), quad.source, w, quad.color, effects);
}

void AddPrimitive(DrawQueue& q, const Projector& view, const DrawKey& key, const Matrix4x4& m,
                  const MaterialEffects* effects, const UiSprite& s) {
  if (!s.sprite) return;
  const Vector2 size = s.sprite->size();
  if (size.x <= 0 || size.y <= 0) return;
  // The scale stretches the sprite to the rectangle, and the offset then brings its scaled lower
  // corner onto the rectangle's. A sprite 2 wide with localMin.x -1, in a rectangle at x 10 and
  // 100 wide, gets scale 50 and offset 10 + 50 = 60, so its left edge lands on -50 + 60 = 10. The
  // early returns above keep a zero size out of these divisions.
  const Vector3 scale(s.rect.width / size.x, s.rect.height / size.y, 1);
  const Vector2 min = s.sprite->localMin();
  const Vector3 offset(s.rect.x - min.x * scale.x, s.rect.y - min.y * scale.y, 0);
  q.AddSprite(view, key, s.sprite, m * Matrix4x4::TRS(offset, Quaternion::identity(), scale), s.color, false, false,
              effects);
}

void AddPrimitive(DrawQueue& q, const Projector& view, const DrawKey& key, const Matrix4x4& m,
                  const MaterialEffects* effects, const UiTriangles& t) {
  if (t.vertices.size() < 3) return;
  DrawRequest r;
  r.kind = DrawKind::Triangles;
  r.texture = t.texture;
  for (const UiVertex& v : t.vertices) {
    DrawVertex d;
    float depth = 0;
    // One vertex that cannot be projected drops the whole primitive; nothing has been queued yet,
    // so no partial shape is left behind.
    if (!view.Project(m.MultiplyPoint3x4(Vector3(v.position)), d.position, depth)) return;
    d.color = v.color;
    d.uv = v.uv;
    r.vertices.push_back(d);
  }
  // Cuts an incomplete last triangle: 8 vertices become 6.
  r.vertices.resize(r.vertices.size() - r.vertices.size() % 3);
  if (effects) {
    r.color = effects->tint;
    if (effects->additive) r.blend = BlendMode::Additive;
  }
  q.Stamp(r, key, 0);
  q.Add(std::move(r));
}

}  // namespace

// What a node hands down to its children. Walk takes it by value, so a change made for one branch
// never reaches its siblings. A clip or mask of -1 means none.
struct CanvasSystem::WalkState {
  const Canvas* root = nullptr;
  const Canvas* sorting = nullptr;
  const Projector* view = nullptr;
  float alpha = 1;
  bool blocks = true;
  int clip = -1;
  int mask = -1;
};

CanvasSystem::CanvasSystem() { RegisterInterfaceAnimation(); }
CanvasSystem::~CanvasSystem() = default;

// Creates the system on first use, and returns null when there is no current runtime.
CanvasSystem* CanvasSystem::Get() {
  if (!Runtime::HasCurrent()) return nullptr;
  Runtime& rt = Runtime::Current();
  if (auto* s = rt.GetSystem<CanvasSystem>()) return s;
  return &rt.AddSystem<CanvasSystem>();
}

CanvasSystem* CanvasSystem::Existing() {
  return Runtime::HasCurrent() ? Runtime::Current().GetSystem<CanvasSystem>() : nullptr;
}

void CanvasSystem::Register(Canvas* canvas) {
  // Registering twice keeps the first place in the list. The order matters, because OrderedRoots
  // uses it to break ties between roots.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void CanvasSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

void CanvasSystem::OnInput() { UpdateCanvases(false); }

void CanvasSystem::OnDraw() {
  Subscribe();
  UpdateCanvases(true);
}

void CanvasSystem::Subscribe() {
  RenderSystem* rs = RenderSystem::Current();
  // Runs every frame, so it must do nothing while the render system is the same; a changed one
  // replaces the connection, and a missing one leaves it empty.
  if (rs == subscribedTo_) return;
  subscribedTo_ = rs;
  drawConnection_ = ScopedConnection();
  if (rs) drawConnection_ = rs->drawScreen().Subscribe([this](DrawQueue& q, const Projector& p) { Submit(q, p); });
}

void CanvasSystem::UpdateCanvases(bool layout) {
  // A copy: placing a canvas may wake components that add or remove canvases.
  const std::vector<Canvas*> all = canvases_;
  for (Canvas* c : all) {
    // Checked again for each canvas, since placing an earlier one may have changed this one after
    // the copy was taken.
    if (!c->alive() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Apply();
    c->PlaceRoot();
  }
  if (!layout) return;
  // A second pass, so that every root already has its new size when layouts are rebuilt from it.
  for (Canvas* c : all)
    if (c->alive() && c->isActiveAndEnabled() && c->isRootCanvas()) LayoutRebuilder::Rebuild(c->rectTransform());
}

std::vector<const Canvas*> CanvasSystem::OrderedRoots() const {
  std::vector<const Canvas*> roots;
  for (const Canvas* c : canvases_)
    if (c->alive() && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // Canvases seen through a camera first, so an overlay of the same layer and order is on top.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // True counts as greater than false, which puts camera canvases first; the stable sort leaves
    // equal ones in the order they registered.
    return (a->eventCamera() != nullptr) > (b->eventCamera() != nullptr);
  });
  return roots;
}

const std::vector<CanvasElement>& CanvasSystem::CollectElements() {
  elements_.clear();
  clips_.clear();
  masks_.clear();
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
  const ScreenProjector screen(screenWidth_, screenHeight_);
  for (const Canvas* root : OrderedRoots()) {
    WalkState s;
    s.root = root;
    s.sorting = root;
    s.view = &screen;
    if (Camera* cam = root->eventCamera()) {
      // The next root with a camera overwrites rootView_, so the view pointer is good just for the
      // walk that follows.
      rootView_ = cam->View();
      s.view = &*rootView_;
    }
    Walk(root->transform(), s);
  }
  return elements_;
}

// Goes depth first, adding a node's own graphics before its children's, so elements_ ends up in
// hierarchy order within each root.
void CanvasSystem::Walk(const Transform& node, WalkState s) {
  const GameObject& go = node.gameObject();
  if (!go.activeInHierarchy()) return;
  if (const Canvas* c = go.GetComponent<Canvas>()) {
    // Returning here leaves out the whole subtree, not just the canvas's own object.
    if (!c->isActiveAndEnabled()) return;
    if (c != s.root && c->overrideSorting()) s.sorting = c;
  }
  for (const CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
    if (!g->isActiveAndEnabled()) continue;
    // Replaces what was inherited instead of multiplying: under an alpha of 0.5, a group of 0.8
    // gives 0.4, but 0.8 if it ignores its parents.
    if (g->ignoreParentGroups()) {
      s.alpha = g->alpha();
      s.blocks = g->blocksRaycasts();
    } else {
      s.alpha *= g->alpha();
      s.blocks = s.blocks && g->blocksRaycasts();
    }
  }
  if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
    if (const auto* rt = go.GetComponent<RectTransform>()) {
      Vector3 world[4];
      rt->GetWorldCorners(world);
      std::vector<Vector2> poly;
      for (const Vector3& w : world) {
        Vector2 px;
        float depth = 0;
        s.view->Project(w, px, depth);
        poly.push_back(px);
      }
      // Cutting the new polygon by the inherited one lets a single index stand for all the nested
      // rectangle masks.
      if (s.clip >= 0) poly = ClipPolygon(clips_[static_cast<size_t>(s.clip)], poly);
      clips_.push_back(std::move(poly));
      s.clip = static_cast<int>(clips_.size()) - 1;
    }
  }
  // This object's own graphics keep the mask from above, while its children take the one that may
  // be set below.
  const int maskAbove = s.mask;
  bool hideOwnGraphic = false;
  if (const Mask* mask = go.GetComponent<Mask>(); mask && mask->isActiveAndEnabled()) {
    const Image* image = go.GetComponent<Image>();
    // Without a sprite the mask has no shape, so it is passed over: its graphic stays shown and
    // children keep the mask from above.
    if (image && image->sprite()) {
      Vector3 world[4];
      image->rectTransform().GetWorldCorners(world);
      UiMask m;
      m.shape.sprite = image->sprite();
      m.shape.alphaCutoff = mask->alphaCutoff();
      m.shape.maskId = mask->instanceId();
      m.inverse = mask->inverse();
      // Rectangle corners run bottom-left, top-left, top-right, bottom-right; a mask's, as a
      // quad's, bottom-left, bottom-right, top-right, top-left.
      const int order[4] = {0, 3, 2, 1};
      for (int k = 0; k < 4; ++k) {
        float depth = 0;
        s.view->Project(world[order[k]], m.shape.corners[k], depth);
      }
      masks_.push_back(std::move(m));
      s.mask = static_cast<int>(masks_.size()) - 1;
      hideOwnGraphic = !mask->showMaskGraphic();
    }
  }
  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    // Hiding the mask's graphic affects images alone; other graphics on the same object are still
    // collected.
    if (hideOwnGraphic && dynamic_cast<Image*>(g)) continue;
    CanvasElement e;
    e.graphic = g;
    e.root = s.root;
    e.sorting = s.sorting;
    e.sortingLayerId = s.sorting->sortingLayerID();
    e.sortingLayerValue = SortingLayer::GetLayerValueFromID(e.sortingLayerId);
    e.sortingOrder = s.sorting->sortingOrder();
    e.sequence = static_cast<int>(elements_.size());
    e.alpha = s.alpha;
    e.blocksRaycasts = s.blocks;
    e.clip = s.clip;
    e.mask = maskAbove;  // a mask's own image is not cut by itself
    elements_.push_back(e);
  }
  for (const Transform* child : node.children()) Walk(*child, s);
}

void CanvasSystem::Submit(DrawQueue& queue, const Projector& screen) {
  CollectElements();
  std::optional<CameraView> cameraView;
  const Canvas* currentRoot = nullptr;
  const Projector* view = &screen;
  UiMesh mesh;
  for (const CanvasElement& e : elements_) {
    // Elements of one root are contiguous, so the view is chosen once per root. The view is taken
    // afresh here, and cameraView has to outlive the loop's iterations because view points into
    // it.
    if (e.root != currentRoot) {
      currentRoot = e.root;
      view = &screen;
      if (Camera* cam = e.root->eventCamera()) {
        cameraView = cam->View();
        view = &*cameraView;
      }
    }
    // Fully faded graphics are skipped before Populate, which saves building a mesh that would not
    // show.
    if (e.alpha <= 0) continue;
    Graphic& g = *e.graphic;
    mesh.primitives.clear();
    g.Populate(mesh);
    if (mesh.empty()) continue;
    const FlatProjector flat(*view);
    const DrawKey key{e.sortingLayerId, e.sortingOrder, g.instanceId(), MaskInteraction::None};
    const std::shared_ptr<Material> material = g.materialForRendering();
    const MaterialEffects* effects = material ? &material->effects() : nullptr;
    const Matrix4x4& m = g.transform().localToWorldMatrix();
    // Requests from this index on belong to the current graphic. A primitive may add none, so the
    // steps below work on this range and not on a count of primitives.
    const size_t before = queue.requests().size();
    for (const UiPrimitive& p : mesh.primitives)
      std::visit([&](const auto& prim) { AddPrimitive(queue, flat, key, m, effects, prim); }, p);
    auto& requests = queue.requests();
    // Applied after the primitives are queued, so the group's opacity also multiplies the tint
    // that triangles took from the material.
    for (size_t i = before; i < requests.size(); ++i) requests[i].color.a *= e.alpha;
    if (e.mask >= 0) {
      const UiMask& m = masks_[static_cast<size_t>(e.mask)];
      // A "not equal" stencil test turns the mask's test round: the graphic shows where it did not write.
      const bool notEqual = effects && effects->stencilComparison == MaterialEffects::StencilCompareNotEqual;
      // Two reversals cancel: an inverse mask with a "not equal" material gives true != true,
      // which is false, so the graphic shows inside the mask.
      const bool outside = m.inverse != notEqual;
      for (size_t i = before; i < requests.size(); ++i) {
        requests[i].maskInteraction =
            outside ? MaskInteraction::VisibleOutsideMask : MaskInteraction::VisibleInsideMask;
        requests[i].masks = {m.shape};
        requests[i].ownMasks = true;
      }
    }
    if (e.clip >= 0) {
      const auto& clip = clips_[static_cast<size_t>(e.clip)];
      auto first = requests.begin() + static_cast<std::ptrdiff_t>(before);
      // Starts at this graphic's first request, so those queued earlier are neither clipped nor
      // removed; a request for which ClipRequest returns false is dropped.
      requests.erase(std::remove_if(first, requests.end(), [&](DrawRequest& r) { return !ClipRequest(r, clip); }),
                     requests.end());
    }
  }
}

}  // namespace engine::ui
