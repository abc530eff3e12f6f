// Particle systems: bursts and emission counts, life, motion, modules, spaces, the interface
// variant, all stepped headless.
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Adds a helper for particle systems to the render fixture, whose stepping and cameras the tests
// use.
class ParticleTest : public RenderTest {
 protected:
  // Makes a system that emits nothing by itself: the rate is 0 and it does not start on awake
  // unless asked, so the counts come from what each test sets up.
  ParticleSystem* MakeSystem(bool play = false) {
    auto* go = GameObject::Create("Particles");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = play;
    ps->emission.rateOverTime = 0;
    return ps;
  }
};

TEST_F(ParticleTest, BurstEmitsTheAskedCountOncePerCycle) {
  auto* ps = MakeSystem();
  ps->main.duration = 1;
  ps->main.loop = false;
  // Longer than the whole test, so no particle dies and the count can only grow.
  ps->main.startLifetime = 10;
  // The second burst is 5 particles in 3 cycles 0.1 s apart, starting at 0.5 s. That makes 15, and
  // with the first 12 the total is 27.
  ps->emission.bursts = {{0.0f, 12}, {0.5f, 5, 3, 0.1f}};
  ps->Play();
  Step();
  EXPECT_EQ(ps->particleCount(), 12) << "the burst at time 0 comes with the first frame";
  // Stays just short of the second burst at 0.5 s.
  StepSeconds(0.45f);
  EXPECT_EQ(ps->particleCount(), 12);
  StepSeconds(0.3f);  // past 0.5, 0.6 and 0.7
  EXPECT_EQ(ps->particleCount(), 27);
  StepSeconds(1);
  EXPECT_EQ(ps->particleCount(), 27) << "a system that does not loop emits its bursts once";
  // Emission ends with the one-second duration, while the system goes on playing for the particles
  // still alive.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "it plays on while its particles live";
}

TEST_F(ParticleTest, EmitCountsRateAndCapAndLifetimeEndsParticles) {
  auto* ps = MakeSystem();
  ps->main.startLifetime = 0.5f;
  ps->Emit(7);
  EXPECT_EQ(ps->particleCount(), 7) << "emit works without playing";
  // 0.6 s is past the lifetime of 0.5 s, so all seven are gone, and with them the last reason not
  // to count as stopped.
  StepSeconds(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->main.maxParticles = 5;
  ps->Emit(9);
  // The limit cuts a single call short: of the nine asked for, five are made.
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Clear();
  ps->main.maxParticles = 1000;
  ps->main.startLifetime = 100;
  ps->emission.rateOverTime = 30;
  ps->Play();
  StepSeconds(1);
  // 30 per second for one second, give or take one particle at the edge of a frame.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, SpeedAndGravityMoveParticlesAndEmitAtPlacesThem) {
  auto* ps = MakeSystem();
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  ps->main.startSpeed = 2;
  ps->main.gravityModifier = 1;
  ps->main.startLifetime = 10;
  // A point has no extent, so the particle starts exactly at the given place.
  ps->shape.shapeType = ParticleShapeType::Point;
  // Aim +z (the emit direction) along world +x.
  ps->EmitAt(1, {5, 1, 0}, Quaternion::Euler(0, 90, 0));
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_EQ(ps->particles()[0].position, Vector3(5, 1, 0));
  // One step of half a second: x moves 2 * 0.5 = 1, from 5 to 6.
  ps->Simulate(0.5f);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.position.x, 6, 1e-3f);
  // The speed changes before the position does, so the fall is 9.81 * 0.5 * 0.5 = 2.45, not the
  // 1.23 of the exact formula. Splitting the step would change this number.
  EXPECT_NEAR(p.position.y, 1 - 9.81f * 0.25f, 1e-3f);
}

