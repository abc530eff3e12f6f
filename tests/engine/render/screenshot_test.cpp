// The offscreen SDL backend: pixels of a drawn scene, PNG screenshots, masks, material
// effects and render textures, checked by colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/sprite_mask.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;

const Rgba8 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

class ScreenshotTest : public RenderTest {
 protected:
  // 320x180 with a 5-unit half height: 18 pixels per unit, origin at pixel (160, 90).
  static int Px(float x) { return static_cast<int>(160 + x * 18); }
  static int Py(float y) { return static_cast<int>(90 - y * 18); }
  Image Capture() {
    auto img = system->CaptureFrame();
    EXPECT_TRUE(img.has_value());
    return img ? *img : Image();
  }
};

TEST_F(ScreenshotTest, HeadlessScreenshotIsAPngShowingTheSpritesColours) {
  UseOffscreen();
  OrthoCamera(5, Color::blue());
  SpriteAt("red", SolidSprite(Color::red(), 100, 100, 50), {0, 0, 0});             // 2x2 units
  SpriteAt("green", SolidSprite(Color::green(), 50, 50, 50), {3, 1, 0}, 1);       // 1x1 units
  SpriteAt("covered", SolidSprite(Color::black(), 50, 50, 50), {0.5f, 0, 0}, -1);  // under red
  Step();
  const auto file = dataDir / "shot.png";
  ASSERT_TRUE(system->SaveScreenshot(file));
  if (const char* keep = std::getenv("SLAMVIK_KEEP_SCREENSHOTS")) system->SaveScreenshot(std::string(keep) + "/scene.png");

  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  auto png = Image::LoadPng(file);
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width(), 320);
  ASSERT_EQ(png->height(), 180);
  EXPECT_TRUE(Near(png->At(Px(0), Py(0)), Red));
  EXPECT_TRUE(Near(png->At(Px(0.5f), Py(0)), Red)) << "the lower order is drawn first";
  EXPECT_TRUE(Near(png->At(Px(3), Py(1)), Green));
  EXPECT_TRUE(Near(png->At(Px(-6), Py(3)), Blue));
  EXPECT_TRUE(Near(png->At(Px(1.2f), Py(0)), Blue)) << "just right of the red square";
}

TEST_F(ScreenshotTest, InsideMaskShowsOnlyWhereTheMaskIsAndOutsideTheReverse) {
  UseOffscreen();
  OrthoCamera(5, Color::black());
  auto* maskGo = GameObject::Create("Mask");
  maskGo->transform().SetPosition({-3, 0, 0});
  auto* mask = maskGo->AddComponent<SpriteMask>();
  mask->SetSprite(DiscSprite(Color::white(), 100));  // radius 0.5 units at 100 ppu
  maskGo->transform().SetLocalScale({4, 4, 1});        // radius 2 units
  auto* inside = SpriteAt("inside", SolidSprite(Color::red(), 400, 400), {-3, 0, 0});  // 4x4 square
  inside->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  auto* outside = SpriteAt("outside", SolidSprite(Color::green(), 400, 400), {3, 0, 0});
  outside->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  auto* mask2 = GameObject::Create("Mask2");
  mask2->transform().SetPosition({3, 0, 0});
  mask2->transform().SetLocalScale({4, 4, 1});
  mask2->AddComponent<SpriteMask>()->SetSprite(DiscSprite(Color::white(), 100));
  Step();
  Image img = Capture();
  EXPECT_TRUE(Near(img.At(Px(-3), Py(0)), Red));
  EXPECT_TRUE(Near(img.At(Px(-3 + 1.8f), Py(1.8f)), Black)) << "square corner outside the disc is cut";
  EXPECT_TRUE(Near(img.At(Px(3), Py(0)), Black)) << "outside-mask sprite hidden under the disc";
  EXPECT_TRUE(Near(img.At(Px(3 + 1.8f), Py(1.8f)), Green));
}

