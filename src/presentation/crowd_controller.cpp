/*
 * Turns moments of the match into crowd sound and seat animation. A match handler picks a reaction
 * and calls React, which varies the timings, announces the reaction, hands a source and a clip to
 * Audio_FadeInAudio and gives the crowd blocks their state. The fade-in, the hold and the fade-out
 * run as tweens on that source, and the chain ends by calling React with None, which brings the
 * ambience in by the same route. Incidents run apart from this, on a timer in Update.
 */
#include "src/presentation/crowd_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/value_tweens.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/sprite_crowd_controller.h"

namespace slamvik {

namespace {
// Seconds from Start to SetupCallbacks, which makes no second try by itself, so the gameplay
// controller must exist by then.
constexpr float SetupDelay = 1.5f;
// The ambience's return after a reaction: its length, fade and volume.
constexpr float AmbienceLength = 10, AmbienceFade = 1, AmbienceVolume = 0.4f;
// A uniform draw in [0, 10] above this takes the first of two outcomes.
bool Coin() { return DecorRandom::Range(0.0f, 10.0f) > 5; }

// The source's volume from where it is to `to`; the tween belongs to the source.
auto TweenVolume(AudioSource& source, float to, float seconds) {
  // Both closures test the Ref on each step, so once it is empty they read 0 and write nothing.
  Ref<AudioSource> held = &source;
  return ValueTweens::To<float>(
      &source, [held] { return held ? held->volume() : 0.0f; },
      [held](float v) {
        if (held) held->SetVolume(v);
      },
      to, seconds);
}
}  // namespace

const char* CrowdController::ReactionName(CrowdReaction reaction) {
  switch (reaction) {
    case CrowdReaction::None:
      return "None";
    case CrowdReaction::Cheers:
      return "Cheers";
    case CrowdReaction::Boos:
      return "Boos";
    case CrowdReaction::Applause:
      return "Applause";
    case CrowdReaction::Laughter:
      return "Laughter";
  }
  return "None";
}

void CrowdController::Awake() {
  if (!ClaimInstance()) return;
  // Start invokes this call by name, so the two strings must match.
  RegisterCall("SetupCallbacks", [this] { SetupCallbacks(); });
  if (!crowdModel && !crowdModelPath.empty()) crowdModel = LoadCrowdModel(crowdModelPath);
  // Nothing clamps the result: the default 100 may end below or above 100, by up to 20.
  if (useRandomCrowdFill) crowdFillPercentage = DecorRandom::Range(crowdFillPercentage - 20, crowdFillPercentage + 20);
}

void CrowdController::Start() {
  // At the start rather than on waking: sources built with the crowd are not enabled yet then.
  if (crowdModel && !crowdModel->ambience.empty() && soundActive && ambience) {
    ambience->SetClip(crowdModel->ambience.front());
    ambience->Play();
  }
  AssignCrowdBlocks();
  Invoke("SetupCallbacks", SetupDelay);
}

void CrowdController::OnDestroy() {
  // The delayed calls on these sources capture this, so they must be killed before the controller
  // goes.
  for (AudioSource* source :
       {ambience.get(), incidents.get(), cheers.get(), boos.get(), applause.get(), laughter.get()})
    if (source) ValueTweens::Kill(source);
  ReleaseInstance();
}

// The list is a snapshot: a block created later gets no state until this runs again.
void CrowdController::AssignCrowdBlocks() { crowdBlocks = FindObjectsOfType<SpriteCrowdController>(); }

void CrowdController::SetupCallbacks() {
  GameplayController* gc = GameplayController::Current();
  if (!gc) {
    Log::Error("No controller found THIS IS A PROBLEM");
    return;
  }
  // Listen ties each handler to this component, so they go when it does.
  Listen(gc->Del_BallSpawned, [this] { OnStart(); });
  Listen(gc->Del_Score, [this](bool isDunk, int zero) { OnDunk(isDunk, zero); });
  Listen(gc->Del_Tackle, [this] { OnTackle(); });
  Listen(gc->Del_Dribbling, [this] { OnDribbling(); });
}

void CrowdController::Update() {
  incidentTimer += Time::deltaTime();
  // incidentActionTime starts at 0, so the first Update passes this test and may play an incident
  // at once. The next gap is drawn before sound is checked, so the schedule runs on while the
  // crowd is muted.
  if (incidentTimer < incidentActionTime) return;
  incidentTimer = 0;
  incidentActionTime = DecorRandom::Range(minTimeBetweenIncidents, maxTimeBetweenIncidents);
  if (crowdModel && !crowdModel->incidents.empty() && incidents && soundActive)
    incidents->PlayOneShot(PickClip(crowdModel->incidents));
}

std::shared_ptr<AudioClip> CrowdController::PickClip(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  if (clips.empty()) return nullptr;
  return clips[DecorRandom::Range(0, static_cast<int>(clips.size()) - 1)];
}

void CrowdController::OnStart() { React(CrowdReaction::Cheers, 3.5f, 1, 1); }
// Both arguments are ignored: a score draws between applause and cheers whether or not it was a
// dunk.
void CrowdController::OnDunk(bool, int) { React(Coin() ? CrowdReaction::Applause : CrowdReaction::Cheers, 3, 0.5f, 1); }
void CrowdController::OnTackle() { React(Coin() ? CrowdReaction::Laughter : CrowdReaction::Cheers, 1.5f, 1, 1); }
// The first coin drops about half the calls, which leaves boos and laughter about a quarter each.
void CrowdController::OnDribbling() {
  if (Coin()) return;
  React(Coin() ? CrowdReaction::Boos : CrowdReaction::Laughter, 3, 1, 1);
}
void CrowdController::OnDefending() {
  if (Coin()) return;
  React(Coin() ? CrowdReaction::Boos : CrowdReaction::Cheers, 3, 1, 1);
}

void CrowdController::React(CrowdReaction reaction, float reactLength, float fadeInTime, float maxVolume) {
  // Up to a fifth either way: a length of 3 becomes 2.4 to 3.6, and a fade of 0.5 becomes 0.4 to
  // 0.6.
  const float clipLength = reactLength + DecorRandom::Range(-0.2f * reactLength, 0.2f * reactLength);
  const float fade = fadeInTime + DecorRandom::Range(-0.2f * fadeInTime, 0.2f * fadeInTime);
  // Raised before the source, the clips and soundActive are looked at, so listeners hear of a
  // reaction that makes no sound.
  if (reaction != CrowdReaction::None) OnReacted.Raise(reaction);
  struct Plan {
    AudioSource* source;
    const std::vector<std::shared_ptr<AudioClip>>* clips;
    CrowdGroup::CrowdState state;
    float volume;
  };
  // Stands in for each clip list when there is no model, so the plan's list can be tested without
  // a null check. It is static because the lambda returns its address.
  static const std::vector<std::shared_ptr<AudioClip>> none;
  const CrowdModel* m = crowdModel.get();
  auto clips = [&](auto member) -> const std::vector<std::shared_ptr<AudioClip>>* { return m ? &(m->*member) : &none; };
  // A value outside the enum would leave the source null, and the test below then stops before it
  // reads clips.
  Plan plan{};
  switch (reaction) {
    case CrowdReaction::None:
      // The one case that uses maxVolume; the named reactions play at 1 whatever their handler
      // passes.
      plan = {ambience.get(), clips(&CrowdModel::ambience), CrowdGroup::CrowdState::Normal, maxVolume};
      break;
    case CrowdReaction::Cheers:
      plan = {cheers.get(), clips(&CrowdModel::cheers), CrowdGroup::CrowdState::Cheering, 1};
      break;
    case CrowdReaction::Applause:
      plan = {applause.get(), clips(&CrowdModel::applause), CrowdGroup::CrowdState::Cheering, 1};
      break;
    case CrowdReaction::Boos:
      plan = {boos.get(), clips(&CrowdModel::boos), CrowdGroup::CrowdState::Normal, 1};
      break;
    case CrowdReaction::Laughter:
      plan = {laughter.get(), clips(&CrowdModel::laughter), CrowdGroup::CrowdState::Normal, 1};
      break;
  }
  if (plan.source && !plan.clips->empty())
    Audio_FadeInAudio(plan.source, PickClip(*plan.clips), clipLength, fade, plan.volume);
  // Set whether or not a sound started. After a reaction that did start one, the React(None) at
  // the end of its chain puts the blocks back to Normal.
  ChangeCrowdState(plan.state);
}

void CrowdController::ChangeCrowdState(CrowdGroup::CrowdState state) {
  for (SpriteCrowdController* block : crowdBlocks)
    if (block) block->currentState = state;
}

void CrowdController::Audio_FadeInAudio(AudioSource* source, std::shared_ptr<AudioClip> clip, float clipLength,
                                        float fadeInTime, float maxVolume) {
  if (!soundActive) return;
  Audio_FadeOutAllCrowd(fadeInTime, source);
  source->SetLoop(true);
  source->SetClip(std::move(clip));
  // A source still playing keeps its present volume and fades on from there; an idle one starts
  // from silence.
  if (!source->isPlaying()) {
    source->SetVolume(0);
    source->Play();
  }
  // The fade, the wait after it and the fade-out all belong to the source: a later reaction
  // that fades this source cancels the whole chain, so one chain brings the ambience back.
  ValueTweens::Kill(source);
  Ref<AudioSource> held = source;
  TweenVolume(*source, maxVolume, fadeInTime).OnComplete([this, held, clipLength, fadeInTime] {
    if (!held) return;
    ValueTweens::DelayedCall(clipLength, [this, held, fadeInTime] {
      if (!held) return;
      // After a reaction, this fade-out runs beside the ambience's fade-in. When the ambience's
      // own chain gets here with sound still on, the React below kills this fade at once and the
      // ambience carries on with a newly drawn clip.
      Audio_FadeOut(held.get(), fadeInTime, nullptr);
      React(CrowdReaction::None, AmbienceLength, AmbienceFade, AmbienceVolume);
    }).SetTarget(held.get());
  });
}

void CrowdController::Audio_FadeOutAllCrowd(float fadeOutTime, AudioSource* exception) {
  for (AudioSource* source :
       {ambience.get(), incidents.get(), cheers.get(), boos.get(), applause.get(), laughter.get()})
    if (source && source->isPlaying()) Audio_FadeOut(source, fadeOutTime, exception);
}

void CrowdController::Audio_FadeOut(AudioSource* source, float fadeOutTime, AudioSource* exception) {
  if (!source || source == exception) return;
  // Also drops a hold still waiting on this source, so a reaction that was cut short cannot call
  // the ambience back over its successor.
  ValueTweens::Kill(source);
  Ref<AudioSource> held = source;
  TweenVolume(*source, 0, fadeOutTime).OnComplete([held] {
    // Audio_FadeInAudio restarts only a source that is not playing, so a faded one has to be
    // stopped, not left running at 0.
    if (held && held->isPlaying()) held->Stop();
  });
}

}  // namespace slamvik
