// Anchored rectangles, the canvas scaler and canvas units, screen-point conversions, layout
// groups, content-size fitters and layout elements.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using namespace engine::ui;
// Interface images, not pictures in memory (engine::Image).
using engine::ui::Image;

// Compares x and y and leaves z out, so a corner in space can be held against a point on the
// screen.
void ExpectNear(Vector3 a, Vector2 b, float tolerance = 0.01f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

// World corners of an overlay rectangle are screen pixels.
void ExpectScreenBox(const RectTransform& rt, Rect expected) {
  // GetWorldCorners starts at the bottom left and goes clockwise: 0 bottom left, 1 top left, 2 top
  // right. For an unturned rectangle corners 0 and 2 fix the whole box.
  Vector3 c[4];
  rt.GetWorldCorners(c);
  ExpectNear(c[0], {expected.xMin(), expected.yMin()});
  ExpectNear(c[2], {expected.xMax(), expected.yMax()});
}

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchoredRectanglesKeepTheirPlaceOnTwoScreenSizes) {
  // Both sizes are 16:9 like the 1920 by 1080 reference, so width and height ask for the same
  // factor (1280/1920 = 720/1080 = 2/3) and the scaler's blend between them plays no part.
  struct Case {
    int width, height;
    float scale;
  } cases[] = {{1920, 1080, 1.0f}, {1280, 720, 2.0f / 3.0f}};
  Canvas& canvas = MakeCanvas();
  // Top-right corner badge, 20 units in from both edges.
  auto& badge = Box("Badge", canvas, {-20, -20}, {200, 100});
  // The position is set again once anchors and pivot are in place, because it is the distance from
  // anchor to pivot: here (-20, -20) from the canvas's top-right corner to the badge's own.
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  badge.SetAnchoredPosition({-20, -20});
  // A panel stretched over the canvas with a 10-unit margin, and a box centred in it.
  auto& panel = Box("Panel", canvas, {0, 0}, {0, 0});
  // Offsets are measured from the anchors, so the anchors come first. Min (10, 10) and max (-10,
  // -10) then leave the same margin on all four sides at any canvas size.
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetOffsetMin({10, 10});
  panel.SetOffsetMax({-10, -10});
  auto& inner = Box("Inner", panel, {50, 0}, {100, 100});
  // Bottom strip: full width, 80 tall, at the bottom edge.
  auto& strip = Box("Strip", canvas, {0, 0}, {0, 80});
  strip.SetAnchors({0, 0}, {1, 0});
  strip.SetPivot({0.5f, 0});
  strip.SetAnchoredPosition({0, 0});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Screen::SetSize(c.width, c.height);
    // The scaler takes up the new screen size during the frame, so factor and corners are read
    // only afterwards.
    Step();
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), s = c.scale;
    EXPECT_NEAR(canvas.scaleFactor(), s, 1e-4f);
    EXPECT_NEAR(canvas.rectTransform().rect().width, w / s, 0.01f);
    // The badge's right edge is at w - 20s and it is 200s wide, so it begins at w - 220s. At 1280
    // by 720 that is 1280 - 146.7 = 1133.3 from the left and 720 - 80 = 640 from the bottom.
    ExpectScreenBox(badge, {w - 220 * s, h - 120 * s, 200 * s, 100 * s});
    ExpectScreenBox(panel, {10 * s, 10 * s, w - 20 * s, h - 20 * s});
    EXPECT_NEAR(panel.rect().width, w / s - 20, 0.01f);
    // The panel's even margins keep its centre on the screen's. The inner box's centre is 50s to
    // the right of that and half its width is 50s, so its left edge falls on the middle of the
    // screen.
    ExpectScreenBox(inner, {w * 0.5f + 50 * s - 50 * s, h * 0.5f - 50 * s, 100 * s, 100 * s});
    ExpectScreenBox(strip, {0, 0, w, 80 * s});
    // What the rectangles say of themselves does not change with the screen.
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-20, -20));
    EXPECT_EQ(inner.anchoredPosition(), Vector2(50, 0));
  }
}

