/*
 * Turns match events into spoken lines, one queue feeding one audio source. Handlers subscribed in
 * Connect choose a line and pass it to PrepareGameplayCommentatorBark, which builds an item of one
 * or two clips for AddToPlayQueue. A routine begun in Start steps that queue once per frame, while
 * Update runs the timed call-outs and timers only when the match is being played. The introduction
 * skips the queue but uses the same source, so queued items wait until the source is free.
 */
#include "src/presentation/commentator_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/profile/level.h"
#include "src/profile/player.h"
#include "src/profile/user_player.h"

namespace slamvik {

namespace {
// A key the library lacks leaves the field unchanged, so an unset field stays null and the
// handlers must cope with that.
template <class Map, class T>
void Bind(const Map& map, const char* key, std::shared_ptr<T>& field) {
  if (auto found = map.find(key); found != map.end()) field = found->second;
}
}  // namespace

void CommentatorController::Awake() {
  // An assigned source wins, then one already on this object; a new one is added only as the last
  // resort.
  if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
  if (!audioSource) audioSource = gameObject().AddComponent<AudioSource>();
  if (auto mixer = AudioSystem::Current().mixer())
    if (auto group = mixer->FindGroup("Commentary")) audioSource->SetOutputAudioMixerGroup(group);
}

void CommentatorController::UseLibrary(const CommentaryLibrary& library) {
  Bind(library.containers, "generalDunkSO", generalDunkSO);
  Bind(library.containers, "generalThrowScoreSO", generalThrowScoreSO);
  Bind(library.containers, "throwGeneralSO", throwGeneralSO);
  Bind(library.containers, "catchBallSO", catchBallSO);
  Bind(library.containers, "ballStealSO", ballStealSO);
  Bind(library.containers, "dribblingSO", dribblingSO);
  Bind(library.containers, "backboardBreakSO", backboardBreakSO);
  Bind(library.lines, "throw2PointerSO", throw2PointerSO);
  Bind(library.lines, "throw3PointerSO", throw3PointerSO);
  Bind(library.lines, "throwMissedSO", throwMissedSO);
  Bind(library.lines, "gameEndsDrawSO", gameEndsDrawSO);
  Bind(library.lines, "gameEndsCloseScoreGapSO", gameEndsCloseScoreGapSO);
  Bind(library.lines, "gameEndsWideScoreGapSO", gameEndsWideScoreGapSO);
  Bind(library.collections, "todaySO", todaySO);
  Bind(library.collections, "tonightSO", tonightSO);
  Bind(library.collections, "team1v1SO", team1v1SO);
  Bind(library.collections, "team2v2SO", team2v2SO);
  Bind(library.collections, "team3v3SO", team3v3SO);
  Bind(library.collections, "suddenDeathSO", suddenDeathSO);
  levelDatabase = library.levels;
  // Cleared first so that binding a library again does not add its call-outs twice.
  timeRemainingLineList.clear();
  // Copies: the list is used up during the match, and the line's last pick is the match's own.
  for (const auto& line : library.timeRemaining)
    timeRemainingLineList.push_back(std::make_shared<SO_TimeRemainingLine>(*line));
}

void CommentatorController::Start() {
  // The match controller must already be current here, because Connect makes no subscriptions
  // without one.
  Connect();
  quietTimer = random_.Range(minQuietTime, maxQuietTime);
  StartRoutine(PlayLoop());
}

// The handlers capture this object, so their subscriptions are released when it is disabled.
void CommentatorController::OnDisable() { hooks_.clear(); }

GameplayController* CommentatorController::Match() const { return GameplayController::Current(); }

bool CommentatorController::Playing() const {
  const GameplayController* gc = Match();
  return gc && gc->gameState == GameState::Playing;
}

void CommentatorController::Connect() {
  // Dropping the old hooks first keeps a second call from making each handler run twice per event.
  hooks_.clear();
  GameplayController* gc = Match();
  if (!gc) return;
  hooks_.push_back(gc->Del_Score.Subscribe([this](bool dunk, int points) { CommentatorDunk(dunk, points); }));
  hooks_.push_back(gc->Del_CatchBall.Subscribe([this] { CommentatorCatchBall(); }));
  hooks_.push_back(gc->Del_Tackle.Subscribe([this] { CommentatorTackle(); }));
  hooks_.push_back(gc->Del_BackboardBreak.Subscribe([this] { CommentatorBackboardBreak(); }));
  hooks_.push_back(gc->Del_Dribbling.Subscribe([this] { CommentatorDribble(); }));
  hooks_.push_back(gc->Del_ThrowMade.Subscribe([this](int zone) { CommentatorThrow(zone); }));
  hooks_.push_back(gc->Del_ThrowMissed.Subscribe([this] { CommentatorMissed(); }));
  hooks_.push_back(gc->Del_UserDataLoaded.Subscribe([this] { Start_UserDataLoaded(); }));
  hooks_.push_back(gc->Del_GameEnds.Subscribe([this] { CommentatorGameEnds(); }));
}

// ---- event lines ----

void CommentatorController::CommentatorDunk(bool isDunk, int) {
  const auto& container = isDunk ? generalDunkSO : generalThrowScoreSO;
  // Forced, so a score is announced even during the introduction's quiet, and given priority, so
  // it displaces items still waiting. A missing container passes null, which the bark reports and
  // ignores.
  PrepareGameplayCommentatorBark(container ? container->GetVoiceClip(random_) : nullptr, true, true);
}

void CommentatorController::CommentatorCatchBall() {
  if (Playing() && catchBallSO) PrepareGameplayCommentatorBark(catchBallSO->GetVoiceClip(random_), false, false);
}

void CommentatorController::CommentatorTackle() {
  if (Playing() && ballStealSO) PrepareGameplayCommentatorBark(ballStealSO->GetVoiceClip(random_), false, false);
}

void CommentatorController::CommentatorBackboardBreak() {
  PrepareGameplayCommentatorBark(backboardBreakSO ? backboardBreakSO->GetVoiceClip(random_) : nullptr, true, false);
}

void CommentatorController::CommentatorDribble() {
  if (Playing() && dribblingSO) PrepareGameplayCommentatorBark(dribblingSO->GetVoiceClip(random_), false, false);
}

void CommentatorController::CommentatorThrow(int zone) {
  // Draws of 0 to 30 pass, which is 31 in 100. The zone is tested first, so other zones use no
  // draw here and go straight to the general line.
  if ((zone == 2 || zone == 3) && random_.Range(0, 100) <= 30) {
    PrepareGameplayCommentatorBark(zone == 2 ? throw2PointerSO : throw3PointerSO, false, false);
    return;
  }
  PrepareGameplayCommentatorBark(throwGeneralSO ? throwGeneralSO->GetVoiceClip(random_) : nullptr, false, false);
}

void CommentatorController::CommentatorMissed() {
  if (Playing()) PrepareGameplayCommentatorBark(throwMissedSO, false, false);
}

// With scoreGapWide at 8, a 20-13 result is close and 20-12 is wide; the order of the scores does
// not matter.
std::shared_ptr<SO_CommentaryVoiceLine> CommentatorController::GameEndLine(int scoreA, int scoreB) const {
  const int gap = std::abs(scoreA - scoreB);
  if (gap == 0) return gameEndsDrawSO;
  return gap < scoreGapWide ? gameEndsCloseScoreGapSO : gameEndsWideScoreGapSO;
}

void CommentatorController::CommentatorGameEnds() {
  const GameplayController* gc = Match();
  if (!gc) return;
  // Sent without a Playing() check, so the closing line does not depend on the match state at that
  // moment.
  PrepareGameplayCommentatorBark(GameEndLine(gc->leftTeamScore, gc->rightTeamScore), true, true);
}

// ---- barks and the queue ----

std::shared_ptr<AudioClip> CommentatorController::PickClip(const ClipList& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<size_t>(random_.Range(0, static_cast<int>(clips.size())))];
}

