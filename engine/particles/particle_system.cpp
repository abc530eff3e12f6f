/*
 * Simulates and draws particles on the CPU. Update chooses the time step and calls Simulate, which
 * ages and moves the living particles, removes the expired ones, and then emits new ones from the
 * rate and the bursts. Rate, bursts and direct Emit calls all go through SpawnOne, where the cap,
 * the shape and the overrides apply. Submit turns the resulting list into quads without changing
 * it. Positions and velocities are stored in the chosen simulation space, so bounds and Submit
 * convert local ones to world space.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

namespace {
constexpr float Gravity = 9.81f;

// Effects draw from the decoration stream only.
float DecorPick(const MinMax& m) {
  // The ends may be given in either order. Equal ends return at once and use up no random number.
  return m.min == m.max ? m.min : DecorRandom::Range(std::min(m.min, m.max), std::max(m.min, m.max));
}
Vector3 OnUnitSphere() {
  // Drawing z evenly and then an angle spreads points evenly over the sphere's surface, where two
  // even angles would crowd the poles. For z = 0.6 the ring radius is 0.8. The max keeps rounding
  // from passing a negative number to sqrt.
  const float z = DecorRandom::Range(-1.0f, 1.0f), a = DecorRandom::Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}
Vector2 InsideUnitCircle() {
  // The square root makes the density even over the area: a draw of 0.25 gives radius 0.5, and the
  // half-radius disc holds a quarter of the area.
  const float a = DecorRandom::Range(0.0f, 2.0f * Mathf::PI), r = std::sqrt(DecorRandom::value());
  return {r * std::cos(a), r * std::sin(a)};
}

std::shared_ptr<Sprite> SoftDisc() {
  static std::shared_ptr<Sprite> disc = [] {
    const int n = 32;
    Image img(n, n);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        // Opacity falls from the centre to zero at the rim, and the corners clamp to zero. The
        // factor 1.6 below makes the disc fully opaque up to 0.375 of its radius, since 0.625 *
        // 1.6 = 1.
        float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
        img.Set(x, y, Rgba8{255, 255, 255, static_cast<uint8_t>(std::lround(Mathf::Clamp01(a * 1.6f) * 255))});
      }
    }
    return Sprite::FromTexture(std::make_shared<Texture>(std::move(img), "ParticleDisc"), "ParticleDisc", {0.5f, 0.5f},
                               n);
  }();
  return disc;
}
}  // namespace

// Draws from Random, unlike DecorPick. Particle code here uses DecorPick so that effects do not
// advance the other stream.
float MinMax::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

std::vector<ParticleSystem*> ParticleSystem::Tree(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

// At the first frame rather than on creation, so code that adds a system can set it up first.
void ParticleSystem::Start() {
  // Skipped if code already started the system. Children are left out because each has its own
  // Start and its own playOnAwake.
  if (main.playOnAwake && !playing_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Tree(withChildren)) {
    // A paused system only resumes, keeping its clock and firing no new bursts. One that is still
    // emitting is left alone. Anything else restarts from time 0, and particles still alive from
    // the last run are kept.
    if (p->paused_) {
      p->paused_ = false;
      continue;
    }
    if (p->playing_ && p->emitting_) continue;
    p->playing_ = true;
    p->emitting_ = true;
    p->time_ = 0;
    p->rateCarry_ = 0;
    p->EmitBursts(-1, 0);  // bursts at time 0 come out with the first frame's particles
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* p : Tree(withChildren)) {
    // Particles that are not cleared live on, because Simulate moves them whether or not the
    // system is playing. Dropping the pause lets them finish.
    p->playing_ = false;
    p->emitting_ = false;
    p->paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Tree(withChildren))
    if (p->playing_ || !p->particles_.empty()) p->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Tree(withChildren)) p->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  for (int i = 0; i < count; ++i) SpawnOne(&params);
}

void ParticleSystem::EmitAt(int count, Vector3 position, Quaternion rotation) {
  // The move is lasting. In local space the particles already alive move along with the system; in
  // world space they stay where they are.
  transform().SetPositionAndRotation(position, rotation);
  Emit(count);
}

void ParticleSystem::SpawnOne(const EmitParams* params) {
  // When the system is full, new particles are dropped, not queued, and living ones are not
  // replaced. A negative cap counts as zero.
  if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
  Vector3 pos, dir{0, 0, 1};
  if (shape.enabled) {
    const float sinA = std::sin(Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    const float cosA = std::cos(Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    switch (shape.shapeType) {
      case ParticleShapeType::Point:
        break;
      case ParticleShapeType::Cone: {
        Vector2 u = InsideUnitCircle();
        pos = Vector3(u.x, u.y, 0) * shape.radius;
        // The tilt grows with the distance from the axis: the centre goes straight along +z and
        // the rim leans by the full angle. At 25 degrees, a point halfway out leans about 13. The
        // radius moves the starting point but not the spread.
        dir = Vector3(u.x * sinA, u.y * sinA, cosA).normalized();
        break;
      }
      case ParticleShapeType::Circle: {
        float a = DecorRandom::Range(0.0f, 2.0f * Mathf::PI);
        float r = shape.radius * std::sqrt(DecorRandom::value());
        dir = {std::cos(a), std::sin(a), 0};
        pos = dir * r;
        break;
      }
      case ParticleShapeType::Box:
        pos = {DecorRandom::Range(-0.5f, 0.5f) * shape.boxSize.x, DecorRandom::Range(-0.5f, 0.5f) * shape.boxSize.y,
               DecorRandom::Range(-0.5f, 0.5f) * shape.boxSize.z};
        break;
      case ParticleShapeType::Sphere:
        dir = OnUnitSphere();
        // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and that
        // inner ball holds an eighth of the volume.
        pos = dir * (shape.radius * std::cbrt(DecorRandom::value()));
        break;
    }
  }
  Particle p;
  // World particles are converted once, at birth, so later movement of the system leaves them
  // behind. Overrides are applied after this step and are therefore not transformed.
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    pos = transform().TransformPoint(pos);
    dir = transform().TransformDirection(dir);
  }
  p.position = params && params->position ? *params->position : pos;
  p.velocity = params && params->velocity ? *params->velocity : dir * DecorPick(main.startSpeed);
  p.startSize = params && params->startSize ? *params->startSize : DecorPick(main.startSize);
  p.lifetime = params && params->startLifetime ? *params->startLifetime : DecorPick(main.startLifetime);
  // One draw blends the whole colour, so the result lies on the line between the two colours.
  p.startColor = params && params->startColor ? *params->startColor
                 : main.startColor2           ? Color::Lerp(main.startColor, *main.startColor2, DecorRandom::value())
                                              : main.startColor;
  p.rotation = DecorPick(main.startRotation);
  p.angularVelocity = rotationOverLifetime.enabled ? DecorPick(rotationOverLifetime.angularVelocity) : 0.0f;
  particles_.push_back(p);
}

void ParticleSystem::EmitBursts(float from, float to) {
  if (!emission.enabled) return;
  for (const ParticleBurst& b : emission.bursts) {
    for (int k = 0; k < std::max(1, b.cycles); ++k) {
      float at = b.time + k * std::max(0.0f, b.repeatInterval);
      // The window excludes from and includes to. Successive steps share an end point, so a burst
      // exactly on it fires once; a burst at 0 needs a negative from. Times 0, 0.5 and 1 come from
      // three cycles at interval 0.5, and each draws its own count.
      if (at > from && at <= to) Emit(static_cast<int>(std::lround(DecorPick(b.count))));
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  Vector3 g = Vector3(0, -Gravity * pixelsPerUnit_, 0) * main.gravityModifier;
  // Gravity is defined along the world's down axis, so it is turned into local axes here;
  // otherwise rotating the system would rotate its gravity too.
  if (main.simulationSpace == ParticleSimulationSpace::Local) g = transform().InverseTransformDirection(g);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already acts on the first step.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  // Expired particles go before emission, so their places under the cap are free in this same
  // step. New particles are not aged until the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (playing_ && emitting_) {
    const float duration = std::max(main.duration, 1e-3f);
    float from = time_;
    time_ += dt;
    if (emission.enabled) {
      // The fraction is carried over so that low rates still emit. At 10 per second and steps of
      // 0.016 s, each step adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
      rateCarry_ += std::max(0.0f, emission.rateOverTime) * dt;
      int n = static_cast<int>(std::floor(rateCarry_));
      rateCarry_ -= static_cast<float>(n);
      Emit(n);
    }
    // A long step may cross several loops. With duration 1 and a step of 2.5 from time 0, two
    // rounds run and time ends at 0.5. The guard limits the work when the duration is tiny
    // compared with the step.
    for (int guard = 0; time_ >= duration && guard < 1000; ++guard) {
      EmitBursts(from, duration);
      if (!main.loop) {
        // A one-shot system stops emitting here but counts as playing until its last particle
        // dies. Bursts timed after the duration do not fire.
        time_ = duration;
        emitting_ = false;
        break;
      }
      time_ -= duration;
      from = -1;  // bursts at 0 fire again each loop
    }
    if (emitting_) EmitBursts(from, time_);
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Simulate(dt * main.simulationSpeed);
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Renderer::bounds();
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  std::vector<Vector3> pts;
  float biggest = 0;
  for (auto& p : particles_) {
    pts.push_back(local ? transform().TransformPoint(p.position) : p.position);
    biggest = std::max(biggest, p.startSize);
  }
  Bounds b = Bounds::FromPoints(pts.data(), static_cast<int>(pts.size()));
  // The points are particle centres, so the box is widened by the largest start size to allow for
  // the quads around them.
  b.size = b.size + Vector3(biggest, biggest, 0);
  return b;
}

void ParticleSystem::Submit(DrawQueue& queue, const Projector& view) {
  if (particles_.empty()) return;
  const std::shared_ptr<Sprite> sprite = sprite_ ? sprite_ : SoftDisc();
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  const Matrix4x4& m = transform().localToWorldMatrix();
  // The absolute value keeps a mirrored system visible; a negative scale would make every size
  // negative and skip the particle below.
  const float scale = local ? std::fabs(transform().lossyScale().x) : 1.0f;
  // Size sets the width and the sprite's shape sets the height: a 64 by 32 picture gives 0.5. A
  // sprite of zero width is treated as square.
  const float aspect = sprite->rect().width > 0 ? sprite->rect().height / sprite->rect().width : 1.0f;
  const DrawKey key = drawKey();
  for (const Particle& p : particles_) {
    const float t = p.normalizedAge();
    float size = p.startSize * scale * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t) : 1.0f);
    if (size <= 0) continue;
    Color c = p.startColor * (colorOverLifetime.enabled ? colorOverLifetime.color.Evaluate(t) : Color::white());
    Vector3 centre = local ? m.MultiplyPoint3x4(p.position) : p.position;
    float r = p.rotation * Mathf::Deg2Rad;
    // These are half-edges, so the quad is centred on the particle. It lies in the xy plane and
    // turns only by the particle's own rotation, not the system's.
    Vector3 right = Vector3(std::cos(r), std::sin(r), 0) * (size * 0.5f);
    Vector3 up = Vector3(-std::sin(r), std::cos(r), 0) * (size * aspect * 0.5f);
    Vector3 w[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
    queue.AddQuad(view, key, sprite->texture(), sprite->rect(), w, c, effects(), sprite);
  }
}

}  // namespace engine
