// A sample screen drawn headless through SDL's software renderer: buttons, rich text, a
// scroll view with a laid-out list, images, a toggle, a slider and a route line. The
// picture is checked by colour; set SLAMVIK_KEEP_SCREENSHOTS to a folder to keep it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/polyline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using namespace engine::ui;
// Interface images, not pictures in memory (engine::Image).
using engine::ui::Image;

// A pixel belongs to the disc if its centre, hence the + 0.5, is within the radius. For size 128
// the radius is 64: the corner pixel's centre is 63.5 off on both axes, and 8064.5 is more than
// 4096, so it stays unset.
std::shared_ptr<Sprite> Disc(int size, Color c) {
  engine::Image img(size, size);
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if ((x + 0.5f - r) * (x + 0.5f - r) + (y + 0.5f - r) * (y + 0.5f - r) <= r * r)
        img.Set(x, y, Rgba8::FromColor(c));
  return Sprite::FromTexture(std::make_shared<Texture>(std::move(img), "disc"), "disc");
}

// A rounded card picture with a darker 6-pixel frame, for a sliced image.
std::shared_ptr<Sprite> Frame() {
  // The whole picture gets the frame's colour first, then pixels 6 to 25 are painted over, which
  // leaves 6 on each side. The rows' slice border must match that width, or the frame would
  // stretch with the middle.
  engine::Image img(32, 32, Rgba8{60, 70, 90, 255});
  for (int y = 6; y < 26; ++y)
    for (int x = 6; x < 26; ++x) img.Set(x, y, Rgba8{235, 238, 245, 255});
  return Sprite::FromTexture(std::make_shared<Texture>(std::move(img), "frame"), "frame");
}

class SampleCanvasTest : public UiTest {
 protected:
  // Adds a text that covers its parent exactly: anchors at the parent's corners and no size of its
  // own. It takes no raycasts, so it does not stand between the pointer and the button beneath.
  // The reference lets a caller adjust it further.
  Text& Label(Component& parent, const std::string& s, int size, Color c, TextAnchor a = TextAnchor::MiddleCenter) {
    auto& rt = RectTransform::Create("Label", &parent.transform());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    auto* t = rt.gameObject().AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(a);
    t->SetRaycastTarget(false);
    return *t;
  }
};

