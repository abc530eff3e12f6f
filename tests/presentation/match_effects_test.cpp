// The match's effects: the particle bank over its templates, landing dust, the player marker,
// the power gauge anchors, shadows, the coin marker, shards, and the picture-in-picture camera
// with its banner.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_layout.h"
#include "src/match/camera_controller.h"
#include "src/presentation/coin_marker_controller.h"
#include "src/presentation/fractured_pieces.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/land_particle.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/pip_banner.h"
#include "src/presentation/pip_camera_controller.h"
#include "src/presentation/player_indicator.h"
#include "src/presentation/power_indicator.h"
#include "src/presentation/shadow.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Loads a match and drives its visual effects by direct calls and stepped frames, then reads the
// outcome from object state rather than from drawn pixels. Emissions are checked through the
// particle bank, which records a count and a last position under the name of each emit method.
// Several components act only in a frame, so those tests call Step between the change and the
// check. The template test needs no match, and the picture-in-picture tests use a fixture of their
// own that loads the match in SetUp.
class MatchEffects : public MatchTest {};

TEST_F(MatchEffects, EveryEffectTemplateBuildsOneSystemWithItsPicture) {
  const std::filesystem::path folder = std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content" / "Effects";
  int templates = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Layout paths are relative to the content folder and carry no extension, so the file for the
    // landing dust becomes "Effects/landDustParticles".
    const std::string path = "Effects/" + entry.path().stem().string();
    GameObject* effect = ui::UiLayout::Build(path);
    ASSERT_NE(effect, nullptr) << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
    auto* system = effect->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr) << path;
    EXPECT_NE(system->sprite(), nullptr) << path << ": a sprite of the Effects sheet";
    EXPECT_FALSE(system->main.playOnAwake) << path << ": the match fires it";
    ++templates;
  }
  // The folder is read at run time, so a new template is checked without touching the loop, but
  // this number must then change too. It also keeps an empty folder from passing with nothing
  // checked.
  EXPECT_EQ(templates, 23) << "one for each system of the bank";
}

TEST_F(MatchEffects, TheBankEmitsOnItsSystemsAndPlaysTheStreakExplosions) {
  LoadMatch();
  GameplayParticleController* fx = gc->particleController;
  ASSERT_NE(fx->GetLandParticle(), nullptr) << "built from Effects/landDustParticles";
  for (ParticleSystem* s : {fx->GetIndicator(), fx->GetBallSteal(), fx->GetDunkNetAura(), fx->GetDunkScore3_Beams(),
                            fx->GetOnDunkInARow5Explosion(), fx->GetOnStartThrow()})
    EXPECT_NE(s, nullptr);
  // Emitting moves the system itself to the given point, which is why its transform is compared
  // below as well as the bank's own record.
  fx->EmitLandDust(4, {2, -3.5f, 0}, Quaternion::identity());
  EXPECT_EQ(fx->GetLandParticle()->particleCount(), 4);
  EXPECT_EQ(fx->GetLandParticle()->transform().position(), (Vector3{2, -3.5f, 0}));
  EXPECT_EQ(fx->emittedCount("EmitLandDust"), 4);
  fx->EmitOnDunkInARow5Explosion(2500, {1, 1, 0}, Quaternion::identity());
  EXPECT_TRUE(fx->GetOnDunkInARow5Explosion()->isPlaying()) << "played, the count unused";
  EXPECT_LT(fx->GetOnDunkInARow5Explosion()->particleCount(), 2500);
  fx->ClearOnStartThrow();
  fx->EmitOnStartThrow(1, {}, Quaternion::identity());
  EXPECT_EQ(fx->GetOnStartThrow()->particleCount(), 0) << "a switched-off effect stores nothing";
}

TEST_F(MatchEffects, TheBallArrowShowsAfterItsDelayBelowTheBallAndHidesAtOnce) {
  LoadMatch();
  KickOff();
  GameplayParticleController* fx = gc->particleController;
  GameObject* arrow = fx->tutorialMovementShowBallArrow;
  fx->ShowArrowOnTopOfBall(true);
  EXPECT_FALSE(arrow->activeSelf());
  // The arrow is placed at the call, while still inactive; only its appearance waits for the
  // delay.
  EXPECT_NEAR(arrow->transform().position().y, ball()->transform().position().y - 1.5f, 1e-4);
  StepSeconds(1.3f);
  EXPECT_TRUE(arrow->activeSelf());
  fx->ShowArrowOnTopOfBall(false);
  EXPECT_FALSE(arrow->activeSelf());
  // Unlike the ball arrow, the hoop arrow must be active at once, with no frame stepped.
  fx->ShowArrowOnTopOfHoop(true);
  EXPECT_TRUE(fx->tutorialDunkingShowHoopArrow->activeSelf());
}

