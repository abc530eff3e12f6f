/*
 * Gives drawing tests their common scene pieces. A test first installs a render system through one
 * of the two backend helpers, then adds a camera and sprites, steps the runtime and inspects the
 * recorded requests or the pixels. The null backend is handed back by reference for reading
 * requests; with the offscreen one, frames are read through the shared system pointer. Sprite
 * sizes in world units are pixels divided by pixels per unit, so the default solid sprite is 1x1
 * unit.
 */
#pragma once
// Shared set-up for drawing tests: a fresh runtime with a render system on the null or the
// offscreen SDL backend, and sprites made of solid colour.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

inline std::shared_ptr<engine::Sprite> SolidSprite(engine::Color c, int w = 100, int h = 100, float ppu = 100,
                                                   engine::Vector2 pivot = {0.5f, 0.5f}, std::string name = "Solid") {
  auto tex = std::make_shared<engine::Texture>(engine::Image(w, h, engine::Rgba8::FromColor(c)), name);
  return engine::Sprite::FromTexture(tex, std::move(name), pivot, ppu);
}

// A disc of colour in a transparent square (mask and shape tests).
inline std::shared_ptr<engine::Sprite> DiscSprite(engine::Color c, int size = 100, std::string name = "Disc") {
  engine::Image img(size, size);
  // Distances are taken from pixel centres, hence the 0.5 below. For size 100, pixel (0, 0) is
  // 49.5 off on both axes, 4900.5 squared against 2500, and is left unset.
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if ((x + 0.5f - r) * (x + 0.5f - r) + (y + 0.5f - r) * (y + 0.5f - r) <= r * r)
        img.Set(x, y, engine::Rgba8::FromColor(c));
  return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(std::move(img), name), std::move(name));
}

class RenderTest : public RuntimeTest {
 protected:
  engine::NullBackend& UseNullBackend(engine::PixelSize size = {1280, 720}) {
    auto b = std::make_unique<engine::NullBackend>(size);
    // Taken before the move: the render system then owns the backend, and the reference stays good
    // for as long as the system keeps it.
    engine::NullBackend& ref = *b;
    system = &runtime->AddSystem<engine::RenderSystem>(std::move(b));
    return ref;
  }
  void UseOffscreen(int w = 320, int h = 180) {
    system = &runtime->AddSystem<engine::RenderSystem>(engine::SdlBackend::CreateOffscreen(w, h));
  }

  // An orthographic camera at z = -10 looking along +z, showing `halfHeight` units up and down.
  engine::Camera* OrthoCamera(float halfHeight = 5, engine::Color background = engine::Color::black()) {
    auto* go = engine::GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(halfHeight);
    cam->SetBackgroundColor(background);
    return cam;
  }

  engine::SpriteRenderer* SpriteAt(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                   engine::Vector3 position, int order = 0) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(std::move(sprite));
    sr->SetSortingOrder(order);
    return sr;
  }

  // Null until one of the backend helpers has run.
  engine::RenderSystem* system = nullptr;
};

// The tolerance is inclusive and applies to each channel on its own, alpha too: with 8, a value of
// 76 matches 84 but not 85.
inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

}  // namespace slamvik::testing