TEST_F(SampleCanvasTest, SampleScreenShowsInAHeadlessScreenshot) {
  // Half the canvas's reference size on both axes, so the scale is 0.5 and the picture checks
  // below divide canvas units by 2.
  auto& render = runtime->AddSystem<RenderSystem>(SdlBackend::CreateOffscreen(960, 540));
  render.emptyColor = Color::black();
  MakeEventSystem();
  Canvas& canvas = MakeCanvas();
  // Made first so that it lies beneath: later siblings are drawn over earlier ones.
  Panel("Background", canvas, {0, 0}, {1920, 1080}, Color::FromBytes(24, 44, 84));

  auto& title = Box("Title", canvas, {0, 430}, {1800, 180});
  Label(title,
        "<b>SLAMVIK</b> <color=#FFCC00>Locker Room</color> <size=40>season 3</size>\n"
        "<color=#9FD3FF>Drag a player onto your team</color>",
        56, Color::white());

  // The list: a masked scroll view over a column that fits its rows.
  auto& view = Box("List", canvas, {-560, -60}, {640, 760});
  view.gameObject().AddComponent<Image>()->SetColor(Color::FromBytes(14, 26, 52));
  view.gameObject().AddComponent<RectMask2D>();
  auto* scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  auto& content = Box("Content", view, {0, 0}, {0, 0});
  // Stretched along the view's top edge with the pivot there too, so the content takes the view's
  // width and grows downwards as rows are added.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetAnchoredPosition({0, 0});
  auto* column = content.gameObject().AddComponent<VerticalLayoutGroup>();
  column->SetPadding({20, 20, 20, 20});
  column->SetSpacing(16);
  column->SetChildForceExpandHeight(false);
  content.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(&content);
  const char* names[] = {"Rex Dunkwell",  "Mo Hoops",  "Lin Swish", "Ada Rim",
                         "Gus Backboard", "Ivy Alley", "Tom Oop",   "Zed Net"};
  for (int i = 0; i < 8; ++i) {
    // The row's own size can be zero: the column gives it its width and the LayoutElement its
    // height of 120.
    Image& row = Panel("Row", content, {0, 0}, {0, 0});
    row.SetSprite(Frame());
    row.SetType(Image::Type::Sliced);
    row.SetSliceBorder({6, 6, 6, 6});
    row.gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(120);
    Label(row, Log::Text("<b>", i + 1, ".</b>  ", names[i], "  <color=#D04020>", 70 + i * 3, "</color>"), 40,
          Color::FromBytes(20, 30, 50), TextAnchor::MiddleLeft)
        .rectTransform()
        .SetSizeDelta({-60, 0});
  }
  // The scroll position is a fraction of the hidden height, which exists only once the column has
  // been laid out: 8 rows of 120, 7 gaps of 16 and 40 of padding make 1112 against a view of 760,
  // so 352 to scroll.
  Step();
  scroll->SetVerticalNormalizedPosition(0.7f);

  // Buttons with labels.
  Button& play = MakeButton("Play", canvas, {500, 220}, {460, 140});
  play.GetComponent<Image>()->SetColor(Color::FromBytes(40, 170, 80));
  Label(play, "PLAY", 64, Color::white());
  Button& store = MakeButton("Store", canvas, {500, 50}, {460, 140});
  store.GetComponent<Image>()->SetColor(Color::FromBytes(240, 140, 30));
  Label(store, "<b>STORE</b>", 56, Color::white());

  // Images: a round badge kept round, and a cool-down disc filled 70%.
  Image& badge = Panel("Badge", canvas, {120, 220}, {220, 140});
  badge.SetSprite(Disc(128, Color::FromBytes(230, 60, 70)));
  badge.SetPreserveAspect(true);
  Image& cooldown = Panel("Cooldown", canvas, {120, 50}, {140, 140});
  cooldown.SetSprite(Disc(128, Color::FromBytes(120, 200, 255)));
  cooldown.SetType(Image::Type::Filled);
  cooldown.SetFillAmount(0.7f);

  // A toggle, on.
  Image& box = Panel("Toggle", canvas, {70, -140}, {70, 70}, Color::FromBytes(235, 238, 245));
  auto* toggle = box.gameObject().AddComponent<Toggle>();
  Image& mark = Panel("Check", box, {0, 0}, {44, 44}, Color::FromBytes(40, 170, 80));
  toggle->SetGraphic(&mark);
  toggle->SetIsOn(true);
  auto& toggleLabel = Box("ToggleLabel", canvas, {360, -140}, {460, 70});
  Label(toggleLabel, "Haptics", 44, Color::white(), TextAnchor::MiddleLeft);

  // A slider at 60%.
  Image& track = Panel("Slider", canvas, {330, -260}, {600, 24}, Color::FromBytes(60, 70, 90));
  auto* slider = track.gameObject().AddComponent<Slider>();
  Image& fill = Panel("Fill", track, {0, 0}, {0, 0}, Color::FromBytes(255, 204, 0));
  // With the anchors at the track's corners and a size of zero, the fill is just what its anchors
  // span. The track covers x 30 to 630, so a value of 0.6 ends the fill at 390, between the two
  // points checked at 130 and 530.
  fill.rectTransform().SetAnchors({0, 0}, {1, 1});
  slider->SetFillRect(&fill.rectTransform());
  slider->SetValue(0.6f);

  // A route line.
  Polyline* route = Box("Route", canvas, {330, -400}, {600, 120}).gameObject().AddComponent<Polyline>();
  route->SetPoints({{-300, -40}, {-150, 40}, {0, -20}, {150, 50}, {300, 0}});
  route->SetLineThickness(12);
  route->SetColor(Color::FromBytes(255, 204, 0));

  // A picture-in-picture view: a camera drawing a red square on purple into a texture.
  auto pip = std::make_shared<RenderTexture>(64, 64, "Pip");
  auto* pipCam = GameObject::Create("PipCamera")->AddComponent<Camera>();
  // Camera and subject are both at x 50, so the square is in the middle of the camera's picture
  // with the purple ground around it. One check falls on the centre and one near the top-left
  // corner.
  pipCam->transform().SetPosition({50, 0, -10});
  pipCam->SetOrthographic(true);
  pipCam->SetOrthographicSize(1);
  pipCam->SetBackgroundColor(Color::FromBytes(110, 40, 160));
  pipCam->SetTargetTexture(pip);
  auto* subject = GameObject::Create("Subject")->AddComponent<SpriteRenderer>();
  subject->SetSprite(
      Sprite::FromTexture(std::make_shared<Texture>(engine::Image(100, 100, Rgba8{255, 0, 0, 255})), "red"));
  subject->transform().SetPosition({50, 0, 0});
  RawImage* view3d = Box("Pip", canvas, {830, -350}, {160, 160}).gameObject().AddComponent<RawImage>();
  view3d->SetTexture(pip);
  Step();

  // The picture is checked from the saved file, so writing and reading the PNG are tested along
  // with the drawing.
  const auto file = dataDir / "ui_sample.png";
  ASSERT_TRUE(render.SaveScreenshot(file));
  if (const char* keep = std::getenv("SLAMVIK_KEEP_SCREENSHOTS"))
    render.SaveScreenshot(std::string(keep) + "/ui_sample.png");
  auto png = engine::Image::LoadPng(file);
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width(), 960);
  // Canvas units are half a pixel here: canvas (x, y) is pixel (480 + x/2, 270 - y/2).
  auto at = [&](float x, float y) { return png->At(static_cast<int>(480 + x / 2), static_cast<int>(270 - y / 2)); };
  // Allows 12 of 255 per channel for rounding and blending, and leaves alpha out.
  auto near = [](Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
  };
  // Taken 200 units beside the centre, still inside the 460-wide button but away from the
  // lettering in its middle.
  EXPECT_TRUE(near(at(500 - 200, 220), Rgba8{40, 170, 80, 255})) << "the play button";
  EXPECT_TRUE(near(at(500 + 200, 50), Rgba8{240, 140, 30, 255})) << "the store button";
  EXPECT_TRUE(near(at(120, 220), Rgba8{230, 60, 70, 255})) << "the badge's middle";
  EXPECT_TRUE(near(at(120 - 100, 220), Rgba8{24, 44, 84, 255})) << "kept round: the box's sides are empty";
  EXPECT_TRUE(near(at(120 - 30, 50 - 30), Rgba8{120, 200, 255, 255}))
      << "the cool-down fills from the bottom clockwise";
  // Clockwise from the bottom, 70% is 252 degrees. This point is at about 217 and filled, the one
  // before at 45 and filled, the next at 315 and empty.
  EXPECT_TRUE(near(at(120 + 30, 50 + 40), Rgba8{120, 200, 255, 255}));
  EXPECT_TRUE(near(at(120 + 30, 50 - 30), Rgba8{24, 44, 84, 255})) << "its last 30% is empty";
  EXPECT_TRUE(near(at(70, -140), Rgba8{40, 170, 80, 255})) << "the toggle's mark";
  EXPECT_TRUE(near(at(330 - 200, -260), Rgba8{255, 204, 0, 255})) << "the slider's fill";
  EXPECT_TRUE(near(at(330 + 200, -260), Rgba8{60, 70, 90, 255})) << "past the slider's value";
  EXPECT_TRUE(near(at(830, -350), Rgba8{255, 0, 0, 255})) << "the camera's picture in the raw image";
  EXPECT_TRUE(near(at(830 - 70, -350 + 70), Rgba8{110, 40, 160, 255}));
  // The list is 760 tall around y -60, so it ends at -440. The point is 10 below that, where an
  // unmasked row would cover the background.
  EXPECT_TRUE(near(at(-560, -60 - 380 - 10), Rgba8{24, 44, 84, 255})) << "rows are cut at the list's bottom";
  // The list's left edge is at x -880, so this is 10 units inside it. Either the list's own ground
  // or a row's frame may show there.
  EXPECT_TRUE(near(at(-560 - 310, -60), Rgba8{60, 70, 90, 255}) || near(at(-560 - 310, -60), Rgba8{14, 26, 52, 255}))
      << "inside the list";
}

}  // namespace
}  // namespace slamvik::testing
