// The rectangle edge setters and corner visibility, and a render texture copied into a plain
// texture.

#include <memory>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/shell/rect_transform_extensions.h"
#include "src/shell/render_texture_extensions.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

// Checks the edge setters, the corner count and the texture copy against numbers worked out by
// hand. The first two tests need only transforms and a camera, while the last draws a frame
// offscreen and reads pixels back, so there the order is camera target, step, then copy.
class RectHelpersTest : public RenderTest {};

TEST_F(RectHelpersTest, EdgesMoveTheOffsetsFromTheAnchors) {
  auto* rect = GameObject::Create("Card")->AddComponent<ui::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({5, 6});
  rect->SetOffsetMax({-7, -8});
  RectTransformExtensions::SetLeft(*rect, 30);
  // Only x changes: the bottom offset of 6 has to survive SetLeft.
  EXPECT_EQ(rect->offsetMin(), (Vector2{30, 6}));
  RectTransformExtensions::SetBottom(*rect, 30);
  EXPECT_EQ(rect->offsetMin(), (Vector2{30, 30}));
  RectTransformExtensions::SetRight(*rect, 30);
  // Right and top insets are stored negated, because offsetMax is measured from the upper anchor:
  // an inset of 30 becomes -30.
  EXPECT_EQ(rect->offsetMax(), (Vector2{-30, -8}));
  RectTransformExtensions::SetTop(*rect, 30);
  EXPECT_EQ(rect->offsetMax(), (Vector2{-30, -30}));
}

TEST_F(RectHelpersTest, CornersSeenByACameraCountOnlyInsideTheScreen) {
  UseNullBackend({200, 100});
  Step();
  ASSERT_EQ(Screen::width(), 200);
  Camera* camera = OrthoCamera(5);  // 20 x 10 units over 200 x 100 pixels
  auto* rect = GameObject::Create("Sign")->AddComponent<ui::RectTransform>();
  rect->SetSizeDelta({2, 2});
  struct Case {
    Vector2 at;
    int corners;
  };
  // The sign reaches 1 unit to each side of its centre and the view spans x from -10 to 10 and y
  // from -5 to 5. At {10, 0} the corners lie at x 9 and 11, so two count; at {10, 5} only the
  // corner at 9, 4 does; at {-9.5, 0} the left pair at -10.5 drops out.
  const std::vector<Case> cases = {{{0, 0}, 4}, {{10, 0}, 2}, {{10, 5}, 1}, {{30, 0}, 0}, {{-9.5f, 0}, 2}};
  for (const Case& c : cases) {
    rect->transform().SetPosition({c.at.x, c.at.y, 0});
    EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(*rect, camera), c.corners) << c.at.x << "," << c.at.y;
    EXPECT_EQ(RectTransformExtensions::IsFullyVisibleFrom(*rect, camera), c.corners == 4);
    EXPECT_EQ(RectTransformExtensions::IsVisibleFrom(*rect, camera), c.corners > 0);
  }
  EXPECT_EQ(RectTransformExtensions::CountCornersVisibleFrom(*rect, nullptr), 0);
}

TEST_F(RectHelpersTest, ARenderTextureIsCopiedFromItsTopLeftIntoTheSizeAsked) {
  UseOffscreen(64, 64);
  Camera* camera = OrthoCamera(1, Color::green());
  auto target = std::make_shared<RenderTexture>(16, 8, "View");
  camera->SetTargetTexture(target);
  // The camera draws into the target during this step; copying earlier would not find the green
  // view.
  Step();
  auto same = RenderTextureExtensions::ToTexture2D(target, 16, 8);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->width(), 16);
  EXPECT_FALSE(same->isRenderTarget());
  // The last pixel of a 16 x 8 image, so the copy has to reach the far corner.
  EXPECT_TRUE(Near(same->pixels().At(15, 7), Rgba8{0, 255, 0, 255}));
  auto larger = RenderTextureExtensions::ToTexture2D(target, 20, 10);
  ASSERT_TRUE(larger);
  EXPECT_TRUE(Near(larger->pixels().At(3, 3), Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(larger->pixels().At(18, 9), Rgba8{}) << "what the view does not cover stays clear";
  EXPECT_EQ(RenderTextureExtensions::ToTexture2D(nullptr, 4, 4), nullptr);
}

}  // namespace
}  // namespace slamvik::testing
