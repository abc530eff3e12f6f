// Animation clips drive interface properties: a canvas group's alpha, a graphic's colour,
// sprite and switch, a rectangle's anchored position, and objects' active flags.

#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

namespace ui = engine::ui;

// Parses a clip from JSON and samples it at two times on a small panel, checking that each curve
// reaches the right component. Sampling writes the values at once, without stepping a frame.
// Numbers and colours are interpolated between keys, while switches hold the last key reached.
TEST_F(CanvasTest, ClipsDriveInterfaceProperties) {
  auto& panel = Box("Panel", *canvas, {0, 0}, {400, 400});
  auto* group = panel.gameObject().AddComponent<ui::CanvasGroup>();
  auto& icon = Panel("Icon", panel, {0, 0}, {100, 100});
  auto& label = *Box("Label", panel, {0, 0}, {100, 40}).gameObject().AddComponent<ui::Text>();
  auto& badge = Box("Badge", panel, {10, 20}, {30, 30});
  // Paths name children of the sampled object, so they have to match the names given to the boxes
  // above. Each key is a time followed by a value.
  auto clip = engine::AnimationClip::Parse(R"({"name": "Show", "length": 1, "curves": [
    {"path": "", "property": "alpha", "keys": [[0, 0], [1, 1]]},
    {"path": "Icon", "property": "color", "keys": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 1]]]},
    {"path": "Label", "property": "color.a", "keys": [[0, 0], [1, 1]]},
    {"path": "Label", "property": "enabled", "keys": [[0, 0], [0.5, 1]]},
    {"path": "Badge", "property": "anchoredPosition.x", "keys": [[0, 0], [1, 200]]},
    {"path": "Badge", "property": "active", "keys": [[0, 1], [0.75, 0]]}]})");
  ASSERT_NE(clip, nullptr);

  clip->Sample(panel.gameObject(), 0.25f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(icon.color().r, 0.75f);
  EXPECT_FLOAT_EQ(icon.color().b, 0.25f);
  EXPECT_FLOAT_EQ(label.color().a, 0.25f);
  // Still the key at 0; the switch turns on only at 0.5.
  EXPECT_FALSE(label.enabled());
  EXPECT_FLOAT_EQ(badge.anchoredPosition().x, 50);
  EXPECT_FLOAT_EQ(badge.anchoredPosition().y, 20) << "one axis leaves the other";
  EXPECT_TRUE(badge.gameObject().activeSelf());

  // Sampling at exactly the clip's length gives the last keys and does not wrap round to the
  // start.
  clip->Sample(panel.gameObject(), 1);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(label.enabled());
  EXPECT_FLOAT_EQ(badge.anchoredPosition().x, 200);
  EXPECT_FALSE(badge.gameObject().activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
