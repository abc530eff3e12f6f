#pragma once
// What a graphic draws, in its rectangle's local space (canvas units, origin at the pivot):
// textured quads, sprites and triangles. The canvas turns them into draw requests.

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine::ui {

// A quad with a source rectangle of a texture (texture pixels, origin top-left). Corners:
// bottom-left, bottom-right, top-right, top-left, matching the source's corners.
struct UiQuad {
  std::shared_ptr<const Texture> texture;
  Rect source;
  Vector2 corners[4];
  Color color = Color::white();
};

// A whole sprite stretched over a local rectangle; drawn like a sprite renderer's, so a
// material's scrolling texture offset wraps.
struct UiSprite {
  std::shared_ptr<const Sprite> sprite;
  Rect rect;
  Color color = Color::white();
};

struct UiVertex {
  Vector2 position;
  Vector2 uv;  // 0..1 across the texture, v down
  Color color = Color::white();
};

// Triangles, three vertices each; untextured when the texture is empty.
struct UiTriangles {
  std::shared_ptr<const Texture> texture;
  std::vector<UiVertex> vertices;
};

using UiPrimitive = std::variant<UiQuad, UiSprite, UiTriangles>;

struct UiMesh {
  std::vector<UiPrimitive> primitives;
  // Built in place: a temporary variant moved into the list makes GCC 12 at -O2 with the
  // sanitizers report the inactive alternatives as maybe uninitialized.
  template <class Primitive>
  void Add(Primitive&& p) {
    primitives.emplace_back(std::forward<Primitive>(p));
  }
  bool empty() const { return primitives.empty(); }
};

// A plain white texture: graphics without a picture draw their colour through it.
const std::shared_ptr<const Texture>& WhiteTexture();

}  // namespace engine::ui
