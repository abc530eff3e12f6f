#pragma once
// Image and layer effects: a fade to grey through the image's shared material, sorting
// layers and orders set on renderers, and an image drawn only where no mask wrote.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/material_modifier.h"
#include "src/slamvik.h"

namespace slamvik {

// Writes "_GrayscaleAmount" (0 colour, 1 grey) of the material the image uses, shared with
// every image that uses it. The fade to grey runs only while the draft screen's panel is
// shown: the draft screen sets `draftPanelShown` when it comes (this library cannot name it).
class GrayscaleImage final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"duration", &GrayscaleImage::duration}}; }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"gsImage", &GrayscaleImage::gsImage}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"StartGrayscaleRoutine", &GrayscaleImage::StartGrayscaleRoutine},
                      ui::LayoutCall{"GrayscaleRoutineReset", &GrayscaleImage::GrayscaleRoutineReset},
                      ui::LayoutCall{"SetGrayscale", &GrayscaleImage::SetGrayscale}};
  }
  static inline std::function<bool()> draftPanelShown;
  static constexpr const char* AmountProperty = "_GrayscaleAmount";

  Ref<ui::Image> gsImage;
  std::shared_ptr<Material> grayScaleMaterial;  // not read
  float duration = 0.5f;                        // seconds

  void Start() override;
  void SetGrayscale(float amount);
  void StartGrayscaleRoutine(bool grayscale);
  void GrayscaleRoutineReset();
  float amount() const;

 private:
  Routine Fade(bool toGrey);
};

class SetRendererSortingOrder final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"SortingLayer", &SetRendererSortingOrder::SortingLayer},
                      JsonField{"SortingOrder", &SetRendererSortingOrder::SortingOrder},
                      JsonField{"SetFromRenderer", &SetRendererSortingOrder::SetFromRenderer},
                      JsonField{"OffsetFromRenderer", &SetRendererSortingOrder::OffsetFromRenderer},
                      JsonField{"SetOrderOnEnable", &SetRendererSortingOrder::SetOrderOnEnable},
                      JsonField{"SetOrderOnStart", &SetRendererSortingOrder::SetOrderOnStart},
                      JsonField{"SetOrderOnRendererReorder", &SetRendererSortingOrder::SetOrderOnRendererReorder}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"SetSortingOrder", &SetRendererSortingOrder::SetSortingOrder}};
  }
  std::string SortingLayer = "Default";
  int SortingOrder = 0;
  Ref<Renderer> renderer;
  bool SetFromRenderer = false;  // not read
  int OffsetFromRenderer = 0;
  bool SetOrderOnEnable = false, SetOrderOnStart = false, SetOrderOnRendererReorder = false;
  int previousOrder = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void SetSortingOrder();
};

class setMeshRendererLayer final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"m_sortingLayerID", &setMeshRendererLayer::m_sortingLayerID},
                      JsonField{"m_sortingOrderID", &setMeshRendererLayer::m_sortingOrderID}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"m_meshRenderer", &setMeshRendererLayer::m_meshRenderer}};
  }
  Ref<Renderer> m_meshRenderer;
  int m_sortingLayerID = 0;  // index into the sorting-layer list
  int m_sortingOrderID = 0;
  void Start() override;
};

class setTrailRendererLayer final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"m_sortingLayerID", &setTrailRendererLayer::m_sortingLayerID}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"m_trailRenderer", &setTrailRendererLayer::m_trailRenderer}};
  }
  Ref<TrailRenderer> m_trailRenderer;
  int m_sortingLayerID = 0;  // index into the sorting-layer list
  void Start() override;
};

class SetSVGLayer final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"SVGParts", &SetSVGLayer::SVGParts}}; }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"setSortingLayer", &SetSVGLayer::setSortingLayer}}; }
  std::vector<Ref<SpriteRenderer>> SVGParts;
  void setSortingLayer(int layerId);
};

// Put beside an interface image under a mask: the image is drawn only where the mask did not
// write (a cut-out), through a copy of its material with a "not equal" stencil test. The
// image's own material, shared with other images, is left as it is.
class InverseMask final : public ui::MaterialModifier {
 public:
  static constexpr const char* StencilProperty = "_StencilComp";
  std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;
};

}  // namespace slamvik
