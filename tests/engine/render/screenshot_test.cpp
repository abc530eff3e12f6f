// The offscreen SDL backend: pixels of a drawn scene, PNG screenshots, masks, material
// effects and render textures, checked by colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Draws small scenes through the offscreen SDL backend and checks single pixels of the result
// against expected colours. A test builds its scene in world units, steps a frame, then captures
// the screen or reads a render texture back, and looks at chosen points. The fixture's
// world-to-pixel helpers hold for the default 320x180 target with a 5-unit half height; the
// perspective scene on a larger target projects its sample points through the camera instead.
const Rgba8 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

class ScreenshotTest : public RenderTest {
 protected:
  // 320x180 with a 5-unit half height: 18 pixels per unit, origin at pixel (160, 90).
  static int Px(float x) { return static_cast<int>(160 + x * 18); }
  // World y points up and image rows count down, hence the minus: y = 1 is row 72.
  static int Py(float y) { return static_cast<int>(90 - y * 18); }
  // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value; a failed
  // capture is recorded and yields a default image.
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
  SpriteAt("green", SolidSprite(Color::green(), 50, 50, 50), {3, 1, 0}, 1);        // 1x1 units
  // This square spans x from 0 to 1, so drawing it too late would show black at x = 0.5, where red
  // is expected.
  SpriteAt("covered", SolidSprite(Color::black(), 50, 50, 50), {0.5f, 0, 0}, -1);  // under red
  Step();
  const auto file = dataDir / "shot.png";
  ASSERT_TRUE(system->SaveScreenshot(file));
  if (const char* keep = std::getenv("SLAMVIK_KEEP_SCREENSHOTS"))
    system->SaveScreenshot(std::string(keep) + "/scene.png");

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
  // x = 1.2 is column 181, while the red square ends at x = 1, column 178.
  EXPECT_TRUE(Near(png->At(Px(1.2f), Py(0)), Blue)) << "just right of the red square";
}

TEST_F(ScreenshotTest, InsideMaskShowsOnlyWhereTheMaskIsAndOutsideTheReverse) {
  UseOffscreen();
  OrthoCamera(5, Color::black());
  // The two pairs of mask and sprite stay apart, from -5 to -1 and from 1 to 5 on x. Neither mask
  // is given a custom range, so an overlap would let one pair affect the other.
  auto* maskGo = GameObject::Create("Mask");
  maskGo->transform().SetPosition({-3, 0, 0});
  auto* mask = maskGo->AddComponent<SpriteMask>();
  mask->SetSprite(DiscSprite(Color::white(), 100));                                    // radius 0.5 units at 100 ppu
  maskGo->transform().SetLocalScale({4, 4, 1});                                        // radius 2 units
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
  // The sampled point is 1.8 off on both axes, about 2.55 from the centre: beyond the disc's
  // radius of 2, yet within the square's half side of 2.
  EXPECT_TRUE(Near(img.At(Px(-3 + 1.8f), Py(1.8f)), Black)) << "square corner outside the disc is cut";
  EXPECT_TRUE(Near(img.At(Px(3), Py(0)), Black)) << "outside-mask sprite hidden under the disc";
  EXPECT_TRUE(Near(img.At(Px(3 + 1.8f), Py(1.8f)), Green));
}