TEST_F(MatchEffects, LandingDustIsThreeToSixAtTheContactOnTheFloor) {
  LoadMatch();
  auto* foot = GameObject::Create("Foot")->AddComponent<LandParticle>();
  std::set<int> counts;
  // Comparing the whole set checks both ends of the range and each value between. If the four
  // values are equally likely, the chance that 400 draws miss one is about 4 x 0.75^400, far too
  // small to make the test flicker.
  for (int i = 0; i < 400; ++i) counts.insert(foot->DrawCount());
  EXPECT_EQ(counts, (std::set<int>{3, 4, 5, 6}));
  GameObject* floor = GameObject::Create("Floor");
  floor->SetTag("Ground");
  // The collision is filled in by hand and passed straight to the handler, so neither object needs
  // a collider and no physics step runs.
  Collision2D landing;
  landing.gameObject = floor;
  landing.contacts.push_back({{1.5f, -3.5f}, {0, 1}, 0});
  foot->OnCollisionEnter2D(landing);
  // The count is drawn at random, so only its range can be checked. It is also a running total, so
  // the range holds only if nothing emitted landing dust earlier in this match.
  const int dust = gc->particleController->emittedCount("EmitLandDust");
  EXPECT_GE(dust, 3);
  EXPECT_LE(dust, 6);
  EXPECT_EQ(gc->particleController->emitted["EmitLandDust"].lastPosition, (Vector3{1.5f, -3.5f, 0}));
  // The same collision still points at this floor object, so the tag is the only thing that
  // differs from the landing that did raise dust.
  floor->SetTag("Wall");
  foot->OnCollisionEnter2D(landing);
  EXPECT_EQ(gc->particleController->emittedCount("EmitLandDust"), dust) << "only the ground";
}

TEST_F(MatchEffects, TheMarkerFollowsTheControlledPlayerPointsTheCameraAndPuffs) {
  LoadMatch();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* headA = GameObject::Create("HeadA", &a->transform());
  GameObject* headB = GameObject::Create("HeadB", &b->transform());
  headB->transform().SetPosition({4, 1, 0});
  auto* markA = a->AddComponent<PlayerIndicator>();
  // A new component starts enabled. It is switched off while its head is assigned, so that the
  // enabling that follows runs with the head in place.
  markA->SetEnabled(false);
  markA->head = headA;
  markA->SetEnabled(true);
  auto* markB = b->AddComponent<PlayerIndicator>();
  markB->SetEnabled(false);
  markB->head = headB;
  EXPECT_EQ(CameraController::Current()->playerPositionTransform.get(), headA);
  ASSERT_NE(markA->_indicatorTransform, nullptr);
  // Read after the first marker was enabled, so the comparison below counts only the puff of the
  // hand-over to B.
  const int puffs = gc->particleController->emittedCount("EmitIndicator");
  markA->SetEnabled(false);
  markB->SetEnabled(true);
  EXPECT_EQ(markA->_indicatorTransform, nullptr) << "disabling removes the marker";
  EXPECT_EQ(CameraController::Current()->playerPositionTransform.get(), headB);
  EXPECT_EQ(gc->particleController->emittedCount("EmitIndicator"), puffs + 1);
  // The marker takes its place over the head during a frame: head B at (4, 1) puts it at (4, 2).
  Step();
  EXPECT_EQ(markB->_indicatorTransform->transform().position(), (Vector3{4, 2, 0})) << "head + (0, 1)";
}

