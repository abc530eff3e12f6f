/*
 * Keeps a list of live renderers, which the constructor and destructor maintain, and the sorting
 * and material state that drawing reads. Setters reject or clamp bad values, leaving the state
 * valid.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sorting_layer.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> r;
  return r;
}
}  // namespace

// Construction and destruction edit the very vector that registry() returns by reference, so
// neither may happen while a caller is iterating over it.
Renderer::Renderer() { Registry().push_back(this); }
Renderer::~Renderer() { std::erase(Registry(), this); }

const std::vector<Renderer*>& Renderer::registry() { return Registry(); }

void Renderer::SetSortingLayerID(int id) {
  if (!SortingLayer::IsValid(id)) {
    Log::Warning(Log::Text("Unknown sorting layer id ", id, " on '", name(), "'; kept '", sortingLayerName(), "'"));
    return;
  }
  sortingLayerId_ = id;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }

void Renderer::SetSortingLayerName(std::string_view layer) {
  int id = SortingLayer::NameToID(layer);
  if (id < 0) {
    Log::Warning(Log::Text("Unknown sorting layer '", layer, "' on '", name(), "'; kept '", sortingLayerName(), "'"));
    return;
  }
  sortingLayerId_ = id;
}

void Renderer::SetSortingOrder(int order) { sortingOrder_ = std::clamp(order, -32768, 32767); }

// Without a material this makes a new one; a shared one is cloned once. ownMaterial_ stops further
// clones until SetSharedMaterial resets it.
std::shared_ptr<Material> Renderer::material() {
  if (!material_) {
    material_ = std::make_shared<Material>(name() + " (Instance)");
    ownMaterial_ = true;
  } else if (!ownMaterial_) {
    material_ = material_->Clone();
    ownMaterial_ = true;
  }
  return material_;
}

Bounds Renderer::bounds() const { return {transform().position(), Vector3::zero()}; }

}  // namespace engine
