#include "src/presentation/scrolling_texture.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace slamvik {

void ScrollingTexture::Start() { startTime_ = Time::time(); }

void ScrollingTexture::Update() {
  auto* renderer = GetComponent<Renderer>();
  if (!renderer) return;
  // Its own copy of the material, so one banner's scroll does not move the others.
  if (auto material = renderer->material())
    material->SetTextureOffset("_MainTex", {(Time::time() - startTime_) * scrollSpeed, 0});
}

}  // namespace slamvik
