/*
 * Runs the flock of one patch. Awake instantiates up to maxBirds hidden birds, shows a random few
 * and starts the return timer; Start subscribes to the camera shake and the score, and both lead
 * to FlyAllAway, which sends birds to the sky after random delays. A bird that arrives there hides
 * itself, and HandleBirdReturn later finds it by IsShown and flies it down. When a bird is
 * squashed, its KillMe calls back here to leave birdList and to ask for the sound, feathers and
 * splat.
 */
#include "src/presentation/in_game_bird_area.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/in_game_bird.h"

namespace slamvik {

namespace {
constexpr float NarrowestWander = 0.5f;  // an area narrower than this has no wandering
constexpr float FirstScareDelay = 0.1f;
constexpr int FeathersPerSquash = 20;
constexpr float SplatGrowSeconds = 0.1f;
// A splat lies on the ground, tipped short of flat: the match camera looks along the floor, so
// a splat lying quite flat would be edge-on and unseen.
constexpr float SplatTilt = 70;
constexpr const char* SquashedBirdLayer = "CourtFloor";

// An index drawn from 0 to count − 2: the last of two or more is never used.
template <class T>
const T* PickAllButLast(const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  return &list[DecorRandom::Range(0, static_cast<int>(list.size()) - 1)];
}
}  // namespace

void InGameBirdArea::Awake() {
  if (areaWidth < NarrowestWander || areaLength < NarrowestWander) wanderBehaviour = false;
  const float ground = transform().position().y;
  if (birdPrefab)
    for (int i = 0; i < maxBirds; ++i) {
      GameObject* made = Instantiate(*birdPrefab, &transform());
      InGameBird* bird = made ? made->GetComponent<InGameBird>() : nullptr;
      if (!bird) continue;
      bird->birdArea = this;
      bird->groundHeight = ground;
      bird->SetShown(false);
      birdList.push_back(bird);
    }
  // The upper bound is exclusive, so a startBirdCount of 1 shows zero or one bird; the loop also
  // stops at the pool's size, which may be smaller.
  const int shown = DecorRandom::Range(0, startBirdCount + 1);
  for (int i = 0; i < shown && i < static_cast<int>(birdList.size()); ++i) {
    birdList[i]->SetShown(true);
    if (DecorRandom::Range(0.0f, 100.0f) > 50)
      PlaceBirdInAir(*birdList[i]);
    else
      PlaceBirdOnGround(*birdList[i]);
  }
  ResetBirdReturnTimer();
}

void InGameBirdArea::Start() {
  // Listen drops both handlers when the area goes.
  if (CameraController* camera = CameraController::Current(); camera && reactToScreenShake)
    Listen(camera->Del_OnScreenShake, [this] { FlyAllAway(); });
  if (GameplayController* gc = GameplayController::Current())
    Listen(gc->Del_Score, [this](bool isDunk, int zero) { FlyAllAway(isDunk, zero); });
}

void InGameBirdArea::Update() {
  if (Application::isDevelopmentBuild() && Input::GetKeyDown(KeyCode::Space)) FlyAllAway();
  HandleBirdReturn();
}

void InGameBirdArea::OnTriggerEnter2D(Collider2D&) { FlyAllAway(); }

bool InGameBirdArea::InPool(const InGameBird* bird) const {
  return std::find(birdList.begin(), birdList.end(), bird) != birdList.end();
}

void InGameBirdArea::FlyAllAway() {
  for (InGameBird* bird : birdList) {
    if (!bird->enabled()) continue;
    Ref<InGameBird> held = bird;
    Ref<InGameBirdArea> self = this;
    // Separate delays scatter the flock instead of lifting it at once. The bird may be squashed
    // during its delay, so pool membership is checked again when the call fires.
    ValueTweens::DelayedCall(DecorRandom::Range(FirstScareDelay, maxScaredAwayTime), [held, self] {
      if (held && self && self->InPool(held.get())) self->FlyBirdToPosition(*held, false);
    }).SetTarget(&bird->gameObject());
  }
}

void InGameBirdArea::FlyAllAway(bool, int) { FlyAllAway(); }

// For a bird already up, MoveToPosition refuses a sky target and accepts a ground one. Scaring a
// bird that is away therefore changes nothing, while PlaceBirdInAir can bring it down.
void InGameBirdArea::FlyBirdToPosition(InGameBird& birb, bool towardsGround) {
  birb.MoveToPosition(towardsGround ? GetRandomPositionInZone() : GetRandomPositionInSky(), true);
}

void InGameBirdArea::PlaceBirdInAir(InGameBird& bird) {
  bird.transform().SetPosition(GetRandomPositionInSky());
  FlyBirdToPosition(bird, true);
}

void InGameBirdArea::PlaceBirdOnGround(InGameBird& bird) {
  bird.transform().SetPosition(GetRandomPositionInZone());
  // Set before SetStateIdle, which would otherwise judge the old heading and might start a turn.
  bird.transform().SetLocalEulerAngles({0, GetValidRotationY(), 0});
  bird.SetStateIdle();
}

Vector3 InGameBirdArea::GetRandomPositionInZone() const {
  return transform().position() + Vector3{DecorRandom::Range(-areaWidth / 2, areaWidth / 2), 0,
                                          DecorRandom::Range(-areaLength / 2, areaLength / 2)};
}

Vector3 InGameBirdArea::GetRandomPositionInZone(Vector3 origin, float maxDistance) const {
  const Vector3 p = GetRandomPositionInZone();
  const Vector3 to = p - origin;
  const float d = to.magnitude();
  // Shortens the step along the same line: a point 2 away with a limit of 0.5 becomes origin + to
  // * 0.25. From an origin inside the zone the result stays inside. The d > 0 test keeps a zero
  // distance out of the division.
  return d > maxDistance && d > 0 ? origin + to * (maxDistance / d) : p;
}

// offscreenHeight must exceed the 1 unit within which a bird counts as grounded, or an arrival up
// here would leave it shown. With maxHorizontalFlight 5, x spreads 5 to either side and z 1.
Vector3 InGameBirdArea::GetRandomPositionInSky() const {
  return transform().position() + Vector3{DecorRandom::Range(-maxHorizontalFlight, maxHorizontalFlight),
                                          offscreenHeight,
                                          DecorRandom::Range(-0.2f * maxHorizontalFlight, 0.2f * maxHorizontalFlight)};
}

void InGameBirdArea::TryRemoveBird(InGameBird& bird) {
  birdList.erase(std::remove(birdList.begin(), birdList.end(), &bird), birdList.end());
}

void InGameBirdArea::PlaySquishSoundAtPosition(Vector3 position) {
  AudioSource* source = birdSquishAudioSource.get();
  // One squish at a time: a second squash while it sounds stays quiet.
  if (!source || source->isPlaying()) return;
  const auto* clip = PickAllButLast(birdSquishClips);
  if (!clip) return;
  source->transform().SetPosition(position);
  source->SetPitch(DecorRandom::Range(0.95f, 1.05f));
  source->SetClip(*clip);
  source->Play();
  ++squishesPlayed;
}

void InGameBirdArea::PlaySquishParticlesAtPosition(Vector3 position) {
  ParticleSystem* feathers = featherParticles.get();
  if (!feathers) return;
  feathers->transform().SetPosition(position);
  feathers->Emit(FeathersPerSquash);
}

void InGameBirdArea::PutPermanentSplat(Vector3 position) {
  GameObject* splat = GameObject::Create("Splat", &transform());
  auto* sprite = splat->AddComponent<SpriteRenderer>();
  if (const auto* picture = PickAllButLast(birdSquishSprites)) sprite->SetSprite(*picture);
  sprite->SetSortingLayerName(SquashedBirdLayer);
  // The height comes from the area, not the bird, which may be squashed up to 0.5 above the
  // ground.
  splat->transform().SetPosition({position.x, transform().position().y, position.z});
  splat->transform().SetLocalEulerAngles({SplatTilt, static_cast<float>(DecorRandom::Range(0, 360)), 0});
  splat->transform().SetLocalScale({0, 0, 0});
  MotionTweens::Scale(splat->transform(), Vector3{1, 1, 1}, SplatGrowSeconds);
}

void InGameBirdArea::HandleBirdReturn() {
  _birdReturnTimer -= Time::deltaTime();
  if (_birdReturnTimer > 0) return;
  for (InGameBird* bird : birdList)
    if (!bird->IsShown() && DecorRandom::Range(0, 10) <= 4) {
      // Shown before the descent, or it would stay unseen until SetStateIdle shows it on landing.
      bird->SetShown(true);
      PlaceBirdInAir(*bird);
    }
  ResetBirdReturnTimer();
}

void InGameBirdArea::ResetBirdReturnTimer() {
  _birdReturnTimer = DecorRandom::Range(minTimeBeforeBirdsReturn, maxTimeBeforeBirdsReturn);
}

// Both ends count. The angles do not wrap, so a minimum of 350 with a maximum of 10 would accept
// no heading.
bool InGameBirdArea::IsWithinRotationY(float heading) const {
  return heading >= minRotateAngle && heading <= maxRotateAngle;
}

float InGameBirdArea::GetValidRotationY() const { return DecorRandom::Range(minRotateAngle, maxRotateAngle); }

}  // namespace slamvik
