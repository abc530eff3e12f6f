// Fonts and world text, lines, trails and debug shapes.
#include <gtest/gtest.h>

#include "engine/render/debug_draw.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Checks font measuring, layout and decoding, then follows text, lines, trails and debug shapes to
// what is drawn. The font tests call the font code directly, without the runtime fixture. The
// world tests step frames and read either pixels from the offscreen backend or requests from the
// null one.
TEST(FontTest, MeasuresAndPlacesEveryCharacter) {
  auto font = Fonts::Default();
  ASSERT_TRUE(font);
  EXPECT_GT(font->Measure("WWWW", 32).width, font->Measure("iiii", 32).width);
  EXPECT_NEAR(font->Measure("Slam", 64).width, 2 * font->Measure("Slam", 32).width, 4.0f);
  // The layout keeps one entry per character, the newline included, which makes 7 here. Index 2 is
  // the space, 4 the newline, and 5 the d that opens the second line.
  TextLayout l = font->Layout("ab c\nde", 20);
  ASSERT_EQ(l.glyphs.size(), 7u);
  EXPECT_EQ(l.metrics.lines, 2);
  EXPECT_LT(l.glyphs[0].rect.x, l.glyphs[1].rect.x);
  EXPECT_EQ(l.glyphs[2].atlas, nullptr) << "a space has no picture";
  EXPECT_GT(l.glyphs[2].advance, 0);
  EXPECT_EQ(l.glyphs[5].line, 1);
  EXPECT_FLOAT_EQ(l.glyphs[5].rect.x, 0);
  EXPECT_GT(l.glyphs[5].rect.y, l.glyphs[0].rect.y);
  TextLayout centred = font->Layout("ab c\nde", 20, TextAlignment::Center);
  EXPECT_GT(centred.glyphs[5].rect.x, 0) << "the shorter line moves right";
}

TEST(FontTest, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(Fonts::Decode("aé€😀"), (std::u32string{U'a', U'é', U'€', U'😀'}));
  // A lead byte with nothing after it, then a byte that UTF-8 never uses: each becomes one U+FFFD,
  // and decoding goes on with the next character.
  EXPECT_EQ(Fonts::Decode("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  EXPECT_EQ(Fonts::Decode("\xFFz"), (std::u32string{0xFFFD, U'z'}));
  Log::SetEchoToStderr(false);
  EXPECT_EQ(Font::Load("NoSuchFont"), nullptr);
  EXPECT_EQ(Font::Load("../../etc/passwd"), nullptr);
  Log::SetEchoToStderr(true);
}

class WorldDrawingTest : public RenderTest {};

TEST_F(WorldDrawingTest, TextMeshDrawsItsGlyphsInItsColourAtTheAnchor) {
  UseOffscreen(320, 180);
  OrthoCamera(5, Color::black());
  auto* go = GameObject::Create("Number");
  auto* text = go->AddComponent<TextMesh>();
  text->SetText("88");
  text->SetFontSize(64);
  text->SetColor(Color::green());
  text->SetAnchor(TextAnchor::MiddleCenter);
  Step();
  Bounds b = text->bounds();
  EXPECT_NEAR(b.center.x, 0, 0.05f);
  EXPECT_NEAR(b.center.y, 0, 0.05f);
  // World text is scaled at 0.01 units per layout pixel.
  EXPECT_NEAR(b.size.y, text->layout().metrics.height * 0.01f, 1e-4f);
  auto shot = system->CaptureFrame();
  ASSERT_TRUE(shot);
  int green = 0;
  for (auto& p : shot->pixels()) green += p.g > 200 && p.r < 60;
  EXPECT_GT(green, 20) << "the digits show in green";
}

TEST_F(WorldDrawingTest, LinesTrailsAndDebugShapesBecomeRequests) {
  NullBackend& b = UseNullBackend();
  OrthoCamera();
  auto* lineGo = GameObject::Create("Line");
  auto* line = lineGo->AddComponent<LineRenderer>();
  line->SetPositions({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  line->startWidth = 0.5f;
  auto* trailGo = GameObject::Create("Trail");
  auto* trail = trailGo->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  DebugDraw::Circle({0, 0, 0}, 1, Color::yellow());
  for (int i = 0; i < 10; ++i) {
    trailGo->transform().SetPosition({i * 0.2f, 0, 0});
    Step();
  }
  // What remains is the line and the trail: the circle was added before the first of ten steps and
  // is gone by the last. The line's three points give six vertices, two across the width at each
  // point.
  auto reqs = b.requests();
  ASSERT_EQ(reqs.size(), 2u) << "the debug circle lasted one frame";
  EXPECT_EQ(reqs[0].kind, DrawKind::Triangles);
  EXPECT_EQ(reqs[0].vertices.size(), 6u);
  // 0.5 units at 72 pixels per unit (720 / 10).
  EXPECT_NEAR((reqs[0].vertices[0].position - reqs[0].vertices[1].position).magnitude(), 36, 1.0f);
  EXPECT_GT(trail->positionCount(), 3);
  EXPECT_LE(trail->positionCount(), 31) << "points older than the trail's time fall away";
  // One second without moving is twice the trail's 0.5 seconds, so the old points expire.
  StepSeconds(1);
  EXPECT_LE(trail->positionCount(), 1);

  // Given 0.1 seconds to live, the line is still drawn after one step and gone after ten more.
  DebugDraw::Line({0, 0, 0}, {1, 1, 0}, Color::red(), 0.1f);
  Step();
  reqs = b.requests();
  ASSERT_FALSE(reqs.empty());
  EXPECT_EQ(reqs.back().kind, DrawKind::Lines) << "debug shapes draw in front";
  Step(10);
  EXPECT_EQ(DebugDraw::shapeCount(), 0u);
}

}  // namespace
}  // namespace slamvik::testing