TEST_F(ScreenshotTest, MaterialEffectsChangeThePixels) {
  UseOffscreen();
  OrthoCamera(5, Color::black());
  auto* grey = SpriteAt("grey", SolidSprite(Color::red(), 100, 100, 50), {-5, 0, 0});
  grey->material()->SetFloat("_GrayscaleAmount", 1);
  auto* tinted = SpriteAt("tinted", SolidSprite(Color::white(), 100, 100, 50), {-1, 0, 0});
  tinted->material()->SetColor("_Color", Color::blue());
  auto* flashed = SpriteAt("flashed", SolidSprite(Color::red(), 100, 100, 50), {3, 0, 0});
  flashed->material()->SetFloat("_FlashAmount", 1);
  flashed->material()->SetColor("_FlashColor", Color::green());
  auto* outlined = SpriteAt("outlined", SolidSprite(Color::red(), 50, 50, 50), {6, 2, 0});
  outlined->material()->SetColor("_OutlineColor", Color::white());
  outlined->material()->SetFloat("_OutlineThickness", 4);
  Step();
  Image img = Capture();
  const auto l = static_cast<uint8_t>(std::lround(0.299f * 255));
  EXPECT_TRUE(Near(img.At(Px(-5), Py(0)), Rgba8{l, l, l, 255}));
  EXPECT_TRUE(Near(img.At(Px(-1), Py(0)), Blue));
  EXPECT_TRUE(Near(img.At(Px(3), Py(0)), Green));
  EXPECT_TRUE(Near(img.At(Px(6), Py(2)), Red));
  EXPECT_TRUE(Near(img.At(Px(6) + 11, Py(2)), Rgba8{255, 255, 255, 255})) << "outline just outside the sprite";
}

TEST_F(ScreenshotTest, ScrollingTextureOffsetWrapsThePicture) {
  UseOffscreen();
  OrthoCamera(5, Color::black());
  // Left half red, right half green; an offset of 0.5 swaps the halves.
  Image img(100, 50);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) img.Set(x, y, x < 50 ? Red : Green);
  auto tex = std::make_shared<Texture>(std::move(img), "halves");
  tex->wrapMode = WrapMode::Repeat;
  auto* r = SpriteAt("scroll", Sprite::FromTexture(tex, "halves", {0.5f, 0.5f}, 25), {0, 0, 0});  // 4x2 units
  r->material()->SetTextureOffset("_MainTex", {0.5f, 0});
  Step();
  Image shot = Capture();
  EXPECT_TRUE(Near(shot.At(Px(-1.5f), Py(0)), Green));
  EXPECT_TRUE(Near(shot.At(Px(1.5f), Py(0)), Red));
}

TEST_F(ScreenshotTest, CameraRendersIntoATextureThatASpriteShows) {
  UseOffscreen();
  OrthoCamera(5, Color::black())->SetDepth(1);
  // Picture-in-picture camera far away looking at a green square.
  auto* pipGo = GameObject::Create("PiP");
  pipGo->transform().SetPosition({100, 0, -10});
  auto* pip = pipGo->AddComponent<Camera>();
  pip->SetOrthographic(true);
  pip->SetOrthographicSize(1);
  pip->SetBackgroundColor(Color::blue());
  auto target = std::make_shared<RenderTexture>(64, 32, "PiPView");
  pip->SetTargetTexture(target);
  SpriteAt("seen-by-pip", SolidSprite(Color::green(), 50, 50, 50), {100, 0, 0});
  SpriteAt("screen-of-pip", Sprite::FromTexture(target, "PiPView", {0.5f, 0.5f}, 16), {0, 0, 0});  // 4x2 units
  Step();
  auto pixels = system->ReadPixels(target);
  ASSERT_TRUE(pixels);
  EXPECT_TRUE(Near(pixels->At(32, 16), Green));
  EXPECT_TRUE(Near(pixels->At(2, 2), Blue));
  Image shot = Capture();
  EXPECT_TRUE(Near(shot.At(Px(0), Py(0)), Green));
  EXPECT_TRUE(Near(shot.At(Px(-1.8f), Py(0)), Blue));
}

}  // namespace
}  // namespace slamvik::testing