TEST_F(LayoutTest, ScalerBlendsWidthAndHeightInLogSpace) {
  Canvas& canvas = MakeCanvas();
  auto* scaler = canvas.GetComponent<CanvasScaler>();
  Screen::SetSize(1080, 1920);  // a phone held upright
  // Width asks for 0.5625 and height for 1.7778. Halfway in log space is the square root of their
  // product, exactly 1; a plain average would give about 1.17 and fail.
  struct Case {
    float match, factor;
  } cases[] = {{0, 1080.0f / 1920.0f}, {1, 1920.0f / 1080.0f}, {0.5f, 1.0f}};
  for (const Case& c : cases) {
    scaler->SetMatchWidthOrHeight(c.match);
    Step();
    EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-4f) << c.match;
  }
  // In this mode neither the reference size nor the match value counts. The factor is 2 as given,
  // so 1920 pixels of height make 960 canvas units.
  scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(2);
  Step();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
  EXPECT_NEAR(canvas.rectTransform().rect().height, 960, 0.01f);
}

TEST_F(LayoutTest, OffsetsSizesAndEdgesAgree) {
  Canvas& canvas = MakeCanvas();
  auto& rt = Box("Box", canvas, {0, 0}, {100, 100});
  // The anchors span half of 1920, so 960 units, and sizeDelta is what the width adds to that
  // span. A width of 300 therefore reads back as 300 - 960 = -660.
  rt.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});  // stretches across half the width
  rt.SetSizeDelta({0, 50});
  rt.SetAnchoredPosition({0, 0});
  EXPECT_NEAR(rt.rect().width, 960, 0.01f);
  rt.SetWidth(300);
  EXPECT_NEAR(rt.rect().width, 300, 0.01f);
  EXPECT_NEAR(rt.sizeDelta().x, -660, 0.01f);
  // Horizontally the offsets take 10 from each side of the 960 span, leaving 940. Vertically both
  // anchors are at 0.5, so the span is 0 and the height is just 40 + 40 = 80.
  rt.SetOffsetMin({10, -40});
  rt.SetOffsetMax({-10, 40});
  EXPECT_NEAR(rt.rect().width, 940, 0.01f);
  EXPECT_NEAR(rt.rect().height, 80, 0.01f);
  EXPECT_EQ(rt.offsetMin(), Vector2(10, -40));
  rt.SetInsetAndSizeFromParentEdge(Edge::Top, 30, 120);
  Vector3 c[4];
  rt.GetWorldCorners(c);
  EXPECT_NEAR(c[1].y, 1080 - 30, 0.01f);
  EXPECT_NEAR(c[1].y - c[0].y, 120, 0.01f);
}

TEST_F(LayoutTest, LocalPositionWrittenByOthersIsTheAnchoredPositionAfterwards) {
  Canvas& canvas = MakeCanvas();
  auto& parent = Box("Parent", canvas, {0, 0}, {400, 400});
  auto& child = Box("Child", parent, {0, 0}, {50, 50});
  child.SetAnchors({0, 0}, {0, 0});
  child.SetAnchoredPosition({25, 25});
  // The tween writes the Transform's local position and knows nothing of anchors. From 25 it moves
  // by 100, and the anchored position has to follow to 125. The 0.2 seconds stepped next outlast
  // its 0.1.
  MotionTweens::MoveLocalX(child.transform(), child.transform().localPosition().x + 100, 0.1f);
  StepSeconds(0.2f);
  EXPECT_NEAR(child.anchoredPosition().x, 125, 1e-3f);
  // The parent grows to the right (pivot at its left): the child keeps its anchored place.
  parent.SetPivot({0, 0.5f});
  parent.SetSizeDelta({800, 400});
  EXPECT_NEAR(child.anchoredPosition().x, 125, 1e-3f);
  Vector3 c[4];
  parent.GetWorldCorners(c);
  Vector3 k[4];
  child.GetWorldCorners(k);
  EXPECT_NEAR(k[0].x - c[0].x, 100, 1e-2f);
}

