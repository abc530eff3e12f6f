/*
 * Runs coroutines as scheduler entries that are resumed at set stages of the frame. Start wraps a
 * Routine in an entry and resumes it at once; each co_await reaches a Record overload, which
 * stores on the entry what it waits for. The Run passes later compare those stored values with the
 * clocks, counters or condition and call Resume, and Resume calls End when the coroutine has
 * finished or was asked to stop. End frees the coroutine frame and releases the routines waiting
 * on it. Finished entries stay listed until Compact runs at the end of a pass.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far must be destroyed here, since overwriting the handle would leak it.
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto e = entry_.lock();
  return e && !e->finished;
}

// ---- waits ----
namespace detail {
namespace {
RoutineScheduler& Scheduler() { return Runtime::Current().routines(); }
}  // namespace

WaitAwaiter Record(RoutineEntry* e, WaitForSeconds w) {
  Scheduler().SetWait(e, RoutineEntry::Wait::Seconds);
  // Awaiting 0.5 seconds at time 2.0 stores 2.5; the routine resumes in the first later frame
  // whose time has reached that.
  e->target = Runtime::Current().time().time + w.seconds;
  return {e, false};
}
WaitAwaiter Record(RoutineEntry* e, WaitForSecondsRealtime w) {
  Scheduler().SetWait(e, RoutineEntry::Wait::Realtime);
  e->target = Runtime::Current().time().unscaledTime + w.seconds;
  return {e, false};
}
WaitAwaiter Record(RoutineEntry* e, NextFrame) {
  Scheduler().SetWait(e, RoutineEntry::Wait::NextFrame);
  return {e, false};
}
WaitAwaiter Record(RoutineEntry* e, WaitForFixedUpdate) {
  Scheduler().SetWait(e, RoutineEntry::Wait::FixedUpdate);
  return {e, false};
}
WaitAwaiter Record(RoutineEntry* e, WaitForEndOfFrame) {
  Scheduler().SetWait(e, RoutineEntry::Wait::EndOfFrame);
  return {e, false};
}
WaitAwaiter Record(RoutineEntry* e, WaitUntil w) {
  Scheduler().SetWait(e, RoutineEntry::Wait::Until);
  // Must follow SetWait, which clears the condition.
  e->condition = std::move(w.condition);
  return {e, false};
}
WaitAwaiter Record(RoutineEntry* e, WaitWhile w) {
  Scheduler().SetWait(e, RoutineEntry::Wait::While);
  e->condition = std::move(w.condition);
  return {e, false};
}
WaitAwaiter Record(RoutineEntry* e, Routine child) {
  bool done = Scheduler().AwaitChild(e, std::move(child));
  // When the child has already ended, ready is true and the parent carries on without suspending.
  return {e, done};
}
WaitAwaiter Record(RoutineEntry* e, const RoutineHandle& other) {
  auto target = other.entry().lock();
  bool done = Scheduler().AwaitHandle(e, target);
  return {e, done};
}

void RoutineThrew(RoutineEntry* e) {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception in flight to learn its type; this works only because
    // unhandled_exception() calls here while it is being handled. The coroutine then reaches its
    // final suspend, so Resume ends it as a natural finish and its waiters continue.
    throw;
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  std::string owner = e && e->owner ? e->owner->name() : "?";
  Log::Error("Routine on '" + owner + "' ended by an exception: " + what);
}
}  // namespace detail

// ---- scheduler ----
std::shared_ptr<RoutineEntry> RoutineScheduler::Create(Component* owner, Routine routine) {
  auto e = std::make_shared<RoutineEntry>();
  e->owner = owner;
  e->handle = routine.Release();
  // A moved-from Routine has no frame, so there is nothing to run.
  if (!e->handle) return nullptr;
  e->handle.promise().entry = e.get();
  // A weak link, so the entry does not keep itself alive.
  e->self = e;
  entries_.push_back(e);
  return e;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto e = Create(owner, std::move(routine));
  if (!e) return {};
  // Listed before the first resume, so a StopAllOf made during that run finds it too.
  owner->routines_.push_back(e);
  Resume(e);
  return RoutineHandle(e);
}

// Stamps the wait with the current frame, physics step and a rising sequence number, which the
// passes use to tell older waits from ones made during the pass. Clears the leftovers of the
// previous wait, so callers fill in their own fields afterwards.
void RoutineScheduler::SetWait(RoutineEntry* e, RoutineEntry::Wait w) {
  e->wait = w;
  e->frameSet = rt_.time().frameCount;
  e->stepsSet = rt_.time().physicsStepsDone;
  e->seq = ++seq_;
  e->condition = nullptr;
  e->awaited.reset();
}

bool RoutineScheduler::AwaitChild(RoutineEntry* parent, Routine child) {
  auto c = Create(parent->owner, std::move(child));
  if (!c) return true;
  // The child shares its parent's owner, so StopAllOf covers both.
  parent->owner->routines_.push_back(c);
  SetWait(parent, RoutineEntry::Wait::Routine);
  parent->awaited = c;
  // The parent is running now, so a child that ends at once does not resume it; it just
  // carries on.
  c->waiters.push_back(parent->self);
  Resume(c);
  if (c->finished) {
    // End() saw the parent still running and put it on NextFrame; since it will not suspend after
    // all, that wait is cancelled.
    parent->wait = RoutineEntry::Wait::Ready;
    return true;
  }
  return false;
}

bool RoutineScheduler::AwaitHandle(RoutineEntry* waiter, const std::shared_ptr<RoutineEntry>& target) {
  if (!target || target->finished) return true;
  SetWait(waiter, RoutineEntry::Wait::Routine);
  waiter->awaited = target;
  target->waiters.push_back(waiter->self);
  return false;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& e) {
  // Resuming a coroutine that is already running is undefined behaviour, so nested calls return
  // here.
  if (e->finished || e->running) return;
  e->wait = RoutineEntry::Wait::Ready;
  e->running = true;
  e->handle.resume();
  e->running = false;
  // Tested before done(): a routine asked to stop during its last run counts as stopped even if it
  // also returned.
  if (e->stopRequested)
    End(e, false);
  else if (e->handle.done())
    End(e, true);
}

void RoutineScheduler::End(const std::shared_ptr<RoutineEntry>& e, bool naturally) {
  if (e->finished) return;
  // Set before the frame is destroyed, because destructors of the routine's locals may call Stop()
  // on this same entry.
  e->finished = true;
  if (e->handle) {
    e->handle.destroy();
    // Cleared so that ~RoutineEntry does not destroy the frame a second time.
    e->handle = {};
  }
  if (e->owner) {
    auto& list = e->owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), e), list.end());
  }
  auto waiters = std::move(e->waiters);
  for (auto& w : waiters) {
    auto waiter = w.lock();
    if (!waiter || waiter->finished || waiter->stopRequested) continue;
    // Skips a waiter that has since moved on to another wait.
    if (waiter->wait != RoutineEntry::Wait::Routine || waiter->awaited.lock() != e) continue;
    if (naturally && !waiter->running) {
      Resume(waiter);
    } else {
      // A stopped routine lets its waiter carry on at the next frame stage, not from inside
      // the caller that stopped it.
      SetWait(waiter.get(), RoutineEntry::Wait::NextFrame);
      // Backdating makes the wait look one frame old: set in frame 100, it is stored as 99 and
      // passes the test in that frame's RunAfterUpdate if the pass is still to come. In a pass
      // already under way, its new sequence number holds it back until the next one.
      waiter->frameSet = rt_.time().frameCount - 1;
    }
  }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineEntry>& e) {
  if (!e || e->finished) return;
  // A running coroutine's frame cannot be destroyed from inside itself, so Resume ends it once
  // control returns there.
  if (e->running) {
    e->stopRequested = true;  // ends when it next suspends
    return;
  }
  End(e, false);
}

void RoutineScheduler::StopAllOf(Component* owner) {
  auto list = owner->routines_;  // End() edits the owner's list
  // All are flagged before any is ended, so End() does not give a new wait to a sibling that is
  // about to stop.
  for (auto& e : list) e->stopRequested = true;
  for (auto& e : list)
    if (!e->running) End(e, false);
}

void RoutineScheduler::StopEverything() {
  for (auto& e : entries_) e->stopRequested = true;
  auto all = entries_;
  for (auto& e : all)
    if (!e->running) End(e, false);
  entries_.clear();
}

void RoutineScheduler::Compact() {
  // Done after a pass rather than in End(), where erasing would shift the indices the pass is
  // using.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::shared_ptr<RoutineEntry>& e) { return e->finished; }),
                 entries_.end());
}

void RoutineScheduler::RunAfterPhysicsStep() {
  long long steps = rt_.time().physicsStepsDone;
  // Taken before the loop, so routines started during the pass are not visited by it.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // Copied, not referenced: a resumed routine may start others and make entries_ reallocate.
    auto e = entries_[i];
    if (e->finished || e->running || e->stopRequested) continue;
    // A wait made after 7 steps resumes once the count is 8, so a routine awaiting again here runs
    // once per step.
    if (e->wait == RoutineEntry::Wait::FixedUpdate && e->stepsSet < steps) Resume(e);
  }
  Compact();
}

void RoutineScheduler::RunAfterUpdate() {
  const TimeState& t = rt_.time();
  uint64_t stageSeq = seq_;
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    auto e = entries_[i];
    if (e->finished || e->running || e->stopRequested) continue;
    // If seq_ was 40 at the start, a wait stamped 41 was made during this pass and is left for the
    // next one. Until and While have no frame test of their own and rely on this.
    if (e->seq > stageSeq) continue;
    bool earlierFrame = e->frameSet < t.frameCount;
    bool go = false;
    switch (e->wait) {
      case RoutineEntry::Wait::Ready:
        go = true;
        break;
      case RoutineEntry::Wait::NextFrame:
        go = earlierFrame;
        break;
      case RoutineEntry::Wait::Seconds:
        // The frame test makes even a wait of 0 seconds last until a later frame.
        go = earlierFrame && t.time >= e->target;
        break;
      case RoutineEntry::Wait::Realtime:
        go = earlierFrame && t.unscaledTime >= e->target;
        break;
      case RoutineEntry::Wait::Until:
        // An empty condition counts as met, here and for While, so it cannot block forever.
        go = !e->condition || e->condition();
        break;
      case RoutineEntry::Wait::While:
        go = !e->condition || !e->condition();
        break;
      // FixedUpdate and EndOfFrame have their own passes, and Routine waits are released by End().
      default:
        break;
    }
    if (go) Resume(e);
  }
  Compact();
}

void RoutineScheduler::RunEndOfFrame() {
  uint64_t stageSeq = seq_;
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    auto e = entries_[i];
    if (e->finished || e->running || e->stopRequested) continue;
    // There is no frame test, so a wait made earlier in this frame resumes in this frame.
    if (e->wait == RoutineEntry::Wait::EndOfFrame && e->seq <= stageSeq) Resume(e);
  }
  Compact();
}

}  // namespace engine