void CommentatorController::PrepareGameplayCommentatorBark(const std::shared_ptr<SO_CommentaryVoiceLine>& line,
                                                           bool forcePlay, bool takePriority) {
  if (!line) {
    Log::Warning("clips dont exist");
    return;
  }
  if (line->audioClips.empty()) {
    Log::Warning("clips.length is 0");
    return;
  }
  // Comes before the clip is chosen, so a dropped bark uses no clip or name draw.
  if (!forcePlay && nonInteruptionTimer > 0) return;
  std::shared_ptr<AudioClip> clip = PickClip(line->audioClips);

  CommentaryClip item;
  item.audioClips.push_back(clip);
  const GameplayController* gc = Match();
  using A = CommentaryNameAttachment;
  const A attach = line->nameAttachment;
  // The chance is drawn only for lines that have an attachment. Draws run from 0 to 99, so 100
  // percent always passes and 0 never does. A holder id of -1 means there is no one to name, and
  // Both adds no name.
  if (usePlayerNames && attach != A::None && random_.Range(0, 100) < line->percentChanceOfNameAttach && gc &&
      gc->lastHeldPlayerID != -1 && attach != A::Both) {
    std::shared_ptr<AudioClip> name;
    for (const auto& entry : cachedNames)
      if (entry && entry->playerID == gc->lastHeldPlayerID) {
        name = attach == A::ExcitedPrefix || attach == A::ExcitedSuffix ? entry->nameExcited : entry->nameStandard;
        break;
      }
    // A player without a name call: the line plays alone.
    if (name) {
      // Clips play in list order, so a prefix has to go in front of the line's own clip.
      if (attach == A::StandardPrefix || attach == A::ExcitedPrefix)
        item.audioClips.insert(item.audioClips.begin(), name);
      else
        item.audioClips.push_back(name);
    }
  }
  for (const auto& c : item.audioClips) item.timeBetweenClips.push_back(c->length());
  AddToPlayQueue(std::move(item), takePriority);
}

