// Cameras: perspective projection of sprites at different depths, screen/world round trips,
// viewports and the choice between rotated copies and geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Checks what a camera does with world positions, either by stepping one frame and reading the
// draw requests the null backend recorded, or by calling the camera's conversion methods directly.
// Both camera helpers place the camera at z = -10 looking along +z, so a sprite at z = 0 has depth
// 10. A backend is installed before the frame is stepped, and its requests are read afterwards.
// World and screen points count y upwards while requests count it down from the top-left corner,
// so expected values are flipped where the two meet.
class CameraTest : public RenderTest {
 protected:
  Camera* PerspectiveCamera(float fov = 60) {
    auto* go = GameObject::Create("Camera");
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetFieldOfView(fov);
    return cam;
  }
  const DrawRequest* RequestOf(NullBackend& b, const Renderer* r) {
    // The copy is static so that the returned pointer outlives the call, but the next call
    // overwrites it: use each result before asking for another. Null means no request came from
    // that renderer.
    static std::vector<DrawRequest> keep;
    keep = b.requests();
    for (auto& q : keep)
      if (q.sourceId == r->instanceId()) return &q;
    return nullptr;
  }
};

TEST_F(CameraTest, PerspectiveProjectsSpritesAtTwoDepthsToExpectedPoints) {
  NullBackend& b = UseNullBackend({1280, 720});
  PerspectiveCamera(60);
  auto* nearSprite = SpriteAt("near", SolidSprite(Color::red(), 64, 64), {2, 1, 0});
  auto* farSprite = SpriteAt("far", SolidSprite(Color::green(), 64, 64), {2, 1, 10});
  Step();
  const float tanHalf = std::tan(30.0f * Mathf::Deg2Rad), aspect = 1280.0f / 720.0f;
  struct Case {
    SpriteRenderer* r;
    float depth;
  };
  for (Case c : {Case{nearSprite, 10}, Case{farSprite, 20}}) {
    // Half the view is depth * tan(30 degrees) high, and that times the aspect wide. At depth 10
    // the near sprite lands at x = 640 + 2 / 10.26 * 640, about 764.7; the far one lands at 702.4,
    // half as far from the centre.
    const float sx = 640 + 2.0f / (c.depth * tanHalf * aspect) * 640;
    const float sy = 360 + 1.0f / (c.depth * tanHalf) * 360;
    const DrawRequest* q = RequestOf(b, c.r);
    ASSERT_NE(q, nullptr);
    EXPECT_NEAR(q->fit.center.x, sx, 0.01f);
    EXPECT_NEAR(q->fit.center.y, 720 - sy, 0.01f);  // requests speak top-left pixels
    EXPECT_NEAR(q->depth, c.depth, 1e-3f);
    // 0.64 units wide at this depth.
    EXPECT_NEAR(q->fit.size.x, 0.64f / (2 * c.depth * tanHalf) * 720, 0.01f);
    EXPECT_TRUE(q->fit.exact) << "a sprite facing the camera draws as a rotated copy";
  }
  // The far one is drawn first.
  EXPECT_EQ(b.requests().front().sourceId, farSprite->instanceId());
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInBothProjections) {
  UseNullBackend({1280, 720});
  Camera* cam = PerspectiveCamera(36);
  cam->transform().SetEulerAngles({5, -8, 0});
  for (bool ortho : {false, true}) {
    cam->SetOrthographic(ortho);
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(3, -2, 4), Vector3(-6, 1.5f, 12)}) {
      Vector3 s = cam->WorldToScreenPoint(p);
      Vector3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(back.x, p.x, 1e-3f);
      EXPECT_NEAR(back.y, p.y, 1e-3f);
      EXPECT_NEAR(back.z, p.z, 1e-3f);
    }
  }
  cam->SetOrthographic(false);
  cam->transform().SetEulerAngles({0, 0, 0});
  Vector3 centre = cam->WorldToViewportPoint({0, 0, 5});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.z, 15, 1e-4f);
  Ray ray = cam->ScreenPointToRay({640, 360});
  EXPECT_NEAR(ray.direction.z, 1, 1e-4f);
}

TEST_F(CameraTest, ViewportRectMapsIntoItsPartOfTheTarget) {
  NullBackend& b = UseNullBackend({1000, 500});
  Camera* cam = OrthoCamera(5);
  cam->SetRect({0.5f, 0.5f, 0.5f, 0.5f});  // top-right quarter
  SpriteAt("centre", SolidSprite(Color::red()), {0, 0, 0});
  Step();
  ASSERT_EQ(b.targets().size(), 2u);  // the screen clear, then the camera
  // The rect counts y from the bottom, so its upper half starts at y = 0 in top-left pixels. The
  // sprite at the view's centre then lands at 500 + 250 = 750 and 0 + 125.
  EXPECT_EQ(b.targets()[1].viewport, Rect(500, 0, 500, 250));
  auto reqs = b.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_NEAR(reqs[0].fit.center.x, 750, 1e-3f);
  EXPECT_NEAR(reqs[0].fit.center.y, 125, 1e-3f);
}

TEST_F(CameraTest, QuadsThatAreNotRectanglesOnScreenDrawAsGeometry) {
  NullBackend& b = UseNullBackend();
  PerspectiveCamera(60);
  auto* turned = SpriteAt("turned", SolidSprite(Color::red(), 200, 200), {0, 0, 0});
  // Turned 60 degrees about y, the 2-unit square has its side edges about 0.87 units in front of
  // and behind its centre. Perspective makes the nearer edge taller, so the outline is a trapezoid
  // that no rotated rectangle can match.
  turned->transform().SetEulerAngles({0, 60, 0});
  auto* rolled = SpriteAt("rolled", SolidSprite(Color::red(), 200, 200), {-3, 0, 0});
  rolled->transform().SetEulerAngles({0, 0, 30});
  auto* mirrored = SpriteAt("mirrored", SolidSprite(Color::red(), 200, 200), {3, 0, 0});
  mirrored->SetFlipX(true);
  Step();
  auto reqs = b.requests();
  ASSERT_EQ(reqs.size(), 3u);
  for (auto& r : reqs) {
    if (r.sourceId == turned->instanceId()) {
      EXPECT_FALSE(r.fit.exact);
    }
    if (r.sourceId == rolled->instanceId()) {
      EXPECT_TRUE(r.fit.exact);
      EXPECT_NEAR(r.fit.angle, -30, 1e-3f);  // counter-clockwise in the world is negative on screen
    }
    if (r.sourceId == mirrored->instanceId()) {
      EXPECT_TRUE(r.fit.exact);
      EXPECT_TRUE(r.fit.flip);
    }
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  UseNullBackend();
  EXPECT_EQ(Camera::main(), nullptr);
  // This camera carries no tag, so it is not main although it was created first, and disabling the
  // tagged one leaves null instead of falling back to it.
  auto* other = PerspectiveCamera();
  Camera* main = OrthoCamera();
  Step();
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

}  // namespace
}  // namespace slamvik::testing
