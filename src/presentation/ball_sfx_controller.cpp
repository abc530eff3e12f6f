/*
 * Plays the ball's sounds. FixedUpdate turns the ball's movement into ballSpeed, and Loudness
 * clamps that into the volume Play hands on. A collision picks a clip list by the tag of what was
 * hit, and a grab plays its own sounds; both go through Play and then set _minPlayTimer, which
 * Update runs down and which gates collisions alone.
 */
#include "src/presentation/ball_sfx_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/physics/collision_2d.h"
#include "src/shell/sfx_utilities.h"

namespace slamvik {

namespace {
// A null from Load keeps its place in the list; Play drops it if it is the one picked.
std::vector<std::shared_ptr<AudioClip>> Clips(std::initializer_list<const char*> names) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const char* name : names) clips.push_back(AudioClip::Load(name));
  return clips;
}
}  // namespace

// Fills in just what is still unset, so clips or a source assigned beforehand are kept.
void BallSFXController::Awake() {
  if (!thisAudioSource) thisAudioSource = GetComponent<AudioSource>();
  if (!thisAudioSource) thisAudioSource = gameObject().AddComponent<AudioSource>();
  if (auto sfx = Audio::mixer().FindGroup("SFX")) thisAudioSource->SetOutputAudioMixerGroup(sfx);
  if (grabBall.empty()) grabBall = Clips({"BallGrab1", "BallGrab2"});
  if (dunked.empty()) dunked = Clips({"BallDunked"});
  if (ballHitDunker.empty()) ballHitDunker = Clips({"BallHitDunker"});
  if (ballBounceGround.empty()) ballBounceGround = Clips({"BallBounceGround1", "BallBounceGround2"});
  if (ballBounceBackboard.empty()) ballBounceBackboard = Clips({"BallBounceBackboard"});
  if (ballBounceRing.empty()) ballBounceRing = Clips({"BallBounceRing"});
  if (!grabBallUserHighlighter) grabBallUserHighlighter = AudioClip::Load("BallGrabHighlight");
  // Seeds the last position, so the first FixedUpdate measures one step and not the distance from
  // the world's origin.
  Vector3 p = transform().position();
  _lastPosition = {p.x, p.y};
}

// ballSpeed is distance per physics step times _mult, not per second: 0.1 units in a step gives
// 0.4, and 0.5 units gives 2, which Loudness caps at 1.1.
void BallSFXController::FixedUpdate() {
  Vector3 p = transform().position();
  Vector2 now{p.x, p.y};
  ballSpeed = Vector2::Distance(now, _lastPosition) * _mult;
  _lastPosition = now;
}

void BallSFXController::Update() {
  if (_minPlayTimer > 0) _minPlayTimer -= Time::deltaTime();
}

float BallSFXController::Loudness() const { return std::clamp(ballSpeed, MinLoudness, MaxLoudness); }

// A contact during the pause is dropped, not delayed. One with an unlisted tag returns before the
// timer is set, so it does not silence the next contact.
void BallSFXController::OnCollisionEnter2D(const Collision2D& collision) {
  if (_minPlayTimer > 0) return;
  const std::vector<std::shared_ptr<AudioClip>>* clips = nullptr;
  if (collision.CompareTag("Ground"))
    clips = &ballBounceGround;
  else if (collision.CompareTag("Body") || collision.CompareTag("Head"))
    clips = &ballHitDunker;
  else if (collision.CompareTag("Backboard"))
    clips = &ballBounceBackboard;
  else if (collision.CompareTag("Net"))
    clips = &ballBounceRing;
  if (!clips) return;
  PlayRandom(*clips);
  _minPlayTimer = _timeBetween;
}

void BallSFXController::BasketBallController_OnBallGrabConfirmed() { Grabbed(); }
void BallSFXController::BasketBallController_OnBallGrabWitoutOwnerConfirmed() { Grabbed(); }

void BallSFXController::Grabbed() {
  PlayRandom(grabBall);
  Play(grabBallUserHighlighter);
  _minPlayTimer = _timeBetween;
}

void BallSFXController::BaseGameMode_OnPlayerScored(int, int) { PlayRandom(dunked); }

void BallSFXController::PlayRandom(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  // The check keeps Below from being asked for an index into an empty list.
  if (!clips.empty()) Play(clips[random_.Below(clips.size())]);
}

void BallSFXController::Play(const std::shared_ptr<AudioClip>& clip) {
  // A clip the content lacks was reported by the clip store; the others still play.
  if (!clip) return;
  // Noted before the source is checked, so a disabled source still leaves its entry here.
  played.push_back(clip->name);
  if (AudioSource* source = thisAudioSource; source && source->isActiveAndEnabled())
    SFX_Utilities::PlayAudio(*source, clip, Loudness(), 0.1f, 1, 0.1f, random_);
}

}  // namespace slamvik
