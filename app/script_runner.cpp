/*
 * Runs a parsed script as a state machine that moves on before each frame. BeforeFrame hands the
 * current step to Run, whose handlers answer Done, Waiting or Failed: Done goes on to the next
 * step, Waiting tries the same step again in the next call, and Failed ends the run for good.
 * Steps that span frames keep their progress in stepElapsed_, heldAt_ and the drag fields, which
 * must be idle again when a step is done, because the next one of its kind starts from them.
 */
#include "app/script_runner.h"

#include <charconv>

#include "app/clock_option.h"
#include "app/script_drag_line.h"
#include "app/script_interface.h"
#include "app/script_key_line.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "src/match/gameplay_controller.h"
#include "src/match/ui_player_controller.h"

namespace slamvik {

namespace {
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

void ScriptRunner::BeforeFrame(float realDelta) {
  frameDelta_ = realDelta;
  // Comes before the steps, so that a button line can already count from a kick-off that happened
  // in the last frame.
  WatchKickOffs();
  while (!finished() && !failed_) {
    const InputScript::Step& step = script_.steps[next_];
    Result result = Run(step);
    if (result == Result::Failed) {
      failed_ = true;
      return;
    }
    if (result == Result::Waiting) {
      // Adds the frame about to run, so the next call finds it counted. With frames of 0.02 s, a
      // wait of 0.05 s sees 0, 0.02, 0.04 and then 0.06, and is done in the fourth call.
      stepElapsed_ += realDelta;
      return;
    }
    std::fprintf(out_, "script line %d: ok %s\n", step.line, step.text.c_str());
    std::fflush(out_);
    ++next_;
    stepElapsed_ = 0;
    // A tap or a key reaches the game in the coming frame: what follows looks after it.
    if (step.verb == InputScript::Verb::Tap || step.verb == InputScript::Verb::Key ||
        step.verb == InputScript::Verb::Hold || step.verb == InputScript::Verb::Drag)
      return;
  }
  // When the last line is a tap, key, hold or drag, the return above skips this, and the next call
  // prints the closing line.
  if (finished() && !failed_ && !doneReported_) {
    doneReported_ = true;
    std::fprintf(out_, "script: done\n");
    std::fflush(out_);
  }
}

bool ScriptRunner::MayScreenshotComingFrame() const {
  bool screenshotLeft = false;
  for (size_t k = next_; k < script_.steps.size() && !screenshotLeft; ++k) {
    const InputScript::Step& later = script_.steps[k];
    // A wait of seconds before the next screenshot draws a later frame, which that
    // screenshot saves instead of this one.
    if (k > next_ && later.verb == InputScript::Verb::WaitSeconds && later.seconds > 0) return false;
    screenshotLeft = later.verb == InputScript::Verb::Screenshot;
  }
  // A screenshot found ahead also proves that next_ is inside the list, so the indexing below is
  // in range.
  if (failed_ || !screenshotLeft) return false;
  // A wait of seconds is checked again before the frame after this one, this frame counted.
  const InputScript::Step& step = script_.steps[next_];
  // Relies on BeforeFrame having run first, as it adds the coming frame to stepElapsed_. Any other
  // kind of step may be done by the next call, so it counts as a possible yes.
  return step.verb != InputScript::Verb::WaitSeconds || stepElapsed_ + 1e-6f >= step.seconds;
}

ScriptRunner::Result ScriptRunner::Fail(const InputScript::Step& step, const std::string& why) {
  std::fprintf(out_, "script line %d: FAILED %s: %s\n", step.line, step.text.c_str(), why.c_str());
  std::fflush(out_);
  return Result::Failed;
}

ScriptRunner::Result ScriptRunner::Run(const InputScript::Step& step) {
  using Verb = InputScript::Verb;
  switch (step.verb) {
    case Verb::Button:
      return RunButton(step);
    case Verb::KickOff:
      // Does not wait by itself: it only makes later button times count from the following
      // kick-off, and RunButton waits for that one. With no such line play_ is 0, the first
      // kick-off; one line makes it the second.
      ++play_;
      return Result::Done;
    case Verb::Tap:
      return Tap(step);
    case Verb::WaitSeconds:
      // The small margin accepts a sum of frame times that rounding has left a hair short.
      return stepElapsed_ + 1e-6f >= step.seconds ? Result::Done : Result::Waiting;
    case Verb::WaitShown:
      return WaitShown(step);
    case Verb::Screenshot:
      if (!render_) return Fail(step, "nothing is drawn in this run");
      if (!render_->SaveScreenshot(step.value)) return Fail(step, "cannot write " + Quoted(step.value));
      return Result::Done;
    case Verb::CheckText:
    case Verb::CheckShown:
      return Check(step);
    case Verb::Clock:
      return MoveManualClock(step.seconds) ? Result::Done : Fail(step, "the run has no --clock");
    case Verb::Key:
      RunKeyLine(step);
      return Result::Done;
    case Verb::WaitText:
      return WaitText(step);
    case Verb::Autoplay:
      autoplay_ = step.on;
      return Result::Done;
    case Verb::Hold:
      return Hold(step);
    case Verb::Drag:
      return Drag(step);
  }
  return Result::Done;
}

void ScriptRunner::WatchKickOffs() {
  GameplayController* gc = GameplayController::Current();
  bool playing = gc && gc->gameState == GameState::Playing;
  // Only the change into Playing is recorded, so leaving that state and coming back adds another
  // entry.
  if (playing && !wasPlaying_) kickOffTimes_.push_back(Time::time());
  wasPlaying_ = playing;
}

ScriptRunner::Result ScriptRunner::RunButton(const InputScript::Step& step) {
  if (!GameplayController::Current()) return Result::Waiting;
  // The size test must come first, as it guards the index. For a kick-off at 12.0 and a button
  // time of 1.5, the press is made in the first call at game time 13.5 or later. This wait has no
  // limit.
  if (play_ >= kickOffTimes_.size() || Time::time() - kickOffTimes_[play_] < step.at) return Result::Waiting;
  UIPlayerController* input = UIPlayerController::Current();
  switch (step.button) {
    case InputScript::Button::Left:
      step.down ? input->LeftDown() : input->LeftUp();
      break;
    case InputScript::Button::Right:
      step.down ? input->RightDown() : input->RightUp();
      break;
    case InputScript::Button::Throw:
      step.down ? input->ThrowDown() : input->ThrowUp();
      break;
  }
  std::fprintf(out_, "script: %s %s at %.3f s of play %zu\n", InputScript::ButtonName(step.button),
               step.down ? "down" : "up", static_cast<double>(Time::time() - kickOffTimes_[play_]), play_ + 1);
  return Result::Done;
}

// The tests build on each other, and the first to fail gives the reason. An empty reason means
// success, so a failing branch must set one. A hit on a child, such as a label inside a button,
// counts as the button, while an object lying over it fails the line with that object's path.
std::optional<engine::Vector2> ScriptRunner::PressPoint(const InputScript::Step& step, Result& failure) {
  engine::GameObject* target = ScriptInterface::Find(step.path);
  std::string why;
  std::optional<engine::Vector2> centre;
  engine::GameObject* hit = nullptr;
  if (!target) {
    why = "no object";
  } else if (!ScriptInterface::IsShown(*target)) {
    why = "hidden";
  } else if (!(centre = ScriptInterface::ScreenCentre(*target))) {
    why = "not an interface object";
  } else if (!(hit = ScriptInterface::TopmostAt(*centre))) {
    why = "tap hit nothing";
  } else if (!ScriptInterface::IsWithin(*hit, *target)) {
    why = "tap hit " + ScriptInterface::PathOf(*hit);
  }
  if (why.empty()) return centre;
  failure = Fail(step, why);
  return std::nullopt;
}

void ScriptRunner::QueuePress(engine::Vector2 at, bool down) {
  engine::PointerEvent e;
  // QueueMove uses the same id, so a drag's press, moves and release belong to one pointer.
  e.pointerId = -1;
  e.phase = down ? engine::PointerPhase::Down : engine::PointerPhase::Up;
  e.position = at;
  engine::Input::QueuePointer(e);
}

ScriptRunner::Result ScriptRunner::Tap(const InputScript::Step& step) {
  Result failure = Result::Failed;
  std::optional<engine::Vector2> at = PressPoint(step, failure);
  if (!at) return failure;
  QueuePress(*at, true);
  QueuePress(*at, false);
  return Result::Done;
}

ScriptRunner::Result ScriptRunner::Hold(const InputScript::Step& step) {
  if (!heldAt_) {
    Result failure = Result::Failed;
    heldAt_ = PressPoint(step, failure);
    if (!heldAt_) return failure;
    QueuePress(*heldAt_, true);
    // A hold of zero seconds falls through and lets go in the same call, like a tap.
    if (step.seconds > 0) return Result::Waiting;
  }
  // Let go where it was pressed, even if the object moved or closed meanwhile.
  if (stepElapsed_ + 1e-6f < step.seconds) return Result::Waiting;
  QueuePress(*heldAt_, false);
  heldAt_.reset();
  return Result::Done;
}

// Unlike PressPoint, this does not ask what is topmost at the point, so the end object may be
// covered.
std::optional<engine::Vector2> ScriptRunner::DropPoint(const InputScript::Step& step, Result& failure) {
  engine::GameObject* target = ScriptInterface::Find(step.targetPath);
  std::optional<engine::Vector2> centre;
  std::string why;
  if (!target)
    why = "no object at " + step.targetPath;
  else if (!ScriptInterface::IsShown(*target))
    why = step.targetPath + " hidden";
  else if (!(centre = ScriptInterface::ScreenCentre(*target)))
    why = step.targetPath + " is not an interface object";
  if (why.empty()) return centre;
  failure = Fail(step, why);
  return std::nullopt;
}

void ScriptRunner::QueueMove(engine::Vector2 from, engine::Vector2 to) {
  engine::PointerEvent e;
  e.pointerId = -1;
  e.phase = engine::PointerPhase::Move;
  e.position = to;
  e.delta = {to.x - from.x, to.y - from.y};
  engine::Input::QueuePointer(e);
}

ScriptRunner::Result ScriptRunner::Drag(const InputScript::Step& step) {
  if (dragNext_ == 0) {
    Result failure = Result::Failed;
    std::optional<engine::Vector2> from = PressPoint(step, failure);
    if (!from) return failure;
    const bool onto = !step.targetPath.empty();
    engine::Vector2 to{from->x + step.by.x, from->y + step.by.y};
    if (onto) {
      // Looked up before the press is queued, so a missing end object fails the line without
      // leaving the pointer down.
      std::optional<engine::Vector2> drop = DropPoint(step, failure);
      if (!drop) return failure;
      to = *drop;
    }
    dragMoves_ = DragMoves(*from, to, onto);
    // With the press point at index 0, each move can take its delta from the entry before it. A
    // drag onto an object has 17 entries: the press in the first call, 16 moves in the next ones,
    // and the release in the 18th. The end point is fixed here, so an object that moves meanwhile
    // is not followed.
    dragMoves_.insert(dragMoves_.begin(), *from);
    QueuePress(*from, true);
    dragNext_ = 1;
    return Result::Waiting;
  }
  // One move a frame, and the release in the frame after the last, where the pointer stands.
  if (dragNext_ < dragMoves_.size()) {
    QueueMove(dragMoves_[dragNext_ - 1], dragMoves_[dragNext_]);
    ++dragNext_;
    return Result::Waiting;
  }
  QueuePress(dragMoves_.back(), false);
  dragMoves_.clear();
  dragNext_ = 0;
  return Result::Done;
}

namespace {
// "30", "2.5": as short as it reads back, whatever the machine's locale.
std::string FormatSeconds(float seconds) {
  // The shortest form of a float fits well within 32 characters, so the error code is not looked
  // at.
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, seconds).ptr;
  return std::string(buf, end);
}
}  // namespace

ScriptRunner::Result ScriptRunner::WaitShown(const InputScript::Step& step) {
  engine::GameObject* target = ScriptInterface::Find(step.path);
  if (target && ScriptInterface::IsShown(*target)) return Result::Done;
  const float limit = step.seconds > 0 ? step.seconds : LongestWaitSeconds;
  // Counts the coming frame in advance, so the line fails before a frame that would pass the
  // limit. With a limit of 1 s and frames of 0.3 s, the fourth call fails, as 0.9 + 0.3 is over 1.
  // The message gives the limit, not the time spent.
  if (stepElapsed_ + frameDelta_ > limit) {
    const std::string after = " after " + FormatSeconds(limit) + " s";
    return Fail(step, (target ? "not shown" : "no object") + after);
  }
  return Result::Waiting;
}

ScriptRunner::Result ScriptRunner::WaitText(const InputScript::Step& step) {
  engine::GameObject* target = ScriptInterface::Find(step.path);
  auto* text = target ? target->GetComponent<engine::ui::Text>() : nullptr;
  // The whole text must match exactly. Whether the object is shown is not asked, so a hidden one
  // can end the wait.
  if (text && text->text() == step.value) return Result::Done;
  const float limit = step.seconds > 0 ? step.seconds : LongestWaitSeconds;
  if (stepElapsed_ + frameDelta_ > limit) {
    const std::string after = " after " + FormatSeconds(limit) + " s";
    if (!target) return Fail(step, "no object" + after);
    if (!text) return Fail(step, "no text" + after);
    return Fail(step, "reads " + Quoted(text->text()) + after);
  }
  return Result::Waiting;
}

// Judges the state at once, without waiting. A missing object fails even a check that it is
// hidden, and a text check does not ask whether the object is shown.
ScriptRunner::Result ScriptRunner::Check(const InputScript::Step& step) {
  engine::GameObject* target = ScriptInterface::Find(step.path);
  if (!target) return Fail(step, "no object");
  if (step.verb == InputScript::Verb::CheckShown) {
    bool shown = ScriptInterface::IsShown(*target);
    if (shown != step.shown) return Fail(step, shown ? "shown" : "hidden");
    return Result::Done;
  }
  auto* text = target->GetComponent<engine::ui::Text>();
  if (!text) return Fail(step, "no text");
  if (text->text() != step.value) return Fail(step, "reads " + Quoted(text->text()));
  return Result::Done;
}

}  // namespace slamvik