TEST_F(MatchEffects, GaugeAnchorsKeepTheirObjectsAtTheHeadOffsets) {
  LoadMatch();
  GameObject* actor = GameObject::Create("Actor");
  GameObject* head = GameObject::Create("Head", &actor->transform());
  head->transform().SetPosition({1, 2, 3});
  auto* power = actor->AddComponent<PowerIndicator>();
  power->head = head;
  power->_powerIndicatorTransform = GameObject::Create("Below");
  power->_powerIndicatorTransformOnTop = GameObject::Create("OnTop");
  Step();
  // This anchor is compared with the component's own result, so the check proves that the object
  // is moved there, not how large the offset is. The anchor on top is checked against a literal:
  // head (1, 2, 3) plus one unit up, with z kept.
  EXPECT_EQ(power->_powerIndicatorTransform->transform().position(), power->powerIndicatorPosition());
  EXPECT_EQ(power->_powerIndicatorTransformOnTop->transform().position(), (Vector3{1, 3, 3}));
}

TEST_F(MatchEffects, AShadowIsFullOnTheFloorAndLeastFromEightUnitsUp) {
  LoadMatch();
  GameObject* body = GameObject::Create("Body");
  auto* shadow = GameObject::Create("Shadow")->AddComponent<Shadow>();
  shadow->Body = body;
  struct Case {
    float height, presence;
  };
  // Presence falls in a straight line as 1 - height / 8 and stops at 0, so 4 units give 0.5 and 12
  // give the same as 8. With the smallest width at a fifth of the largest, 4 units up means 0.2 +
  // 0.8 x 0.5 = 0.6 of the full width.
  for (Case k : {Case{0, 1}, Case{4, 0.5f}, Case{8, 0}, Case{12, 0}}) {
    body->transform().SetPosition({3, shadow->worldY + k.height, 0});
    Step();
    Transform& s = shadow->shadow->transform();
    // The shadow takes its x from the body but stays at worldY however high the body is.
    EXPECT_EQ(s.position(), (Vector3{3, shadow->worldY, 0})) << k.height;
    const Vector3 size = shadow->MinScale + (shadow->MaxScale - shadow->MinScale) * k.presence;
    EXPECT_NEAR(s.localScale().x, size.x, 1e-4) << k.height;
    EXPECT_NEAR(s.localScale().y, size.y, 1e-4) << k.height;
    EXPECT_EQ(s.localScale().z, 0);
    EXPECT_NEAR(shadow->sprite->color().a,
                shadow->minShadow.a + (shadow->maxShadow.a - shadow->minShadow.a) * k.presence, 1e-4);
  }
  EXPECT_NEAR(shadow->MinScale.x, shadow->MaxScale.x * 0.2f, 1e-5);
  // The drawn shadow is a separate object that has to go with its component. The Ref turns false
  // once that object is destroyed, where a raw pointer would dangle; the Step lets the destruction
  // happen.
  Ref<GameObject> made = shadow->shadow;
  Destroy(&shadow->gameObject());
  Step();
  EXPECT_FALSE(made);
}

TEST_F(MatchEffects, ACoinMarkerScalesInHoldsAndOutAndASecondShowRestarts) {
  // The curve is 0.4 s in, 3 s held and 0.4 s out, so 3.6 s is halfway through the way out and
  // gives 0.5.
  for (auto [seconds, scale] :
       {std::pair{0.0f, 0.0f}, {0.2f, 0.5f}, {0.4f, 1.0f}, {3.4f, 1.0f}, {3.6f, 0.5f}, {3.8f, 0.0f}})
    EXPECT_NEAR(CoinMarkerController::ScaleAt(seconds), scale, 1e-4) << seconds;
  LoadMatch();
  CoinMarkerController* marker = gc->leftCoinMarker;
  marker->ShowCoinMarker(3);
  StepSeconds(2, Frame);
  EXPECT_NEAR(marker->transform().localScale().x, 1, 1e-4);
  marker->ShowCoinMarker(4);
  EXPECT_EQ(marker->text, "x4");
  // A scale below 0.1 means less than 0.04 s of the 0.4 s scale-in has passed, so a single short
  // frame is stepped here.
  Step(1, Frame);
  EXPECT_LT(marker->transform().localScale().x, 0.1f) << "scaling in again";
  // About 3.7 s after the second show but 5.7 s after the first: had the second show not restarted
  // the timeline, the marker would be gone by now.
  StepSeconds(3.7f, Frame);
  EXPECT_TRUE(marker->visible) << "3.8 s from the second show";
}