TEST_F(LayoutTest, ScreenPointsMapIntoOverlayAndCameraCanvases) {
  Canvas& overlay = MakeCanvas("Overlay");
  auto& box = Box("Box", overlay, {100, 0}, {200, 200});
  Vector2 local;
  // The box's centre is at pixel (960 + 100, 540), so the point is 50 to the right of it and 30
  // below. An overlay canvas is asked with a null camera.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {1060 + 50, 540 - 30}, nullptr, local));
  EXPECT_NEAR(local.x, 50, 1e-3f);
  EXPECT_NEAR(local.y, -30, 1e-3f);

  auto* camGo = GameObject::Create("Camera");
  // Off the origin in x and y, so the canvas has to follow the camera. With z at -10 and a plane
  // distance of 10 it lands at z 0, and an orthographic size of 5 is half the view's height of 10.
  camGo->transform().SetPosition({3, 1, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);
  Canvas& seen = MakeCanvas("Seen");
  seen.SetRenderMode(RenderMode::ScreenSpaceCamera);
  seen.SetWorldCamera(cam);
  seen.SetPlaneDistance(10);
  Step();
  // The canvas fills the camera's view at the plane: 10 world units tall.
  Vector3 corners[4];
  seen.rectTransform().GetWorldCorners(corners);
  EXPECT_NEAR(corners[1].y - corners[0].y, 10, 1e-3f);
  EXPECT_NEAR(corners[0].z, 0, 1e-3f);
  // At scale 1 its centre is pixel (960 - 480, 540 + 270) = (480, 810), and it reaches from 430 to
  // 530 across. So x 500 is inside and x 600 outside.
  auto& target = Box("Target", seen, {-480, 270}, {100, 100});  // centre a quarter in from the top-left
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(target, {480, 810}, cam, local));
  EXPECT_NEAR(local.x, 0, 0.05f);
  EXPECT_NEAR(local.y, 0, 0.05f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(target, {500, 800}, cam));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(target, {600, 800}, cam));
}

