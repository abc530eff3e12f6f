/*
 * Sets a shader value on image materials and the layer and order of renderers. A grey fade is a
 * routine that goes through SetGrayscale once a frame, so the material is the only place the
 * amount is kept. The sorting components write to their renderer at start or on enable, and one of
 * them also watches for later order changes. Layers given as list positions are turned into ids by
 * LayerIdAt first.
 */
#include "src/shell/ui/image_effects.h"

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"

namespace slamvik {

void GrayscaleImage::Start() {
  if (!gsImage) gsImage = GetComponent<ui::Image>();
  SetGrayscale(0);
}

void GrayscaleImage::SetGrayscale(float value) {
  if (!gsImage) return;
  // An image without a material gets a new one here, so that amount() can read the value back.
  if (!gsImage->material()) gsImage->SetMaterial(std::make_shared<Material>());
  gsImage->material()->SetFloat(AmountProperty, value);
}

float GrayscaleImage::amount() const {
  return gsImage && gsImage->material() ? gsImage->material()->GetFloat(AmountProperty) : 0.0f;
}

void GrayscaleImage::StartGrayscaleRoutine(bool grayscale) {
  SetGrayscale(0);
  if (draftPanelShown && draftPanelShown() && gameObject().activeInHierarchy()) StartRoutine(Fade(grayscale));
}

void GrayscaleImage::GrayscaleRoutineReset() {
  if (gameObject().activeInHierarchy()) StartRoutine(Fade(false));
}

Routine GrayscaleImage::Fade(bool toGrey) {
  float elapsed = 0;
  // With duration 0.5, f is 0.2 after 0.1 s: the amount is 0.2 going to grey and 0.8 coming back.
  // A duration of 0 skips the loop and so the division.
  while (elapsed < duration) {
    float f = elapsed / duration;
    SetGrayscale(toGrey ? f : 1 - f);
    co_await NextFrame{};
    elapsed += Time::deltaTime();
  }
  // The loop ends before f is written as 1, so the exact end value is set here.
  SetGrayscale(toGrey ? 1.0f : 0.0f);
}

void SetRendererSortingOrder::OnEnable() {
  if (SetOrderOnEnable) SetSortingOrder();
}

void SetRendererSortingOrder::Start() {
  if (SetOrderOnStart) SetSortingOrder();
}

void SetRendererSortingOrder::SetSortingOrder() {
  renderer = GetComponent<Renderer>();
  if (!renderer) return;
  renderer->SetSortingLayerName(SortingLayer);
  renderer->SetSortingOrder(SortingOrder);
}

void SetRendererSortingOrder::Update() {
  if (!SetOrderOnRendererReorder || !renderer) return;
  if (renderer->sortingOrder() == previousOrder) return;
  SortingOrder = renderer->sortingOrder() + OffsetFromRenderer;
  SortingLayer = renderer->sortingLayerName();
  SetSortingOrder();
  // Recording the order just written stops the offset from adding up: a renderer moved to 5 with
  // offset 2 becomes 7, and the next frame finds 7 in both places.
  previousOrder = SortingOrder;
}

namespace {
// The id of the layer at a place in the sorting-layer list; Default for a place outside it.
int LayerIdAt(int index) {
  auto names = engine::SortingLayer::names();
  if (index < 0 || index >= static_cast<int>(names.size())) return 0;
  return engine::SortingLayer::NameToID(names[index]);
}
}  // namespace

void setMeshRendererLayer::Start() {
  if (!m_meshRenderer) m_meshRenderer = GetComponent<Renderer>();
  if (!m_meshRenderer) return;
  m_meshRenderer->SetSortingLayerID(LayerIdAt(m_sortingLayerID));
  m_meshRenderer->SetSortingOrder(m_sortingOrderID);
}

void setTrailRendererLayer::Start() {
  if (!m_trailRenderer) m_trailRenderer = GetComponent<TrailRenderer>();
  if (m_trailRenderer) m_trailRenderer->SetSortingLayerID(LayerIdAt(m_sortingLayerID));
}

// Unlike the two components above, this takes a real layer id and not a list position.
void SetSVGLayer::setSortingLayer(int layerId) {
  for (auto& part : SVGParts)
    if (part) part->SetSortingLayerID(layerId);
}

std::shared_ptr<Material> InverseMask::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
  // A fresh copy each draw, so later changes to the shared material (a grey fade) show too.
  std::shared_ptr<Material> copy = baseMaterial ? baseMaterial->Clone() : std::make_shared<Material>("Default UI");
  copy->SetFloat(StencilProperty, static_cast<float>(MaterialEffects::StencilCompareNotEqual));
  return copy;
}

}  // namespace slamvik