TEST_F(ScreenshotTest, MaterialEffectsChangeThePixels) {
  UseOffscreen();
  OrthoCamera(5, Color::black());
  // The sprites stand apart and each changes the material it gets from its own renderer, so one
  // effect cannot show up in another's pixels.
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
  // Pure red turned to grey keeps just its luma share, 0.299 * 255, rounded to 76.
  const auto l = static_cast<uint8_t>(std::lround(0.299f * 255));
  EXPECT_TRUE(Near(img.At(Px(-5), Py(0)), Rgba8{l, l, l, 255}));
  EXPECT_TRUE(Near(img.At(Px(-1), Py(0)), Blue));
  EXPECT_TRUE(Near(img.At(Px(3), Py(0)), Green));
  EXPECT_TRUE(Near(img.At(Px(6), Py(2)), Red));
  // The sprite is 1 unit or 18 pixels wide, so its edge is 9 pixels from the centre and 11 lands
  // two pixels beyond it.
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
  // Repeat matters because the offset pushes coordinates past 1: at x = 1.5 the coordinate is
  // 0.875 + 0.5 = 1.375, which wraps to 0.375 and reads red. At x = -1.5 it is 0.125 + 0.5 =
  // 0.625, which is green.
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
  // Cameras with a higher depth draw later, so the texture is filled before this camera shows it.
  OrthoCamera(5, Color::black())->SetDepth(1);
  // Picture-in-picture camera far away looking at a green square.
  auto* pipGo = GameObject::Create("PiP");
  pipGo->transform().SetPosition({100, 0, -10});
  auto* pip = pipGo->AddComponent<Camera>();
  pip->SetOrthographic(true);
  // A half height of 1 on a 64x32 texture is 16 pixels per unit, so the green square covers the
  // middle 16x16 pixels and the rest stays blue.
  pip->SetOrthographicSize(1);
  pip->SetBackgroundColor(Color::blue());
  auto target = std::make_shared<RenderTexture>(64, 32, "PiPView");
  pip->SetTargetTexture(target);
  // At x = 100 the square is far outside the screen camera's view, which reaches about 8.9 units
  // to each side, so its green gets to the screen through the texture alone.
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

// A replacement paint draws each sprite as its shape in one colour: a half-transparent disc
// into a clear texture comes out (0.5, 0.5, 1) where it was drawn, its alpha kept, and clear
// elsewhere; the same camera without the paint draws the disc's own colour again.
TEST_F(ScreenshotTest, AReplacementPaintDrawsEveryShapeInOneColourKeepingItsAlpha) {
  UseOffscreen();
  auto* go = GameObject::Create("Painter");
  go->transform().SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(1);
  // Alpha 0 is what tells untouched pixels from painted ones, since the paint has the same colour.
  cam->SetBackgroundColor(Color(0.5f, 0.5f, 1, 0));
  auto target = std::make_shared<RenderTexture>(64, 64, "Normals");
  cam->SetTargetTexture(target);
  cam->SetReplacementPaint(Color(0.5f, 0.5f, 1, 1));
  SpriteRenderer* disc = SpriteAt("disc", DiscSprite(Color(1, 0.2f, 0.1f, 1), 64), {0, 0, 0});
  disc->SetColor(Color(1, 1, 1, 0.5f));
  Step();
  auto pixels = system->ReadPixels(target);
  ASSERT_TRUE(pixels);
  EXPECT_TRUE(Near(pixels->At(32, 32), Rgba8{128, 128, 255, 128})) << "the paint at the sprite's alpha";
  EXPECT_EQ(pixels->At(1, 1).a, 0) << "the background stays clear";
  cam->SetReplacementPaint(std::nullopt);
  Step();
  pixels = system->ReadPixels(target);
  ASSERT_TRUE(pixels);
  // Half of the disc's 255 and 51 over half of the background's 128 gives about 191 red and 89
  // green. With the paint still on, both would stay at 128, so the two bounds tell the cases
  // apart.
  EXPECT_GT(pixels->At(32, 32).r, 170) << "the disc's own red at half alpha";
  EXPECT_LT(pixels->At(32, 32).g, 120);
}

// A small court-like scene from the baked sample sheet, seen by a perspective camera that
// looks slightly down: sprites at two depths, world text, a line, a mask and particles.
TEST_F(ScreenshotTest, SampleSceneFromTheBakedSheetDrawsThroughAPerspectiveCamera) {
  // Roots and sheet cache are emptied first so that the sheets come from the baked directory, not
  // from anything loaded earlier.
  Resources::ClearContentRoots();
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  SpriteSheets::ClearCache();
  UseOffscreen(640, 360);
  auto* camGo = GameObject::Create("Camera");
  camGo->transform().SetPosition({0, 1, -8});
  camGo->transform().SetEulerAngles({6, 0, 0});
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetFieldOfView(36);
  cam->SetBackgroundColor(Color(0.55f, 0.78f, 0.95f));
  auto find = [](const char* n) { return SpriteSheets::Find("Art/SpriteSheets/Samples", n); };
  ASSERT_TRUE(find("Square_Red"));

  // Order -10 keeps the floor beneath the sprites of higher order whatever their depth: the ball
  // at z = 6 is farther away and is still drawn on top.
  auto* floor = SpriteAt("Floor", find("Square_Red"), {0, -1.2f, 1}, -10);
  floor->transform().SetLocalScale({40, 4, 1});
  floor->SetColor(Color(0.85f, 0.55f, 0.3f));
  SpriteAt("FarBall", find("Ball"), {2.5f, 0.6f, 6}, 0);
  auto* nearBall = SpriteAt("NearBall", find("Ball"), {-1.2f, 0.2f, 0}, 1);
  nearBall->transform().SetEulerAngles({0, 0, 30});
  SpriteAt("Head", find("Head_Test"), {1, -0.4f, 0}, 2)->SetFlipX(true);
  SpriteAt("Arrow", find("Arrow"), {1, 0.7f, 0}, 3);
  auto* starMask = GameObject::Create("StarMask");
  starMask->transform().SetPosition({-2.6f, 1.2f, 0});
  starMask->AddComponent<SpriteMask>()->SetSprite(find("Star"));
  auto* inStar = SpriteAt("InsideStar", find("Square_Red"), {-2.6f, 1.2f, 0}, 4);
  inStar->transform().SetLocalScale({2, 2, 1});
  inStar->SetColor(Color(0.2f, 0.3f, 1));
  inStar->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  auto* textGo = GameObject::Create("Score");
  textGo->transform().SetPosition({0, 2.1f, 0});
  auto* text = textGo->AddComponent<TextMesh>();
  text->SetText("SLAMVIK 21:19");
  text->SetFontSize(48);
  text->SetAnchor(TextAnchor::MiddleCenter);
  text->SetColor(Color(1, 1, 1));
  auto* lineGo = GameObject::Create("Arc");
  auto* line = lineGo->AddComponent<LineRenderer>();
  std::vector<Vector3> arc;
  // Seventeen points from x = -1.2 to 2.48 along half a sine wave, rising from y = 0.2 to 1.5 at i
  // = 8.
  for (int i = 0; i <= 16; ++i) arc.push_back({-1.2f + i * 0.23f, 0.2f + std::sin(i / 16.0f * Mathf::PI) * 1.3f, 0});
  line->SetPositions(arc);
  line->startWidth = 0.06f;
  line->endWidth = 0.02f;
  line->startColor = Color(1, 1, 1, 0.9f);
  line->endColor = Color(1, 1, 0, 0.2f);
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->transform().SetPosition({2.5f, 0.6f, 5.9f});
  sparks->main.playOnAwake = false;
  sparks->main.startSize = 0.25f;
  sparks->main.startSpeed = 1.5f;
  sparks->main.startColor = Color(1, 0.9f, 0.2f);
  sparks->shape.shapeType = ParticleShapeType::Circle;
  // The particles are emitted and aged by hand: at speed 1.5, 0.3 seconds carries them about 0.45
  // units outwards before the frame is stepped.
  sparks->Emit(40);
  sparks->Simulate(0.3f);
  Step();
  Image img = Capture();
  if (const char* keep = std::getenv("SLAMVIK_KEEP_SCREENSHOTS")) img.SavePng(std::string(keep) + "/sample-scene.png");
  auto at = [&](Vector3 world) {
    Vector3 s = cam->WorldToScreenPoint(world);
    // Screen points count y from the bottom and image rows from the top; 360 is the target's
    // height.
    return img.At(static_cast<int>(s.x), static_cast<int>(360 - s.y));
  };
  // Tints multiply: the red square tinted (0.2, 0.3, 1) is dark red, the floor (0.85, ...) red.
  EXPECT_TRUE(Near(at({-2.6f, 1.2f, 0}), Rgba8{51, 0, 0, 255}, 12)) << "the square shows inside the star";
  EXPECT_TRUE(Near(at({-2.6f + 0.3f, 1.2f - 0.3f, 0}), Rgba8{140, 199, 242, 255}, 12))
      << "sky between the star's points";
  EXPECT_TRUE(Near(at({0, -1.2f, 1}), Rgba8{217, 0, 0, 255}, 12)) << "floor";
  // Roots and cache outlive the test body, so they are emptied for whatever runs next.
  Resources::ClearContentRoots();
  SpriteSheets::ClearCache();
}

}  // namespace
}  // namespace slamvik::testing