TEST_F(MatchEffects, AShardKeepsItsRestPoseAndTurnsKinematic) {
  LoadMatch();
  GameObject* board = GameObject::Create("Board");
  GameObject* shard = GameObject::Create("Shard", &board->transform());
  shard->transform().SetLocalPosition({0.5f, 1, 0});
  shard->transform().SetLocalScale({2, 2, 2});
  auto* body = shard->AddComponent<Rigidbody>();
  // Switched off beforehand so that the last check proves the shard's component turned gravity on.
  // The body is kinematic as well, so gravity does not move it.
  body->SetUseGravity(false);
  auto* pieces = shard->AddComponent<FracturedPieces>();
  pieces->Store();
  EXPECT_EQ(pieces->parent.get(), board);
  EXPECT_EQ(pieces->oriPosLocal, (Vector3{0.5f, 1, 0}));
  EXPECT_EQ(pieces->oriScale, (Vector3{2, 2, 2}));
  EXPECT_TRUE(body->isKinematic());
  EXPECT_TRUE(body->useGravity());
}

// Loads the match before each test and keeps the scene's own picture-in-picture camera, found
// through the static instance, which is read only after the load.
class PiPCamera : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadMatch();
    pip = PiPCameraController::i;
  }
  PiPCameraController* pip = nullptr;
};

TEST_F(PiPCamera, TheScreenShapeSetsTheRestViewAngle) {
  ASSERT_NE(pip, nullptr) << "the match scene has one";
  // The ratio picks one of two view angles, 0.5 the wide one and 0.75 the tall one. It has to
  // reach oriFOV as well as the camera, or a finished zoom would return to the old angle.
  pip->ApplyAspect(0.5f);  // wider than 0.56
  EXPECT_EQ(pip->oriFOV, pip->wideAspectFOV) << "the wide view angle is the one the zoom returns to";
  EXPECT_EQ(pip->cam->fieldOfView(), pip->wideAspectFOV);
  pip->ApplyAspect(0.75f);
  EXPECT_EQ(pip->oriFOV, pip->tallAspectFOV);
  // The first camera keeps the static instance. The duplicate's object is still there until a
  // frame has run, so its removal is checked after the Step.
  Ref<GameObject> second = GameObject::Create("Second");
  second->AddComponent<PiPCameraController>();
  EXPECT_EQ(PiPCameraController::i, pip);
  Step();
  EXPECT_FALSE(second) << "a second one removes its object";
}

TEST_F(PiPCamera, AThreePointerZoomsOnTheThrowerAndTheViewClosesWithTheZoom) {
  std::vector<std::string> live;
  // Subscribed before the zoom starts, because the banner goes live inside PiPProcessStart: the
  // titles are counted with no frame in between.
  auto c = PiPBanner::OnLive.Subscribe([&](const std::string& title) { live.push_back(title); });
  ASSERT_TRUE(StepToState(GameState::Playing));
  GameObject* head = GameObject::Create("ThrowerHead");
  head->transform().SetPosition({6, 1, 0});
  gc->PiPProcessStart(true, &head->transform());
  EXPECT_TRUE(pip->bucketZoom);
  // The duration varies from zoom to zoom, so only its bounds are checked, and the closing step
  // below runs for the longest one.
  EXPECT_GE(pip->bucketZoomDuration, pip->bucketZoomDurationMin);
  EXPECT_LE(pip->bucketZoomDuration, pip->bucketZoomDurationMax);
  EXPECT_TRUE(gc->mainUI->pipView->activeSelf());
  ASSERT_EQ(live.size(), 1u) << "the banner goes live once";
  EXPECT_NE(std::find(gc->mainUI->pipBanner->pipTitleText.begin(), gc->mainUI->pipBanner->pipTitleText.end(), live[0]),
            gc->mainUI->pipBanner->pipTitleText.end());
  const float before = pip->cam->fieldOfView();
  // Must stay shorter than the shortest zoom, since the view is expected to be still open
  // afterwards.
  StepSeconds(0.5f, Frame);
  EXPECT_LT(pip->cam->fieldOfView(), before) << "zooming in";
  EXPECT_GT(pip->transform().position().x, 0) << "moving toward the thrower";
  EXPECT_TRUE(gc->mainUI->pipView->activeSelf());
  StepSeconds(pip->bucketZoomDurationMax, Frame);
  EXPECT_FALSE(pip->bucketZoom);
  EXPECT_FALSE(gc->mainUI->pipView->activeSelf()) << "closed with the zoom";
  pip->CameraReset();
  EXPECT_EQ(pip->shooterAnchorTransform, nullptr);
}

}  // namespace
}  // namespace slamvik::testing
