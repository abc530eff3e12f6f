// Sorting and mask visibility, read from the null backend's requests.
#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Turns the null backend's requests back into object names, so that drawing order and visibility
// can be checked as plain lists. Each test builds sprites, steps the runtime and reads the
// requests, which come in drawing order. The mask tests extend the same fixture and look at
// whether a sprite has a request at all and how many masks are attached to it.
class DrawQueueTest : public RenderTest {
 protected:
  std::vector<std::string> DrawnNames(NullBackend& b) {
    std::vector<std::string> out;
    for (auto& r : b.requests()) out.push_back(GameObjectName(r.sourceId));
    return out;
  }
  std::string GameObjectName(uint64_t id) {
    for (Renderer* r : Renderer::registry())
      if (r->instanceId() == id) return r->gameObject().name();
    // No sprite here has this name, so an id without a registered renderer shows up as a mismatch
    // in the compared list.
    return "?";
  }
};

TEST_F(DrawQueueTest, SortsByLayerThenOrderThenDepthFarthestFirst) {
  SortingLayer::Define({"Background", "Default", "Foreground"});
  NullBackend& b = UseNullBackend();
  OrthoCamera();
  struct Case {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // Created in a shuffled order so only the sort key can put them right.
  const Case cases[] = {
      {"front-0", "Foreground", 0, 0},    {"default-5-near", "Default", 5, -1}, {"back-9", "Background", 9, 0},
      {"default-5-far", "Default", 5, 3}, {"default--2", "Default", -2, 0},     {"back--100", "Background", -100, 0},
  };
  // Layer outranks order and order outranks depth: back-9 precedes default--2 despite its higher
  // order. The two sprites with order 5 are split by depth, 13 for z = 3 and 9 for z = -1,
  // farthest first.
  for (auto& c : cases) SpriteAt(c.name, SolidSprite(Color::red()), {0, 0, c.z}, c.order)->SetSortingLayerName(c.layer);
  Step();
  EXPECT_EQ(DrawnNames(b), (std::vector<std::string>{"back--100", "back-9", "default--2", "default-5-far",
                                                     "default-5-near", "front-0"}));
  auto reqs = b.requests();
  EXPECT_EQ(reqs.front().sortingLayerId, SortingLayer::NameToID("Background"));
  EXPECT_EQ(reqs.back().sortingLayerValue, 2);
}

TEST_F(DrawQueueTest, EqualKeysKeepCreationOrderAndUnknownLayerKeepsCurrent) {
  NullBackend& b = UseNullBackend();
  OrthoCamera();
  SpriteAt("first", SolidSprite(Color::red()), {0, 0, 0});
  auto* second = SpriteAt("second", SolidSprite(Color::red()), {0, 0, 0});
  Log::SetEchoToStderr(false);
  second->SetSortingLayerName("NoSuchLayer");
  Log::SetEchoToStderr(true);
  EXPECT_EQ(second->sortingLayerName(), "Default");
  second->SetSortingOrder(100000);
  EXPECT_EQ(second->sortingOrder(), 32767);
  // Back to a tie with the first sprite: left at the clamped 32767, the order alone would put this
  // one last and creation order would go untested.
  second->SetSortingOrder(0);
  Step();
  EXPECT_EQ(DrawnNames(b), (std::vector<std::string>{"first", "second"}));
}

TEST_F(DrawQueueTest, InactiveDisabledCulledAndOffViewRenderersAreNotDrawn) {
  NullBackend& b = UseNullBackend();
  Camera* cam = OrthoCamera();
  SpriteAt("shown", SolidSprite(Color::red()), {0, 0, 0});
  SpriteAt("disabled", SolidSprite(Color::red()), {0, 0, 0})->SetEnabled(false);
  SpriteAt("inactive", SolidSprite(Color::red()), {0, 0, 0})->gameObject().SetActive(false);
  // With a half height of 5 the 1280x720 view reaches about 8.9 units sideways, so x = 100 is
  // outside it. The next sprite, at z = -20, lies behind the camera at z = -10.
  SpriteAt("far-right", SolidSprite(Color::red()), {100, 0, 0});
  SpriteAt("behind", SolidSprite(Color::red()), {0, 0, -20});
  auto* layered = SpriteAt("layer-5", SolidSprite(Color::red()), {0, 0, 0});
  layered->gameObject().SetLayer(5);
  cam->SetCullingMask(~(1u << 5));
  Step();
  EXPECT_EQ(DrawnNames(b), (std::vector<std::string>{"shown"}));
  EXPECT_FALSE(layered->isVisible());
}

class MaskTest : public DrawQueueTest {
 protected:
  SpriteMask* MaskAt(Vector3 p, int back, int front, bool custom = true) {
    auto* go = GameObject::Create("Mask");
    go->transform().SetPosition(p);
    auto* m = go->AddComponent<SpriteMask>();
    m->SetSprite(DiscSprite(Color::white()));
    m->SetCustomRangeActive(custom);
    // Both bounds are set even when custom is false; they then have no effect on which orders the
    // mask reaches.
    m->SetBackSortingOrder(back);
    m->SetFrontSortingOrder(front);
    return m;
  }
};

TEST_F(MaskTest, VisibilityFollowsInteractionRangeAndOverlap) {
  NullBackend& b = UseNullBackend();
  OrthoCamera();
  MaskAt({0, 0, 0}, 10, 12);  // affects orders 11 and 12
  struct Case {
    const char* name;
    MaskInteraction mask;
    int order;
    float x;
    bool drawn;
    // Masks attached to the request; compared just for sprites that have one.
    size_t masks;
  };
  // A sprite that must be inside a mask but meets none gets no request, while an outside one is
  // simply drawn with no masks. At x = 4 the sprite spans 3.5 to 4.5, clear of the disc, which
  // ends at 0.5.
  const Case cases[] = {
      {"inside-in-range", MaskInteraction::VisibleInsideMask, 11, 0, true, 1},
      {"inside-front-bound", MaskInteraction::VisibleInsideMask, 12, 0, true, 1},
      {"inside-at-back-bound", MaskInteraction::VisibleInsideMask, 10, 0, false, 0},
      {"inside-beyond-front", MaskInteraction::VisibleInsideMask, 13, 0, false, 0},
      {"inside-not-overlapping", MaskInteraction::VisibleInsideMask, 11, 4, false, 0},
      {"outside-in-range", MaskInteraction::VisibleOutsideMask, 11, 0, true, 1},
      {"outside-out-of-range", MaskInteraction::VisibleOutsideMask, 20, 0, true, 0},
      {"unmasked", MaskInteraction::None, 11, 0, true, 0},
  };
  for (auto& c : cases) SpriteAt(c.name, SolidSprite(Color::red()), {c.x, 0, 0}, c.order)->SetMaskInteraction(c.mask);
  Step();
  auto reqs = b.requests();
  for (auto& c : cases) {
    auto it = std::find_if(reqs.begin(), reqs.end(),
                           [&](const DrawRequest& r) { return GameObjectName(r.sourceId) == c.name; });
    EXPECT_EQ(it != reqs.end(), c.drawn) << c.name;
    if (it != reqs.end()) {
      EXPECT_EQ(it->masks.size(), c.masks) << c.name;
    }
  }
}

TEST_F(MaskTest, MaskWithoutCustomRangeAffectsEveryOrderAndNoMaskHidesInsideSprites) {
  NullBackend& b = UseNullBackend();
  OrthoCamera();
  auto* inside = SpriteAt("inside", SolidSprite(Color::red()), {0, 0, 0}, -500);
  inside->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  Step();
  EXPECT_TRUE(b.requests().empty());
  // As a custom range, 0 to 0 would not reach order -500; with the range switched off the mask
  // still applies.
  MaskAt({0, 0, 0}, 0, 0, false);
  Step();
  ASSERT_EQ(b.requests().size(), 1u);
  EXPECT_EQ(b.requests()[0].masks.size(), 1u);
}

}  // namespace
}  // namespace slamvik::testing