TEST_F(ParticleTest, LocalParticlesFollowTheSystemWorldOnesStayBehind) {
  NullBackend& b = UseNullBackend();
  OrthoCamera(10);
  auto* local = MakeSystem();
  auto* world = MakeSystem();
  world->main.simulationSpace = ParticleSimulationSpace::World;
  for (auto* ps : {local, world}) {
    ps->main.startSpeed = 0;
    ps->main.startLifetime = 10;
    ps->shape.shapeType = ParticleShapeType::Point;
    ps->Emit(1);
    // The move comes after the emission at the origin, so the two simulation spaces now give
    // different places.
    ps->transform().SetPosition({3, 0, 0});
  }
  Step();
  auto reqs = b.requests();
  ASSERT_EQ(reqs.size(), 2u);
  // Turns the drawn centre back into world units: a particle at x = 3 is drawn at 640 + 3 * 36 =
  // 748. If nothing was drawn for the system, -999 makes the comparison fail.
  auto centreX = [&](const ParticleSystem* ps) {
    for (auto& r : reqs)
      if (r.sourceId == ps->instanceId()) return (r.fit.center.x - 640) / 36;  // 36 px per unit
    return -999.0f;
  };
  EXPECT_NEAR(centreX(local), 3, 1e-3f);
  EXPECT_NEAR(centreX(world), 0, 1e-3f);
}

TEST_F(ParticleTest, SizeAndColourOverLifeShapeTheDrawnQuads) {
  NullBackend& b = UseNullBackend();
  OrthoCamera(10);
  auto* ps = MakeSystem();
  ps->main.startSpeed = 0;
  ps->main.startLifetime = 1;
  ps->main.startSize = 2;
  ps->main.startColor = Color::red();
  ps->sizeOverLifetime.enabled = true;
  // Falls from 1 to 0 over the life, so a quarter of the way through it gives 0.75.
  ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient(Color::white(), Color(0, 0, 0, 0));
  ps->shape.shapeType = ParticleShapeType::Point;
  ps->Emit(1);
  ps->Simulate(0.25f);
  Step(0);
  // Draws the frame directly, with the particle still at a quarter of its one-second life.
  system->RenderFrame();
  auto reqs = b.requests();
  ASSERT_EQ(reqs.size(), 1u);
  // 2 units * 0.75 * 36 pixels per unit = 54 pixels.
  EXPECT_NEAR(reqs[0].fit.size.x, 2 * 0.75f * 36, 0.01f);
  // The start colour is multiplied by the gradient, which is 0.75 in each channel here: red stays
  // at 0.75 and green at 0.
  EXPECT_NEAR(reqs[0].color.r, 0.75f, 1e-3f);
  EXPECT_NEAR(reqs[0].color.g, 0, 1e-3f);
  EXPECT_NEAR(reqs[0].color.a, 0.75f, 1e-3f);
}

TEST_F(ParticleTest, PauseHoldsAndLoopingSystemsKeepEmittingBursts) {
  auto* ps = MakeSystem();
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 100;
  ps->emission.bursts = {{0.0f, 2}};
  ps->Play();
  // Bursts come at 0, 0.5 and 1.0 s, two particles each, six in all.
  StepSeconds(1.1f);  // loops at 0.5 and 1.0
  EXPECT_EQ(ps->particleCount(), 6);
  ps->Pause();
  // Running on, this second would add the bursts at 1.5 and 2.0 s.
  StepSeconds(1);
  EXPECT_EQ(ps->particleCount(), 6);
  EXPECT_TRUE(ps->isPaused());
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, InterfaceParticlesDrawInScreenPixelsAfterTheCameras) {
  NullBackend& b = UseNullBackend({800, 600});
  OrthoCamera();
  SpriteAt("world-sprite", SolidSprite(Color::blue()), {0, 0, 0}, 1000);
  auto* go = GameObject::Create("MenuSparkles");
  go->transform().SetPosition({100, 50, 0});  // screen pixels, bottom-left
  auto* ui = go->AddComponent<UIParticleSystem>();
  ui->main.playOnAwake = false;
  ui->main.startSpeed = 0;
  ui->main.startSize = 20;  // pixels
  ui->shape.shapeType = ParticleShapeType::Point;
  ui->Emit(3);
  Step();
  ASSERT_EQ(b.targets().size(), 2u) << "the camera (which clears the screen), then the screen pass";
  const auto& screenPass = b.targets()[1].requests;
  ASSERT_EQ(screenPass.size(), 3u);
  EXPECT_NEAR(screenPass[0].fit.center.x, 100, 1e-3f);
  // Positions count up from the bottom and the drawn ones down from the top: 600 - 50 = 550.
  EXPECT_NEAR(screenPass[0].fit.center.y, 550, 1e-3f);
  // The size is taken as pixels, without the scale of a camera.
  EXPECT_NEAR(screenPass[0].fit.size.x, 20, 1e-3f);
  EXPECT_EQ(b.targets()[0].requests.size(), 1u) << "the camera draws only the world sprite";
}

}  // namespace
}  // namespace slamvik::testing
