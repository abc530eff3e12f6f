/*
 * Holds the state of each started routine and the scheduler that resumes it. The scheduler's list
 * shares ownership of the entries with their owner component, while links between entries are
 * weak, so routines waiting on each other form no ownership cycle. The runtime calls the stage
 * methods, and a co_await calls SetWait, AwaitChild or AwaitHandle while its routine is running.
 */
#pragma once
// Internal: the runtime's list of running routines and when each may resume.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Runtime;
class Component;

struct RoutineEntry {
  enum class Wait { Ready, Seconds, Realtime, NextFrame, FixedUpdate, EndOfFrame, Until, While, Routine };
  Component* owner = nullptr;
  // Owned by the entry once Create has released it from the Routine.
  Routine::Handle handle;
  Wait wait = Wait::Ready;
  // Scaled time for Seconds, unscaled time for Realtime; other waits ignore it.
  double target = 0;
  int frameSet = 0;
  long long stepsSet = 0;
  uint64_t seq = 0;
  std::function<bool()> condition;
  std::weak_ptr<RoutineEntry> awaited;
  std::vector<std::weak_ptr<RoutineEntry>> waiters;
  // Lets code that has only the raw pointer from the promise register this entry as a waiter.
  std::weak_ptr<RoutineEntry> self;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;

  RoutineEntry() = default;
  RoutineEntry(const RoutineEntry&) = delete;
  RoutineEntry& operator=(const RoutineEntry&) = delete;
  ~RoutineEntry() {
    // Covers an entry dropped without End(), which would otherwise leak its frame.
    if (handle) handle.destroy();
  }
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Runtime& rt) : rt_(rt) {}
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const std::shared_ptr<RoutineEntry>& e);
  void StopAllOf(Component* owner);
  void StopEverything();

  // Stages of the frame.
  void RunAfterPhysicsStep();
  void RunAfterUpdate();
  void RunEndOfFrame();

  // Called from inside a routine when it awaits.
  void SetWait(RoutineEntry* e, RoutineEntry::Wait w);
  // Both Await methods return true when there is nothing to wait for, so the caller does not
  // suspend.
  bool AwaitChild(RoutineEntry* parent, Routine child);
  bool AwaitHandle(RoutineEntry* waiter, const std::shared_ptr<RoutineEntry>& target);
  Runtime& runtime() { return rt_; }
  // Includes finished entries until the next Compact().
  size_t count() const { return entries_.size(); }

 private:
  std::shared_ptr<RoutineEntry> Create(Component* owner, Routine routine);
  void Resume(const std::shared_ptr<RoutineEntry>& e);
  void End(const std::shared_ptr<RoutineEntry>& e, bool naturally);
  void Compact();

  Runtime& rt_;
  std::vector<std::shared_ptr<RoutineEntry>> entries_;
  uint64_t seq_ = 0;
};

}  // namespace engine
