#pragma once
// Materials: a small set of named effects our renderer draws, set by property name.
//
//   "_Color"            colour   multiplies the renderer's colour (tint)
//   "_GrayscaleAmount"  float    0 = own colours, 1 = grey (luma 0.299 r + 0.587 g + 0.114 b)
//   "_MainTex"          offset and scale of the texture; with a repeating texture the
//                       offset scrolls and wraps (scrolling backgrounds)
//   "_FlashAmount"      float    0..1, paints the sprite's shape in "_FlashColor"
//   "_FlashColor"       colour
//   "_OutlineColor"     colour   an outline around the sprite's shape
//   "_OutlineThickness" float    outline width in screen pixels (0 = none)
//   "_Additive"         float    non-zero draws with additive blending (glows)
//   "_StencilComp"      float    how an interface graphic meets the mask above it: 3 (equal,
//                                the default) draws only where the mask wrote, 6 (not
//                                equal) only where it did not
//
// Any other name is ignored with a debug log line. A material is shared by every renderer
// that holds it; Clone() gives a renderer its own copy.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/resources.h"

namespace engine {

// The resolved effect values the draw requests carry.
struct MaterialEffects {
  Color tint = Color::white();
  float grayscale = 0;
  Vector2 textureOffset;
  Vector2 textureScale{1, 1};
  float flashAmount = 0;
  Color flashColor = Color::white();
  Color outlineColor = Color::black();
  float outlineThickness = 0;
  bool additive = false;
  int stencilComparison = StencilCompareEqual;

  static constexpr int StencilCompareEqual = 3;
  static constexpr int StencilCompareNotEqual = 6;
};

class Material final : public Asset {
 public:
  explicit Material(std::string materialName = "Material", std::string shader = "Sprites/Default");

  const std::string& shader() const { return shader_; }
  std::shared_ptr<Material> Clone() const;

  bool HasProperty(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);
  Vector2 GetTextureScale(std::string_view property) const;

  Color color() const { return effects_.tint; }
  void SetColor(Color c) { effects_.tint = c; }
  Vector2 mainTextureOffset() const { return effects_.textureOffset; }
  void SetMainTextureOffset(Vector2 o) { effects_.textureOffset = o; }

  const MaterialEffects& effects() const { return effects_; }

  // Log switch for ignored property names.
  static inline bool debugUnknownProperties = true;

  // A registered data asset at `path`, else "<path>.json" under the content roots:
  //   {"shader": "Sprites/Default", "floats": {"_GrayscaleAmount": 1}, "colors": {"_Color": [1, 0, 0, 1]},
  //    "offsets": {"_MainTex": [0, 0]}}
  // Unknown or broken paths give nothing (broken ones log an error).
  static std::shared_ptr<Material> Load(std::string_view path);

 private:
  void Unknown(std::string_view property, std::string_view what) const;
  std::string shader_;
  MaterialEffects effects_;
};

}  // namespace engine
