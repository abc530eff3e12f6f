// The interface's tween targets: fades of canvas groups, images, text and sprites, and
// anchored moves, in both engines.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using namespace engine::ui;
// Interface images, not pictures in memory (engine::Image).
using engine::ui::Image;

// Runs tweens from two separate engines, MotionTweens and ValueTweens, on interface objects and
// steps time to compare values midway and at the end. Fades go through the shared FadeTarget
// interface, and moves act on a rectangle's anchored position.
class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, FadesReachEveryFadeTarget) {
  Canvas& canvas = MakeCanvas();
  auto* group = Box("Group", canvas, {0, 0}, {10, 10}).gameObject().AddComponent<CanvasGroup>();
  Image& image = Panel("Image", canvas, {0, 0}, {10, 10});
  auto* text = Box("Text", canvas, {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  FadeTarget* targets[] = {group, &image, text, sprite};
  for (FadeTarget* t : targets) MotionTweens::Fade(*t, 0.25f, 0.5f);
  // The delay keeps this tween waiting at 0.75 seconds, when the other engine's fade of the same
  // image is over.
  ValueTweens::Fade(image, 0.25f, 0.5f).SetDelay(1);
  StepSeconds(0.25f);
  // From 1 to 0.25, half way is 1 - 0.75 / 2 = 0.625.
  EXPECT_NEAR(group->alpha(), 0.625f, 0.03f) << "linear, half way";
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(image.color().a, 0.25f);
  EXPECT_FLOAT_EQ(text->color().a, 0.25f);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);
  // A tween still in its delay counts as running, and each engine answers only for its own tweens.
  EXPECT_TRUE(ValueTweens::IsTweening(&image.gameObject()));
  EXPECT_FALSE(MotionTweens::IsTweening(&image.gameObject()));
}

TEST_F(UiTweensTest, AnchoredMovesTweenOneOrBothAxes) {
  Canvas& canvas = MakeCanvas();
  auto& rt = Box("Card", canvas, {0, 0}, {100, 100});
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetAnchoredPosition({50, 60});
  MotionTweens::MoveAnchoredX(rt, 2500, 1.0f);
  // Both tweens run on one rectangle at once, so each may write its own axis only. At 0.5 seconds
  // x is at 1275 and y has arrived.
  MotionTweens::MoveAnchoredY(rt, -40, 0.5f);
  StepSeconds(0.5f);
  EXPECT_NEAR(rt.anchoredPosition().x, 50 + 2450 * 0.5f, 1);
  EXPECT_NEAR(rt.anchoredPosition().y, -40, 1e-3f);
  StepSeconds(0.6f);
  EXPECT_EQ(rt.anchoredPosition(), Vector2(2500, -40));
  ValueTweens::MoveAnchored(rt, {0, 0}, 0.2f);
  EXPECT_TRUE(ValueTweens::IsTweening(&rt.gameObject())) << "found by its object";
  StepSeconds(0.3f);
  EXPECT_EQ(rt.anchoredPosition(), Vector2(0, 0));
  Vector3 c[4];
  rt.GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 0 - 50, 1e-3f) << "the rectangle's pivot sits on its anchor";
}

}  // namespace
}  // namespace slamvik::testing
