#pragma once
// The match commentator, one per match scene: listens to the match controller's callbacks,
// picks voice lines (optionally with the name of the player who last held the ball before or
// after them), introduces the match (team size, court, time of day, or sudden death), calls
// out the time left at authored moments while the clock runs, fills long quiet stretches with
// a dribbling line, and plays it all on one audio source on the "Commentary" group through a
// queue of two items. It never changes the match: its draws come from a stream of its own.
// The assets come from the commentary script, bound to the fields by their names.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/random_stream.h"
#include "engine/core/routine.h"
#include "src/presentation/commentary_assets.h"
#include "src/slamvik.h"

namespace engine {
class AudioSource;
}

namespace slamvik {

class GameplayController;

class CommentatorController final : public Component {
 public:
  static constexpr uint64_t RandomSalt = 0xC0330E;

  struct CommentaryClip {
    ClipList audioClips;
    std::vector<float> timeBetweenClips;
    int playingIndex = -1;
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Binds the fields to the library's assets of the same names.
  void UseLibrary(const CommentaryLibrary& library);

  // The match callbacks' handlers.
  void CommentatorDunk(bool isDunk, int);
  void CommentatorCatchBall();
  void CommentatorTackle();
  void CommentatorBackboardBreak();
  void CommentatorDribble();
  void CommentatorThrow(int zone);
  void CommentatorMissed();
  void Start_UserDataLoaded();
  void CommentatorGameEnds();

  // A line's bark: nothing when it has no clips; dropped unforced while the introduction's
  // quiet lasts; else one clip, perhaps with the last holder's name, queued.
  void PrepareGameplayCommentatorBark(const std::shared_ptr<SO_CommentaryVoiceLine>& line, bool forcePlay,
                                      bool takePriority);
  void AddToPlayQueue(CommentaryClip item, bool takePriority);
  // The end-of-match line by the final score gap.
  std::shared_ptr<SO_CommentaryVoiceLine> GameEndLine(int scoreA, int scoreB) const;
  // A time-remaining line's clip: drawn, moved on from the last pick when the draw repeats it.
  std::shared_ptr<AudioClip> TimeRemainingClip(SO_TimeRemainingLine& line);
  // The closest line to `remaining` taken out of `timeRemainingLineList` (the first of equals).
  std::shared_ptr<SO_TimeRemainingLine> TakeClosestTimeRemainingLine(float remaining);
  // Per frame while playing: the time-remaining and quiet checks, the introduction's quiet.
  void PlayingTick(float dt);

  RandomStream& random() { return random_; }

  // Each clip as it starts (its name), for the headless report.
  static inline Event<const std::string&> OnClipStarted;

  // Timing.
  float minQuietTime = 8, maxQuietTime = 16;
  int maxQueueLength = 2;
  int scoreGapWide = 8;
  bool usePlayerNames = true;

  // Event lines.
  std::shared_ptr<SO_CommentaryVoiceLineContainer> generalDunkSO, generalThrowScoreSO, throwGeneralSO, catchBallSO,
      ballStealSO, dribblingSO, backboardBreakSO;
  std::shared_ptr<SO_CommentaryVoiceLine> throw2PointerSO, throw3PointerSO, throwMissedSO, gameEndsDrawSO,
      gameEndsCloseScoreGapSO, gameEndsWideScoreGapSO;

  // Introduction.
  std::shared_ptr<SO_AudioClipCollection> todaySO, tonightSO, team1v1SO, team2v2SO, team3v3SO, suddenDeathSO;
  std::shared_ptr<SO_NameIDDatabase> namesDatabase;
  std::shared_ptr<SO_LevelIDDatabase> levelDatabase;
  std::vector<std::shared_ptr<SO_TimeRemainingLine>> timeRemainingLineList;

  // Run state.
  std::vector<std::shared_ptr<SO_NameIDVoiceLine>> cachedNames;
  Ref<AudioSource> audioSource;
  std::shared_ptr<SO_LevelIDVoiceLine> cachedLevelSO;
  float quietTimer = 0, nonInteruptionTimer = 0;
  bool hasCurrentClip = false;  // the queue's first item is playing
  std::vector<CommentaryClip> playQueue;
  std::shared_ptr<SO_TimeRemainingLine> nextTimeRemainingLine;

 private:
  GameplayController* Match() const;
  bool Playing() const;
  void Connect();
  void PlayLoopStep();
  Routine PlayLoop();
  Routine Introduction(ClipList clips, float gap);
  void StartClip(const std::shared_ptr<AudioClip>& clip);
  std::shared_ptr<AudioClip> PickClip(const ClipList& clips);

  std::vector<ScopedConnection> hooks_;
  RoutineHandle introduction_;
  RandomStream random_{RandomSalt};
};

// The match scene's commentator, on an object of its own, with the authored script's assets.
CommentatorController* AddMatchCommentator();

}  // namespace slamvik