// The front item may be sounding, so priority replaces the first waiting item and drops the rest:
// with a limit of 4, [a, b, c] plus a priority d becomes [a, d], while a plain d gives [a, b, c,
// d]. At the limit a plain item overwrites the last one. A limit of 0 or less means no limit.
void CommentatorController::AddToPlayQueue(CommentaryClip item, bool takePriority) {
  if (takePriority && playQueue.size() > 1) {
    playQueue[1] = std::move(item);
    playQueue.resize(2);
  } else if (maxQueueLength > 0 && playQueue.size() >= static_cast<size_t>(maxQueueLength)) {
    playQueue.back() = std::move(item);
    // The item playing was replaced: it is no longer the one sounding.
    if (playQueue.size() == 1) hasCurrentClip = false;
  } else {
    playQueue.push_back(std::move(item));
  }
}

// Listeners get the name without the folder, so "Commentary/key_1" is reported as "key_1"; player
// name calls and court clips are loaded without that folder and keep their names.
void CommentatorController::StartClip(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || !audioSource) return;
  audioSource->PlayOneShot(clip);
  std::string_view name = clip->name;
  if (name.starts_with(CommentaryScript::ClipFolder))
    name.remove_prefix(std::string_view(CommentaryScript::ClipFolder).size());
  OnClipStarted.Raise(std::string(name));
}

// Moves the queue on by at most one clip. An item's playingIndex starts at -1 and rises as each
// clip starts, so a two-clip item plays index 0, then 1, and is removed once the source falls
// silent. The next item can start in that same step.
void CommentatorController::PlayLoopStep() {
  AudioSource* source = audioSource;
  if (!source) return;
  // hasCurrentClip means the front item has been started, so the queue must not be empty while it
  // is set.
  if (hasCurrentClip) {
    if (source->isPlaying()) return;
    CommentaryClip& current = playQueue.front();
    if (current.playingIndex + 1 >= static_cast<int>(current.audioClips.size())) {
      playQueue.erase(playQueue.begin());
      hasCurrentClip = false;
    }
  }
  // The source is checked again because, with no current item, it may still be playing the
  // introduction.
  if (!playQueue.empty() && !source->isPlaying()) {
    hasCurrentClip = true;
    CommentaryClip& current = playQueue.front();
    ++current.playingIndex;
    if (current.playingIndex < static_cast<int>(current.audioClips.size()))
      StartClip(current.audioClips[static_cast<size_t>(current.playingIndex)]);
  }
}

