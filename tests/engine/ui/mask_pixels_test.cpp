// Interface masks on real pixels: a sprite whose left half is opaque lets a red panel below it
// show on the left only; the inverse mask shows it on the right only.

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/texture.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using engine::ui::Image;

TEST_F(UiTest, AMaskShowsTheGraphicsBelowItInsideOrOutsideItsSprite) {
  auto& render = runtime->AddSystem<RenderSystem>(SdlBackend::CreateOffscreen(192, 108));
  render.emptyColor = Color::black();
  engine::Image half(16, 16, Rgba8{0, 0, 0, 0});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) half.Set(x, y, Rgba8{255, 255, 255, 255});
  auto sprite = Sprite::FromTexture(std::make_shared<Texture>(std::move(half), "half"), "half");
  ui::Canvas& canvas = MakeCanvas();
  Image& shape = Panel("Shape", canvas, {0, 0}, {1920, 1080}, Color(0, 0, 0, 1));
  shape.SetSprite(sprite);
  auto* mask = shape.gameObject().AddComponent<ui::Mask>();
  mask->SetShowMaskGraphic(false);
  Panel("Red", shape, {0, 0}, {1920, 1080}, Color(1, 0, 0, 1));
  for (bool inverse : {false, true}) {
    mask->SetInverse(inverse);
    Step();
    auto frame = render.CaptureFrame();
    ASSERT_TRUE(frame);
    Rgba8 left = frame->At(48, 54), right = frame->At(144, 54);
    EXPECT_EQ(left.r > 200, !inverse) << "left, inverse " << inverse;
    EXPECT_EQ(right.r > 200, inverse) << "right, inverse " << inverse;
  }
}

}  // namespace
}  // namespace slamvik::testing
