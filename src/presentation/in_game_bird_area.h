/*
 * Holds the flock's shared state and the calls through which the area and its birds work on each
 * other. Settings and the template have to be in place before Awake, which sizes the pool from
 * them. Afterwards birdList is the record of the birds still in play, which FlyAllAway and
 * HandleBirdReturn walk. Birds ask here for positions and headings, and have themselves removed
 * when they die.
 */
#pragma once
// A patch of ground with a small flock: a pool of birds made from a template, scared into
// the sky by baskets, screen shakes and anything entering the patch, and brought back in
// groups later. Squashed birds leave the pool for good and leave a splat, feathers and a
// squish. Every draw comes from DecorRandom.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameBird;

class InGameBirdArea final : public Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void FlyAllAway();
  // Takes the score event's arguments and ignores both, so any basket scares the birds.
  void FlyAllAway(bool isDunk, int);
  void FlyBirdToPosition(InGameBird& birb, bool towardsGround);
  void PlaceBirdInAir(InGameBird& bird);
  void PlaceBirdOnGround(InGameBird& bird);
  Vector3 GetRandomPositionInZone() const;
  Vector3 GetRandomPositionInZone(Vector3 origin, float maxDistance) const;
  Vector3 GetRandomPositionInSky() const;
  // Removing a bird that is not in the pool changes nothing; the bird's object is not destroyed
  // here.
  void TryRemoveBird(InGameBird& bird);
  void PlaySquishSoundAtPosition(Vector3 position);
  void PlaySquishParticlesAtPosition(Vector3 position);
  void PutPermanentSplat(Vector3 position);
  void HandleBirdReturn();
  void ResetBirdReturnTimer();
  bool IsWithinRotationY(float heading) const;
  float GetValidRotationY() const;

  std::shared_ptr<const Template> birdPrefab;
  // Plain pointers in creation order, without ownership: a bird must be taken out before its
  // object is destroyed.
  std::vector<InGameBird*> birdList;
  // Full extents centred on the area's position, so a width of 1 reaches 0.5 to each side.
  float areaWidth = 1, areaLength = 1;
  int maxBirds = 3;
  float offscreenHeight = 10, maxHorizontalFlight = 5;
  // Percent, drawn against when an idle bird's fly-away timer has run out; at 0 that timer leads
  // to no flight.
  int flyAwayChance = 10;
  bool reactToScreenShake = true, reactToPlayer = true, reactToBall = true;
  bool wanderBehaviour = true, peckBehaviour = true;
  // Longest delay in seconds before a scared bird takes off; the shortest is 0.1.
  float maxScaredAwayTime = 1;
  // Upper limit of a random draw, not an exact count: 3 gives zero to three birds if the pool has
  // that many.
  int startBirdCount = 1;
  // Headings an idle bird may hold, in degrees; one that stops outside them turns to a random
  // heading between them.
  float minRotateAngle = 0, maxRotateAngle = 360;
  // Seconds between rounds of returns. A round passes over about half the hidden birds, so an
  // absence can last several rounds.
  float minTimeBeforeBirdsReturn = 10, maxTimeBeforeBirdsReturn = 20;
  std::vector<std::shared_ptr<Sprite>> birdSquishSprites;
  bool useSoundEffects = true;  // not read
  Ref<AudioSource> birdSquishAudioSource;
  std::vector<std::shared_ptr<AudioClip>> birdSquishClips;
  Ref<ParticleSystem> featherParticles;
  float _birdReturnTimer = 0;
  // How many squishes have sounded (the headless report and tests).
  int squishesPlayed = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"areaWidth", &InGameBirdArea::areaWidth},
                      JsonField{"areaLength", &InGameBirdArea::areaLength},
                      JsonField{"maxBirds", &InGameBirdArea::maxBirds},
                      JsonField{"offscreenHeight", &InGameBirdArea::offscreenHeight},
                      JsonField{"maxHorizontalFlight", &InGameBirdArea::maxHorizontalFlight},
                      JsonField{"flyAwayChance", &InGameBirdArea::flyAwayChance},
                      JsonField{"reactToScreenShake", &InGameBirdArea::reactToScreenShake},
                      JsonField{"wanderBehaviour", &InGameBirdArea::wanderBehaviour},
                      JsonField{"peckBehaviour", &InGameBirdArea::peckBehaviour},
                      JsonField{"maxScaredAwayTime", &InGameBirdArea::maxScaredAwayTime},
                      JsonField{"startBirdCount", &InGameBirdArea::startBirdCount},
                      JsonField{"minRotateAngle", &InGameBirdArea::minRotateAngle},
                      JsonField{"maxRotateAngle", &InGameBirdArea::maxRotateAngle},
                      JsonField{"minTimeBeforeBirdsReturn", &InGameBirdArea::minTimeBeforeBirdsReturn},
                      JsonField{"maxTimeBeforeBirdsReturn", &InGameBirdArea::maxTimeBeforeBirdsReturn},
                      JsonField{"birdSquishSprites", &InGameBirdArea::birdSquishSprites},
                      JsonField{"birdSquishClips", &InGameBirdArea::birdSquishClips}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"birdPrefab", &InGameBirdArea::birdPrefab},
                      ui::LayoutRef{"birdSquishAudioSource", &InGameBirdArea::birdSquishAudioSource},
                      ui::LayoutRef{"featherParticles", &InGameBirdArea::featherParticles}};
  }

 private:
  bool InPool(const InGameBird* bird) const;
};

}  // namespace slamvik