Routine CommentatorController::PlayLoop() {
  for (;;) {
    // Each pass must suspend here; without the wait the endless loop would never give control
    // back.
    co_await WaitForEndOfFrame{};
    PlayLoopStep();
  }
}

// ---- per frame ----

void CommentatorController::Update() {
  // The timers stand still outside play, so the introduction's quiet is counted in playing time
  // only.
  if (Playing()) PlayingTick(Time::deltaTime());
}

// Distance counts in both directions: with 70 s left and lines at 60 and 10, the distances are 10
// and 60, so the 60 s line is taken. Erasing it means each line is used at most once.
std::shared_ptr<SO_TimeRemainingLine> CommentatorController::TakeClosestTimeRemainingLine(float remaining) {
  if (timeRemainingLineList.empty()) return nullptr;
  auto best = timeRemainingLineList.begin();
  for (auto it = timeRemainingLineList.begin(); it != timeRemainingLineList.end(); ++it)
    if (std::fabs((*it)->timeRemainingToPlay - remaining) < std::fabs((*best)->timeRemainingToPlay - remaining))
      best = it;
  auto line = *best;
  timeRemainingLineList.erase(best);
  return line;
}

std::shared_ptr<AudioClip> CommentatorController::TimeRemainingClip(SO_TimeRemainingLine& line) {
  if (line.audioClips.empty()) return nullptr;
  if (line.audioClips.size() == 1) return line.audioClips.front();
  const int count = static_cast<int>(line.audioClips.size());
  int pick = random_.Range(0, count);
  // Steps to the next clip and wraps around: with three clips and a last pick of 2, drawing 2
  // again gives 0.
  if (pick == line._lastIndex) pick = (pick + 1) % count;
  line._lastIndex = pick;
  return line.audioClips[static_cast<size_t>(pick)];
}

void CommentatorController::PlayingTick(float dt) {
  GameplayController* gc = Match();
  // Call-outs only while the clock runs: without one (sudden death, mini-games) the time left
  // reads 0 and every line would fall due at once.
  if (gc && gc->_useTimelimit && !gc->isSuddenDeath) {
    const float remaining = gc->TimeRemaining();
    if (!nextTimeRemainingLine) nextTimeRemainingLine = TakeClosestTimeRemainingLine(remaining);
    // Uses at or below rather than equality, because frames rarely land on the exact time: a 60 s
    // line falls due on a frame reading 59.98.
    if (nextTimeRemainingLine && remaining <= nextTimeRemainingLine->timeRemainingToPlay) {
      if (auto clip = TimeRemainingClip(*nextTimeRemainingLine)) {
        CommentaryClip item;
        item.audioClips.push_back(clip);
        // Draws 6 to 9 give priority, 4 in 10. This goes straight to the queue, so the
        // introduction's quiet does not hold back a time call.
        const bool priority = random_.Range(0, 10) > 5;
        AddToPlayQueue(std::move(item), priority);
      }
      // The line is spent even if it had no clip; otherwise it would fall due again every frame.
      nextTimeRemainingLine = TakeClosestTimeRemainingLine(remaining);
    }
  }

  if (quietTimer > 0) quietTimer -= dt;
  if (quietTimer <= 0) {
    const BasketBallController* ball = gc ? gc->ballRef.get() : nullptr;
    if (ball && ball->Owner && dribblingSO)
      PrepareGameplayCommentatorBark(dribblingSO->GetVoiceClip(random_), false, false);
    // Adding rather than assigning carries the overshoot: -0.02 plus a draw of 10 leaves 9.98. The
    // timer is rearmed even when no one holds the ball and nothing is said.
    quietTimer += random_.Range(minQuietTime, maxQuietTime);
  }

  if (nonInteruptionTimer > 0) nonInteruptionTimer -= dt;
}

// ---- names and introduction ----

