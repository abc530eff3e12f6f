#pragma once
// A mask shaped by its object's image: the graphics below it draw only where the image's
// sprite is opaque (its alpha above `alphaCutoff`), or, inverse, only where it is not (a
// cut-out). With `showMaskGraphic` off the image itself is not drawn. An image without a
// sprite masks nothing. The innermost mask above a graphic is the one that cuts it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class Mask final : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }
  bool inverse() const { return inverse_; }
  void SetInverse(bool on) { inverse_ = on; }
  float alphaCutoff() const { return alphaCutoff_; }
  void SetAlphaCutoff(float c) { alphaCutoff_ = Mathf::Clamp01(c); }

 private:
  bool showMaskGraphic_ = true;
  bool inverse_ = false;
  float alphaCutoff_ = 0.2f;
};

}  // namespace engine::ui
