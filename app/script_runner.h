#pragma once
// Plays a script (app/input_script.h) into the running game: call once before every frame.
// Each line prints "script line N: ok <line>" when it is done, or "script line N: FAILED
// <line>: <why>" and the script stops; after the last line, "script: done". Button lines
// also print the press as it is made.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/core/math.h"

namespace engine {
class RenderSystem;
}

namespace slamvik {

class ScriptRunner final {
 public:
  // Longest wait for an object to show.
  static constexpr float LongestWaitSeconds = 30;

  // `render` takes the screenshots; none: screenshot lines fail.
  ScriptRunner(InputScript script, std::FILE* out, engine::RenderSystem* render)
      : script_(std::move(script)), out_(out), render_(render) {}
  // `realDelta`: the real length of the frame about to run.
  void BeforeFrame(float realDelta);
  bool finished() const { return next_ >= script_.steps.size(); }
  // Whether the frame about to run may be the one a screenshot line saves: false when no
  // screenshot line is left, when the current line is a wait of seconds that outlasts it, or
  // when a later wait of seconds comes before the next screenshot line (it draws that frame).
  bool MayScreenshotComingFrame() const;
  bool failed() const { return failed_; }
  // Whether the computer plays the user's side of the matches that start from now on.
  bool autoplay() const { return autoplay_; }

 private:
  enum class Result { Done, Waiting, Failed };
  Result Run(const InputScript::Step& step);
  Result RunButton(const InputScript::Step& step);
  Result Tap(const InputScript::Step& step);
  Result Hold(const InputScript::Step& step);
  Result Drag(const InputScript::Step& step);
  // The centre of a drag's end object, when it is shown; else the line fails.
  std::optional<engine::Vector2> DropPoint(const InputScript::Step& step, Result& failure);
  static void QueueMove(engine::Vector2 from, engine::Vector2 to);
  // The centre of the line's object when a press there reaches it; else the line fails.
  std::optional<engine::Vector2> PressPoint(const InputScript::Step& step, Result& failure);
  static void QueuePress(engine::Vector2 at, bool down);
  Result WaitShown(const InputScript::Step& step);
  Result WaitText(const InputScript::Step& step);
  Result Check(const InputScript::Step& step);
  Result Fail(const InputScript::Step& step, const std::string& why);
  void WatchKickOffs();

  InputScript script_;
  std::FILE* out_;
  engine::RenderSystem* render_;
  size_t next_ = 0;
  bool failed_ = false;
  bool doneReported_ = false;
  bool autoplay_ = false;
  float stepElapsed_ = 0;  // real seconds spent on the current line
  float frameDelta_ = 0;
  bool wasPlaying_ = false;
  std::vector<float> kickOffTimes_;         // game time of each kick-off seen
  size_t play_ = 0;                         // the kick-off the current times count from
  std::optional<engine::Vector2> heldAt_;   // a hold line's press, until it lets go
  std::vector<engine::Vector2> dragMoves_;  // a drag line's pointer, one point a frame
  size_t dragNext_ = 0;                     // the next of them; 0 before the press
};

}  // namespace slamvik
