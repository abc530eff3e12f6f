#pragma once
// Particle systems: emit over time and in bursts from a shape, move under speed and gravity,
// and change size, colour and spin over their life; drawn as sprite quads in the system's
// sorting layer and order. Simulation runs after the ordinary updates each frame, in scaled
// time unless `main.useUnscaledTime`. Random draws come from the decoration stream
// (DecorRandom), so an effect never moves what a seeded match computes.
//
// Directions follow the platform the game was made on: a cone, box or point shape emits
// along the system's local +z (rotate the system to aim it), a circle outward in its local
// xy plane, a sphere in every direction. Gravity is (0, -9.81, 0) world units per second².
//
// UIParticleSystem is the interface variant: its transform position, sizes and speeds are in
// screen pixels (origin bottom-left), gravity is scaled by `pixelsPerUnit`, and it draws in
// the screen pass after the cameras, through the same request queue.

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/animation_curve.h"

namespace engine {

// A value drawn uniformly between two ends each time it is used (constant when equal).
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a plain number
  MinMax(float a, float b) : min(a), max(b) {}
  float Pick() const;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShapeType { Point, Circle, Cone, Box, Sphere };

struct ParticleMainModule {
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  MinMax startLifetime{5};
  MinMax startSpeed{5};
  MinMax startSize{1};
  MinMax startRotation{0};  // degrees about the view axis
  // Start colour; with a second colour, a random blend between the two.
  Color startColor = Color::white();
  std::optional<Color> startColor2;
  float gravityModifier = 0;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
};

struct ParticleBurst {
  float time = 0;
  MinMax count{30};
  int cycles = 1;
  float repeatInterval = 0.01f;
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float radius = 1;
  float angle = 25;  // cone half-angle, degrees
  Vector3 boxSize{1, 1, 1};
};

struct ParticleSizeModule {
  bool enabled = false;
  AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 0);  // multiplier over normalised life
};

struct ParticleColorModule {
  bool enabled = false;
  Gradient color{Color::white(), Color(1, 1, 1, 0)};
};

struct ParticleRotationModule {
  bool enabled = false;
  MinMax angularVelocity{45};  // degrees per second
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float startSize = 1;
  float rotation = 0;
  float angularVelocity = 0;
  Color startColor = Color::white();
  float lifetime = 1;
  float age = 0;
  float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

// Overrides for Emit; unset fields come from the modules.
struct EmitParams {
  std::optional<Vector3> position;  // in the simulation space
  std::optional<Vector3> velocity;
  std::optional<float> startSize;
  std::optional<float> startLifetime;
  std::optional<Color> startColor;
};

class ParticleSystem : public Renderer {
 public:
  static constexpr int ExecutionOrder = 10000;
  ParticleSystem() = default;

  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleSizeModule sizeOverLifetime;
  ParticleColorModule colorOverLifetime;
  ParticleRotationModule rotationOverLifetime;

  // The picture of each particle; a soft white disc when none is set.
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits at once, whether playing or not; capped by maxParticles.
  void Emit(int count);
  void Emit(const EmitParams& params, int count);
  // Moves the system to a world position and rotation, then emits.
  void EmitAt(int count, Vector3 position, Quaternion rotation);
  // Runs the simulation forward by dt seconds (frames do this; tests may call it).
  void Simulate(float dt);

  // Playing: started and not stopped; a system that ran out its duration plays until its
  // last particle dies.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void Start() override;
  void Update() override;
  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Projector& view) override;

 protected:
  // Interface systems: pixels, screen pass.
  float pixelsPerUnit_ = 1;
  bool screen_ = false;

 private:
  void SpawnOne(const EmitParams* params);
  void EmitBursts(float from, float to);
  std::vector<ParticleSystem*> Tree(bool withChildren);

  std::shared_ptr<Sprite> sprite_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0;
  float rateCarry_ = 0;
};

class UIParticleSystem final : public ParticleSystem {
 public:
  UIParticleSystem() {
    screen_ = true;
    pixelsPerUnit_ = 100;
  }
  bool screenSpace() const override { return true; }
  // Gravity scale from world units to pixels.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float p) { pixelsPerUnit_ = p; }
  // Takes a world system's modules and picture, so an effect authored for the world plays
  // among interface images (the world system itself is left as it is).
  void CopyModulesFrom(const ParticleSystem& world) {
    main = world.main;
    emission = world.emission;
    shape = world.shape;
    sizeOverLifetime = world.sizeOverLifetime;
    colorOverLifetime = world.colorOverLifetime;
    rotationOverLifetime = world.rotationOverLifetime;
    SetSprite(world.sprite());
  }
};

}  // namespace engine