void CommentatorController::Start_UserDataLoaded() {
  GameplayController* gc = Match();
  if (!gc) return;
  cachedNames.clear();
  if (usePlayerNames) {
    // The database doubles as a cache: entries added below are found by id on a later call, so
    // their clips are not loaded again.
    if (!namesDatabase) namesDatabase = std::make_shared<SO_NameIDDatabase>();
    for (const auto* list : {&gc->leftTeamList, &gc->rightTeamList})
      for (const auto& member : *list) {
        if (!member || !member->player) continue;
        auto entry = namesDatabase->GetNameVoiceLineByID(member->player->Id);
        if (!entry) {
          // The name calls are baked per catalogue player: found by its second name.
          entry = NameCallsOf(member->player->Id, member->player->SecondName);
          namesDatabase->nameIDs.push_back(entry);
        }
        cachedNames.push_back(entry);
      }
  }

  ClipList clips;
  // Added to each clip's length to time the next one, so a negative gap overlaps them: after a 2 s
  // clip the next starts at 1.7 s.
  float gap = -0.3f;
  if (gc->isSuddenDeath) {
    if (auto clip = suddenDeathSO ? suddenDeathSO->GetRandomClip(random_) : nullptr) clips.push_back(clip);
  } else {
    const auto collectionClip = [&](const std::shared_ptr<SO_AudioClipCollection>& c) {
      if (auto clip = c ? c->GetRandomClip(random_) : nullptr) clips.push_back(clip);
    };
    switch (gc->PlayersPerTeam()) {
      case 3:
        collectionClip(team3v3SO);
        break;
      case 2:
        collectionClip(team2v2SO);
        gap = -0.5f;
        break;
      case 1:
        if (random_.Range(0, 100) > 50) collectionClip(team1v1SO);
        gap = 0;
        break;
      default:
        break;
    }
    // Cleared so that a court found by an earlier call is not announced when this level has no
    // entry.
    cachedLevelSO = nullptr;
    if (levelDatabase && gc->currentLevel)
      for (const auto& court : levelDatabase->nameIDs)
        if (court && court->levelID == gc->currentLevel->Id) {
          cachedLevelSO = court;
          break;
        }
    if (cachedLevelSO) {
      if (cachedLevelSO->levelStandard) clips.push_back(cachedLevelSO->levelStandard);
      if (cachedLevelSO->levelTimeOfDay != LevelTimeOfDay::None &&
          random_.Range(0, 100) < cachedLevelSO->chanceOfTimeOfDay) {
        bool day = cachedLevelSO->levelTimeOfDay == LevelTimeOfDay::Day;
        // Either settles on day or night with an even draw; the fixed values keep their own side.
        if (cachedLevelSO->levelTimeOfDay == LevelTimeOfDay::Either) day = random_.Range(0.0f, 10.0f) >= 5;
        collectionClip(day ? todaySO : tonightSO);
      }
    }
    // Full lengths are summed without the gap, so the quiet slightly outlasts the speech: three 2
    // s clips at -0.3 give 6 s of quiet for 5.4 s of voice. Sudden death adds none.
    for (const auto& clip : clips) nonInteruptionTimer += clip->length();
  }
  // The old sound and routine are stopped first, or a second introduction would talk over the
  // first.
  if (audioSource) audioSource->Stop();
  if (introduction_) StopRoutine(introduction_);
  introduction_ = StartRoutine(Introduction(std::move(clips), gap));
}

// The clips are taken by value so the routine owns them across its waits, after the caller's list
// is gone. The list must hold no null clips, since length() is read unchecked.
Routine CommentatorController::Introduction(ClipList clips, float gap) {
  for (const auto& clip : clips) {
    StartClip(clip);
    const float wait = clip->length() + gap;
    // When the gap cancels out a very short clip there is nothing to wait for, and the next clip
    // starts at once.
    if (wait > 0) co_await WaitForSecondsRealtime{wait};
  }
}

CommentatorController* AddMatchCommentator() {
  auto* commentator = GameObject::Create("Commentator")->AddComponent<CommentatorController>();
  // If the script cannot be loaded the commentator is still created and returned, with its line
  // fields unset.
  if (auto library = CommentaryLibrary::Load()) commentator->UseLibrary(*library);
  return commentator;
}

}  // namespace slamvik
