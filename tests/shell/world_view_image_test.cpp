// A RawImage showing the world sprites behind its rectangle of an overlay, through a camera of
// its own rendering into a texture of the rectangle's size.

#include "src/shell/ui/world_view_image.h"

#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

class WorldViewImageTest : public RenderTest {
 protected:
  // An overlay of 200 x 100 pixels with an 80 x 40 view whose centre is at (130, 60).
  WorldViewImage* View() {
    GameObject* canvas = GameObject::Create("Canvas");
    ui::RectTransform::Of(*canvas);
    canvas->AddComponent<ui::Canvas>();
    auto& rect = ui::RectTransform::Create("Teams", &canvas->transform());
    rect.SetSizeDelta({80, 40});
    rect.SetAnchoredPosition({30, 10});
    return rect.gameObject().AddComponent<WorldViewImage>();
  }
};

TEST_F(WorldViewImageTest, ShowsTheSpritesBehindItsRectangleAtOneTexelAPixel) {
  UseOffscreen(200, 100);
  OrthoCamera(5, Color::black());
  // A 20-pixel red square standing behind the view's centre, and a blue one the main camera sees.
  SpriteAt("Player", SolidSprite(Color::red()), {130, 60, 0})->transform().SetLocalScale({20, 20, 1});
  SpriteAt("Court", SolidSprite(Color::blue()), {0, 0, 0});
  WorldViewImage* view = View();
  Step();
  Step();
  ASSERT_TRUE(view->texture());
  EXPECT_EQ(view->texture()->width(), 80);
  EXPECT_EQ(view->texture()->height(), 40);
  EXPECT_EQ(view->GetComponent<ui::RawImage>()->texture(), view->texture());
  std::optional<Image> pixels = system->ReadPixels(view->texture());
  ASSERT_TRUE(pixels);
  EXPECT_TRUE(Near(pixels->At(40, 20), Rgba8{255, 0, 0, 255})) << "the sprite at the view's centre";
  EXPECT_EQ(pixels->At(2, 2).a, 0) << "around it the panel shows through";
  EXPECT_EQ(pixels->At(77, 37).a, 0);
}

TEST_F(WorldViewImageTest, RendersOnlyWhileActive) {
  UseNullBackend({200, 100});
  WorldViewImage* view = View();
  Step();
  Camera* camera = view->viewCamera();
  ASSERT_NE(camera, nullptr);
  auto drawing = [camera] {
    for (Camera* c : Camera::allCameras())
      if (c == camera) return true;
    return false;
  };
  EXPECT_TRUE(drawing());
  view->gameObject().SetActive(false);
  EXPECT_FALSE(drawing()) << "a hidden panel costs no rendering";
  view->gameObject().SetActive(true);
  EXPECT_TRUE(drawing());
}

}  // namespace
}  // namespace slamvik::testing
