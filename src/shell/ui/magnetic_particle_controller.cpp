/*
 * Flies a burst of pooled objects from one point to another. StartBurst settles the arguments,
 * takes back what is left of the previous burst and starts SpawnRoutine, which adds one particle
 * to the list per delay. Update moves the listed particles, returns each arrival to the pool and
 * ends the burst once the list is empty. The active flag of an object doubles as its "in use"
 * mark, so pool and flight share no other bookkeeping.
 */
#include "src/shell/ui/magnetic_particle_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/canvas.h"

namespace slamvik {

void MagneticParticleController::LogError(std::string_view s) {
  Log::Error(std::string("MagneticParticle Magnet Script : ") + std::string(s));
}

float MagneticParticleController::RandomSign() { return Random::value() < 0.5f ? 1.0f : -1.0f; }

GameObject* MagneticParticleController::MakeParticle(bool onTop) {
  if (!particlePrefab) return nullptr;
  GameObject* copy = Instantiate(*particlePrefab, &transform());
  if (onTop)
    if (auto* canvas = copy->GetComponent<ui::Canvas>()) {
      canvas->SetOverrideSorting(true);
      canvas->SetSortingLayerID(SortingLayer::Add(PopupsLayer));
      canvas->SetSortingOrder(TopOrder);
    }
  poolObjs.emplace_back(copy);
  return copy;
}

void MagneticParticleController::Awake() {
  for (int i = 0; i < initialPoolAmount; ++i)
    if (GameObject* p = MakeParticle(true)) p->SetActive(false);
}

GameObject* MagneticParticleController::FetchPool() {
  // An inactive object counts as free. It is switched on before it is handed out, so the next call
  // cannot pick it again.
  for (auto& obj : poolObjs)
    if (obj && !obj->activeSelf()) {
      obj->SetActive(true);
      return obj.get();
    }
  if (!canGrow) return nullptr;
  GameObject* grown = MakeParticle(false);  // keeps the template's own sorting
  if (grown) grown->SetActive(true);
  return grown;
}

void MagneticParticleController::StartBurst(GameObject* ori, GameObject* des, int amount, float spawnDelay) {
  // An amount of 0 or less, a null object or a negative delay asks for the default. Each test is
  // repeated because the default may be unusable too; a delay of 0 is valid.
  if (amount <= 0) amount = defaultAmount;
  if (amount <= 0) return LogError("Please set a quantity.");
  if (!ori) ori = defaultOrigin.get();
  if (!ori) return LogError("Please set a Origin.");
  if (!des) des = defaultDestination.get();
  if (!des) return LogError("Please set a Destination.");
  if (spawnDelay < 0) spawnDelay = defaultSpawnDelay;
  if (spawnDelay < 0) return LogError("Please set a spawn delay of 0 or more.");
  origin = ori->transform().position();
  // The destination is read once per burst, so particles do not chase a target that moves later.
  destination = des->transform().position();
  for (auto& p : particles)
    if (p.obj) ReturnToPool(*p.obj);
  particles.clear();
  if (gameObject().activeInHierarchy()) StartRoutine(SpawnRoutine(ori, amount, spawnDelay));
  isRunning = true;
}

Routine MagneticParticleController::SpawnRoutine(Ref<GameObject> ori, int amount, float spawnDelay) {
  for (int i = 0; i < amount; ++i) {
    GameObject* obj = FetchPool();
    // An empty pool that may not grow ends the spawning early, with fewer particles than asked
    // for.
    if (!obj) co_return;
    if (!ori) continue;
    MagneticParticle p;
    p.obj = obj;
    obj->transform().SetPosition(origin);
    obj->transform().SetPosition(ori->transform().position());
    float angle = static_cast<float>(Random::Range(0, 360)) * Mathf::Deg2Rad;
    // A random direction in the screen plane: with explodeForce 5, an angle of 90 degrees gives
    // about (0, 5, 0).
    p.dir = Vector3(std::cos(angle), std::sin(angle), 0) * explodeForce;
    particles.push_back(p);
    co_await WaitForSeconds{spawnDelay};
  }
}

void MagneticParticleController::Update() {
  if (isRunning) {
    float dt = Time::unscaledDeltaTime();
    // The index moves on only when a particle stays, since erasing brings the next one into the
    // same slot.
    for (size_t i = 0; i < particles.size();) {
      MagneticParticle& p = particles[i];
      if (!p.obj) {
        particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      // Damping takes a fixed amount off the speed. With the defaults it falls from 5 to 2 in
      // about (5 - 2) / 2 = 1.5 seconds, and only below 2 does the pull to the destination begin.
      p.dir = p.dir - p.dir.normalized() * explodeDamping * dt;
      Transform& t = p.obj->transform();
      Vector3 pos = t.position() + p.dir * dt;
      if (p.dir.magnitude() < explodeEndStrength) pos = pos + (destination - pos).normalized() * attractForce * dt;
      t.SetPosition(pos);
      if ((pos - destination).magnitude() < disableDistance) {
        if (OnReachTargetDelegate) OnReachTargetDelegate();
        OnReachTarget.Invoke();
        ReturnToPool(*p.obj);
        particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      ++i;
    }
    if (particles.empty()) {
      OnCompletion.Invoke();
      isRunning = false;
    }
  }
  // This runs on every idle frame, so a pooled object cannot stay visible between bursts.
  if (particles.empty() || !isRunning) HideAll();
}

void MagneticParticleController::HideAll() {
  for (auto& p : particles)
    if (p.obj) p.obj->SetActive(false);
  for (auto& obj : poolObjs)
    if (obj) obj->SetActive(false);
}

}  // namespace slamvik