TEST_F(LayoutTest, RowsAndColumnsSpreadTheirChildren) {
  Canvas& canvas = MakeCanvas();
  auto& row = Box("Row", canvas, {0, 0}, {500, 100});
  auto* h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom: 500 - 10 - 10 leaves 480 across and 100 - 5 - 5 leaves
  // 90 down.
  h->SetPadding({10, 10, 5, 5});
  h->SetSpacing(20);
  // With forced expansion the spare width would be shared among the children. Without it only the
  // one with a flexible width grows, to 480 - 40 - 150 = 290.
  h->SetChildForceExpandWidth(false);
  std::vector<RectTransform*> kids;
  for (float preferred : {100.0f, 50.0f, 0.0f}) {
    auto& k = Box("K", row, {0, 0}, {10, 10});
    auto* le = k.gameObject().AddComponent<LayoutElement>();
    le->SetPreferredWidth(preferred);
    if (preferred == 0) le->SetFlexibleWidth(1);  // takes what is left
    kids.push_back(&k);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // Inside 480 wide, 40 of spacing: 100 + 50 + the rest (290).
  const float left = -250;
  // A child's left edge in the row's space: its rectangle is measured from its own pivot, so the
  // pivot's local position is added. The row's own left edge is -250 because its pivot is in the
  // middle.
  auto x = [&](int i) {
    return kids[static_cast<size_t>(i)]->rect().xMin() + kids[static_cast<size_t>(i)]->transform().localPosition().x;
  };
  EXPECT_NEAR(x(0), left + 10, 1e-3f);
  EXPECT_NEAR(kids[0]->rect().width, 100, 1e-3f);
  EXPECT_NEAR(x(1), left + 130, 1e-3f);
  EXPECT_NEAR(kids[2]->rect().width, 290, 1e-3f);
  EXPECT_NEAR(kids[2]->rect().height, 90, 1e-3f) << "force-expanded height inside the padding";

  // A column that does not size its children, centred, fitted to its content.
  auto& column = Box("Column", canvas, {0, 0}, {300, 10});
  auto* v = column.gameObject().AddComponent<VerticalLayoutGroup>();
  v->SetChildControlWidth(false);
  v->SetChildControlHeight(false);
  v->SetChildForceExpandHeight(false);
  v->SetChildAlignment(TextAnchor::UpperCenter);
  v->SetSpacing(10);
  v->SetPadding({0, 0, 20, 0});
  // The column starts 10 tall and must grow to 130. A hidden child that still counted would add 60
  // and a gap of 10, and an ignored one 20 and a gap.
  column.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto& a = Box("A", column, {0, 0}, {100, 40});
  auto& b = Box("B", column, {0, 0}, {200, 60});
  auto& hidden = Box("Hidden", column, {0, 0}, {200, 60});
  hidden.gameObject().SetActive(false);
  auto& ignored = Box("Ignored", column, {7, 7}, {20, 20});
  ignored.gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  Step();
  EXPECT_NEAR(column.rect().height, 20 + 40 + 10 + 60, 1e-3f);
  EXPECT_NEAR(a.rect().width, 100, 1e-3f) << "uncontrolled sizes stay";
  Vector3 ca[4], cb[4], col[4];
  a.GetWorldCorners(ca);
  b.GetWorldCorners(cb);
  column.GetWorldCorners(col);
  EXPECT_NEAR(col[1].y - ca[1].y, 20, 1e-3f);
  EXPECT_NEAR(ca[0].y - cb[1].y, 10, 1e-3f);
  EXPECT_NEAR((ca[0].x + ca[2].x) * 0.5f, (col[0].x + col[2].x) * 0.5f, 1e-3f) << "centred";
  EXPECT_EQ(ignored.anchoredPosition(), Vector2(7, 7));
}

TEST_F(LayoutTest, GridFillsRowsFromItsCorner) {
  Canvas& canvas = MakeCanvas();
  auto& grid = Box("Grid", canvas, {0, 0}, {400, 400});
  auto* g = grid.gameObject().AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 20});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(3);
  g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  std::vector<RectTransform*> cells;
  // Five cells in three columns make two rows, the second only partly filled. The cells start at 1
  // by 1, so a width of 100 later proves that the grid sized them.
  for (int i = 0; i < 5; ++i) cells.push_back(&Box("Cell", grid, {0, 0}, {1, 1}));
  auto* fitter = grid.gameObject().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  EXPECT_NEAR(grid.rect().width, 3 * 100 + 2 * 10, 1e-3f);
  EXPECT_NEAR(grid.rect().height, 2 * 50 + 20, 1e-3f);
  Vector3 first[4], fourth[4], box[4];
  cells[0]->GetWorldCorners(first);
  cells[3]->GetWorldCorners(fourth);
  grid.GetWorldCorners(box);
  EXPECT_NEAR(first[2].x, box[2].x, 1e-3f) << "the first cell is at the top right";
  EXPECT_NEAR(first[2].y, box[2].y, 1e-3f);
  EXPECT_NEAR(fourth[2].x, box[2].x, 1e-3f) << "the second row starts at the right again";
  // One row down is a cell's height and the vertical gap, 50 + 20 = 70. The grid's corners are
  // read after the rebuild because the fitter has changed its size to 320 by 120.
  EXPECT_NEAR(fourth[2].y, box[2].y - 70, 1e-3f);
  EXPECT_NEAR(cells[4]->rect().width, 100, 1e-3f);
}

TEST_F(LayoutTest, TextSizesItsRowAndFitterGrowsWithIt) {
  Canvas& canvas = MakeCanvas();
  auto& label = Box("Label", canvas, {0, 0}, {10, 10});
  auto* text = label.gameObject().AddComponent<Text>();
  text->SetFontSize(30);
  text->SetText("Hello");
  auto* fitter = label.gameObject().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Step();
  const float width = label.rect().width;
  EXPECT_NEAR(width, text->preferredWidth(), 1e-3f);
  // Without this, a text measured as 0 wide in a box fitted to 0 would pass the check above.
  EXPECT_GT(width, 50);
  EXPECT_NEAR(label.rect().height, text->preferredHeight(), 1e-3f);
  text->SetText("Hello, world");
  Step();
  // The first width was copied as a number before the text changed, so this compares the old box
  // with the new one.
  EXPECT_GT(label.rect().width, width + 50);
}

}  // namespace
}  // namespace slamvik::testing
